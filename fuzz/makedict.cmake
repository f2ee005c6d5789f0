cmake_minimum_required(VERSION 3.25)
# Writes a libFuzzer dictionary: the operators file as it stands, then one
# entry per keyword of every keyword table (the words are UTF-16 in the
# input, so each is written as its UTF-16 LE bytes).
file(READ "${OPERATORS}" dict)
set(seen "")
foreach(table ${TABLES})
  file(STRINGS "${table}" lines REGEX "^LZ_[A-Z0-9_]+\\(\"[^\"]+\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^LZ_[A-Z0-9_]+\\(\"([^\"]+)\".*" "\\1" word "${line}")
    if(NOT word IN_LIST seen)
      list(APPEND seen "${word}")
      string(REGEX REPLACE "(.)" "\\1\\\\x00" wide "${word}")
      string(APPEND dict "\"${wide}\"\n")
    endif()
  endforeach()
endforeach()
file(WRITE "${OUT}" "${dict}")
