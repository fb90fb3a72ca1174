# gc_sources(OUT FOLDERS...): every .cpp in the calling folder and in the named subfolders.
function(gc_sources out)
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder IN LISTS ARGN)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gc_module(NAME [FOLDERS sub...] DEPENDS dep...): a library of every .cpp in the calling folder
# and the named subfolders. The source tree root is on the include path, so headers are included
# as "engine/core/GameObject.h".
function(gc_module name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  gc_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    # A header-only or not yet written module: an interface library keeps dependents building.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_compile_definitions(${name} PUBLIC GC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# gc_tests(NAME [FOLDERS sub...] DEPENDS dep...): one GoogleTest program of every .cpp in the
# calling folder and the named subfolders.
function(gc_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  gc_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} gc_testsupport GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  # ctest run in this folder alone still gives its tests the private HOME of tests/CMakeLists.txt.
  if(GC_TEST_ENVIRONMENT_FILE)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${GC_TEST_ENVIRONMENT_FILE})
  endif()
endfunction()

# gc_bench(NAME source.cpp... AREA area DEPENDS dep...): a Google Benchmark program of one area
# for ./bench. Sources may also follow DEPENDS: anything ending in .cpp is a source.
function(gc_bench name)
  cmake_parse_arguments(ARG "" "AREA" "DEPENDS" ${ARGN})
  set(libs "")
  foreach(item ${ARG_DEPENDS})
    if(item MATCHES "\\.cpp$")
      list(APPEND ARG_UNPARSED_ARGUMENTS ${item})
    else()
      list(APPEND libs ${item})
    endif()
  endforeach()
  set(ARG_DEPENDS ${libs})
  foreach(source ${ARG_UNPARSED_ARGUMENTS})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      return()  # a benchmark still being written
    endif()
  endforeach()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} gc_benchsupport benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/${ARG_AREA})
endfunction()

# Adds each listed sub-folder that has a CMakeLists.txt.
function(gc_add_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
