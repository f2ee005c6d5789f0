# lz_unity_build(<target>)
#
# Compiles <target>'s sources in batches: the .cpp files of one folder are
# split into batches of about LZ_UNITY_BATCH files, in name order, and each
# batch is compiled as one translation unit that includes them in turn
# (CMake's unity build, group mode). Most of the time of a small unit goes
# into reading the same headers again; a batch reads them once.
#
# A batch holds files of one folder only, so a file shares its translation
# unit with its neighbours and nobody else: the names a file keeps to itself
# (anonymous namespace, static) must differ from those of the other files of
# its folder, and a macro it defines must be #undef'd at its end. Generated
# sources and files with compile options of their own are compiled alone.
#
# -DLZ_UNITY_BUILD=OFF compiles every file on its own, which rebuilds a
# single edited file faster. A Release build, where the benchmark figures
# come from, compiles every file on its own unless asked: its code is then
# laid out and inlined as it always was.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  option(LZ_UNITY_BUILD "Compile each folder's sources in batches" OFF)
else()
  option(LZ_UNITY_BUILD "Compile each folder's sources in batches" ON)
endif()
set(LZ_UNITY_BATCH 8 CACHE STRING "Files per unity batch, about")

function(lz_unity_build target)
  if(NOT LZ_UNITY_BUILD)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(srcdir ${target} SOURCE_DIR)
  # First pass: the files of each folder; second: split each folder evenly.
  set(dirs "")
  foreach(src IN LISTS srcs)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${srcdir}" NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${abs}" generated)
    get_source_file_property(opts "${abs}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    get_source_file_property(defs "${abs}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(skip "${abs}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(generated OR opts OR defs OR skip)
      continue()
    endif()
    cmake_path(GET abs PARENT_PATH dir)
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE rel)
    string(MAKE_C_IDENTIFIER "${rel}" key)
    if(NOT key IN_LIST dirs)
      list(APPEND dirs ${key})
      set(files_${key} "")
    endif()
    list(APPEND files_${key} "${abs}")
  endforeach()
  foreach(key IN LISTS dirs)
    list(SORT files_${key})
    list(LENGTH files_${key} count)
    if(count EQUAL 1)
      continue()
    endif()
    math(EXPR batches "(${count} + ${LZ_UNITY_BATCH} - 1) / ${LZ_UNITY_BATCH}")
    set(index 0)
    foreach(file IN LISTS files_${key})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_property(SOURCE "${file}" TARGET_DIRECTORY ${target}
                   PROPERTY UNITY_GROUP "${key}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
