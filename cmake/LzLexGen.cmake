# lz_lex_tables(<target> RULES <rules file> NAME <Name>)
#
# Runs the scanner generator (tools/lexgen, built as a host tool in this
# build) on a dialect's lexer rules file. It writes
#   ${CMAKE_CURRENT_BINARY_DIR}/generated/<name>lextables.h and .cpp
# (<name> is NAME in lower case), adds the .cpp to <target> and the directory
# to its include path, so that the lexer includes "<name>lextables.h". NAME
# overrides the rules file's %name: the generated function is <Name>LexTables()
# and the start conditions live in namespace <Name>LexConditions. The generated
# header includes "parse/lextables.h", so <target> needs src/ on its include
# path (lzsql has it). Nothing generated is committed.
function(lz_lex_tables target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "RULES;NAME" "")
  if(NOT ARG_RULES OR NOT ARG_NAME)
    message(FATAL_ERROR "lz_lex_tables(${target}): RULES and NAME are required")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lz_lex_tables(${target}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  cmake_path(ABSOLUTE_PATH ARG_RULES BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
             OUTPUT_VARIABLE rules)
  string(TOLOWER "${ARG_NAME}" stem)
  set(outdir "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(header "${outdir}/${stem}lextables.h")
  set(source "${outdir}/${stem}lextables.cpp")
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${outdir}"
    COMMAND "$<TARGET_FILE:lexgen>" --name "${ARG_NAME}" "${rules}" "${header}" "${source}"
    DEPENDS lexgen "${rules}"
    COMMENT "lexgen: ${ARG_NAME} scanner tables"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}" "${source}")
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${outdir}>")
endfunction()
