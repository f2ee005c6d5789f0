# Runs tokcodes for dialect "one" and for the shared codes, and compares the
# lists it writes with the expected ones.
function(run)
  execute_process(COMMAND "${TOKCODES}" ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tokcodes ${ARGN} failed: ${err}")
  endif()
endfunction()

run(--dialect one --namespace one "${SRC}/one.def" "${SRC}/lexcodes.def"
    "${OUT}/one.h" "${OUT}/one.list")
file(READ "${OUT}/one.list" list)
# Code order; the label of dialect one only; NULL is a name like any other.
set(expected "IDENT_TOKEN 264\nLABEL_TOKEN 276\nSELECT 301\nFROM 329\nNULL 607\n")
if(NOT list STREQUAL expected)
  message(FATAL_ERROR "one.list:\n${list}\nexpected:\n${expected}")
endif()
file(READ "${OUT}/one.h" header)
if(NOT header MATCHES "namespace lz::one {" OR
   NOT header MATCHES "inline constexpr int32_t TK_NULL = 607;")
  message(FATAL_ERROR "one.h:\n${header}")
endif()

run(--shared --namespace sql "${SRC}/one.def" "${SRC}/lexcodes.def"
    "${OUT}/sql.h" "${OUT}/sql.list")
file(READ "${OUT}/sql.list" list)
# Keywords 301-528 and the rows of every dialect only.
set(expected "IDENT_TOKEN 264\nSELECT 301\nFROM 329\n")
if(NOT list STREQUAL expected)
  message(FATAL_ERROR "sql.list:\n${list}\nexpected:\n${expected}")
endif()
