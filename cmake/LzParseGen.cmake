# lz_parse_tables(<target> GRAMMAR <file>... NAME <Name> [REPORT]
#                 [TOKEN_CODES <list>] [CLEAR_BEFORE_ACTION] [PASS_TOP_UP])
#
# Runs the parser generator (tools/lalrgen, built as a host tool in this
# build) on a dialect's grammar files, read in the given order as one
# grammar. It writes
#   ${CMAKE_CURRENT_BINARY_DIR}/generated/<name>parsetables.h and .cpp
# (<name> is NAME in lower case), adds the .cpp to <target> and the directory
# to its include path, so that the parser includes "<name>parsetables.h".
# NAME overrides the grammar's %name: the generated function is
# <Name>ParseTables(); the .cpp also holds the grammar's RuleAction switch for
# its %class. With REPORT the conflict report is written beside them as
# <name>parsetables.report (it is also written when the conflict counts do
# not match %expect and the generation fails). With TOKEN_CODES the grammar's
# %token codes are checked against the lexer's list that lz_token_codes()
# writes (LZ_<DIALECT>_TOKEN_CODES): a token missing from it or with another
# code fails the build, naming the line. The .cpp also holds the index the
# parse loop reads (src/parse/lalrindex.h), made for the loop rules of the
# grammar's parser: CLEAR_BEFORE_ACTION and PASS_TOP_UP name the rules
# ClearNodeAndTokenBeforeAction and RulesWithoutActionPassTopUp it sets (a
# parser with other rules makes its index at its first use). The generated files include
# "parse/parsetables.h", so <target> needs src/ on its include path (lzsql
# has it). Nothing generated is committed.
function(lz_parse_tables target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "REPORT;CLEAR_BEFORE_ACTION;PASS_TOP_UP"
                        "NAME;TOKEN_CODES" "GRAMMAR")
  if(NOT ARG_GRAMMAR OR NOT ARG_NAME)
    message(FATAL_ERROR "lz_parse_tables(${target}): GRAMMAR and NAME are required")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lz_parse_tables(${target}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(grammars "")
  foreach(file IN LISTS ARG_GRAMMAR)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               OUTPUT_VARIABLE abs)
    list(APPEND grammars "${abs}")
  endforeach()
  string(TOLOWER "${ARG_NAME}" stem)
  set(outdir "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(header "${outdir}/${stem}parsetables.h")
  set(source "${outdir}/${stem}parsetables.cpp")
  set(outputs "${header}" "${source}")
  set(report_args "")
  if(ARG_REPORT)
    set(report "${outdir}/${stem}parsetables.report")
    list(APPEND outputs "${report}")
    set(report_args --report "${report}")
  endif()
  set(codes_args "")
  set(codes_depends "")
  if(ARG_TOKEN_CODES)
    set(codes_args --token-codes "${ARG_TOKEN_CODES}")
    set(codes_depends "${ARG_TOKEN_CODES}")
  endif()
  set(index_args "")
  if(ARG_CLEAR_BEFORE_ACTION)
    list(APPEND index_args --clear-before-action)
  endif()
  if(ARG_PASS_TOP_UP)
    list(APPEND index_args --pass-top-up)
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${outdir}"
    COMMAND "$<TARGET_FILE:lalrgen>" --name "${ARG_NAME}" --header "${header}"
            --source "${source}" ${report_args} ${codes_args} ${index_args}
            ${grammars}
    DEPENDS lalrgen ${grammars} ${codes_depends}
    COMMENT "lalrgen: ${ARG_NAME} parse tables"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}" "${source}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Every action is a function of its own, and the node builders they
    # call are small inline ones: with so many callers the unit would pass
    # the compiler's default growth limit and the builders stay calls.
    set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS --param=inline-unit-growth=300)
  endif()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${outdir}>")
endfunction()
