# lz_token_codes(<target> DIALECT <name> KEYWORDS <keyword table>)
# lz_token_codes(<target> SHARED <name> KEYWORDS <keyword table>...)
#
# Runs the token-code generator (tools/tokcodes, built as a host tool in this
# build) on a dialect's keyword table and the shared list of the other codes
# (src/parse/lexcodes.def). It writes
#   ${CMAKE_CURRENT_BINARY_DIR}/generated/<name>tokencodes.h and .list
# (<name> in lower case), adds the header to <target> and the directory to
# its include path, so that code includes "<name>tokencodes.h" and names the
# codes <name>::TK_<WORD> (namespace lz::<name>). The .list is what
# lz_parse_tables(... TOKEN_CODES) checks a grammar's %token block against;
# its path is left in LZ_<NAME>_TOKEN_CODES (upper case).
#
# SHARED makes the codes all lexers agree on from every keyword table given:
# keywords 301-528 (the build fails when two tables give one of these codes
# to different words) and the lexcodes.def rows for every dialect.
# Nothing generated is committed.
function(lz_token_codes target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DIALECT;SHARED" "KEYWORDS")
  if((NOT ARG_DIALECT AND NOT ARG_SHARED) OR (ARG_DIALECT AND ARG_SHARED) OR NOT ARG_KEYWORDS)
    message(FATAL_ERROR "lz_token_codes(${target}): DIALECT or SHARED, and KEYWORDS are required")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lz_token_codes(${target}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(keywords "")
  foreach(file IN LISTS ARG_KEYWORDS)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               OUTPUT_VARIABLE abs)
    list(APPEND keywords "${abs}")
  endforeach()
  if(ARG_SHARED)
    set(name "${ARG_SHARED}")
    set(mode --shared)
  else()
    list(LENGTH keywords count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "lz_token_codes(${target}): DIALECT takes one keyword table")
    endif()
    set(name "${ARG_DIALECT}")
    string(TOLOWER "${name}" lower)
    set(mode --dialect "${lower}")
  endif()
  set(lexcodes "${PROJECT_SOURCE_DIR}/src/parse/lexcodes.def")
  string(TOLOWER "${name}" stem)
  string(TOUPPER "${name}" upper)
  set(outdir "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(header "${outdir}/${stem}tokencodes.h")
  set(list "${outdir}/${stem}tokencodes.list")
  add_custom_command(
    OUTPUT "${header}" "${list}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${outdir}"
    COMMAND "$<TARGET_FILE:tokcodes>" ${mode} --namespace "${stem}"
            ${keywords} "${lexcodes}" "${header}" "${list}"
    DEPENDS tokcodes ${keywords} "${lexcodes}"
    COMMENT "tokcodes: ${name} token codes"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}")
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${outdir}>")
  set(LZ_${upper}_TOKEN_CODES "${list}" PARENT_SCOPE)
endfunction()
