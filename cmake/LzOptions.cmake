# Compiler settings shared by every target of the project. They reach the
# project's own targets only: the installed package carries none of them
# (src/CMakeLists.txt exports what a consumer needs).

find_program(LZ_CCACHE ccache)
if(LZ_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${LZ_CCACHE}")
endif()

add_library(lz_options INTERFACE)
target_compile_options(lz_options INTERFACE -Wall -Wextra)
# g++ 12 at -O2 reports -Wrestrict falsely on plain std::u16string assignment
# and concatenation (fixed in later releases).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(lz_options INTERFACE -Wno-restrict)
endif()
# Warnings are errors in CI (scripts/test, scripts/fuzz). Off by default, so
# that a build from source with another compiler, which may warn about other
# things, still succeeds.
if(LZ_WERROR)
  target_compile_options(lz_options INTERFACE -Werror)
endif()
# Assertion messages carry the unit path relative to the source tree, the
# same on every machine.
# ccache with a base_dir compiles the sources by their paths relative to the
# build folder, which the second map strips.
target_compile_options(lz_options INTERFACE
  "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
file(RELATIVE_PATH LZ_SOURCE_FROM_BUILD "${CMAKE_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "/$" "" LZ_SOURCE_FROM_BUILD "${LZ_SOURCE_FROM_BUILD}")
if(LZ_SOURCE_FROM_BUILD)
  target_compile_options(lz_options INTERFACE "-fmacro-prefix-map=${LZ_SOURCE_FROM_BUILD}/=")
endif()

if(LZ_SANITIZE AND LZ_TSAN)
  message(FATAL_ERROR "LZ_SANITIZE and LZ_TSAN exclude each other: build them apart")
endif()
if(LZ_SANITIZE)
  set(LZ_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  target_compile_options(lz_options INTERFACE ${LZ_SAN_FLAGS})
  target_link_options(lz_options INTERFACE ${LZ_SAN_FLAGS})
endif()
if(LZ_TSAN)
  target_compile_options(lz_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(lz_options INTERFACE -fsanitize=thread)
endif()

# Environment for every test run: leaks are errors, any UB or data-race report
# fails.
set(LZ_TEST_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "LSAN_OPTIONS=report_objects=1"
  "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
