# Helpers that turn a folder into a library and its *_test.cpp files into one GoogleTest executable.

# Sources of the given folders, split into library sources and tests.
function(kingdom_collect out_sources out_tests)
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    foreach(src IN LISTS dir_sources)
      if(src MATCHES "_test\\.cpp$")
        list(APPEND tests ${src})
      else()
        list(APPEND sources ${src})
      endif()
    endforeach()
  endforeach()
  set(${out_sources} ${sources} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()

function(kingdom_add_tests name tests)
  if(KINGDOM_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} kingdom_testing GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "KINGDOM_RESOURCE_DIR=${KINGDOM_RESOURCE_DIR}")
  endif()
endfunction()

# kingdom_platform_library(NAME DIRS ... DEPS ... TEST_LIBS ...): a library of its own (shared in the
# test build).
function(kingdom_platform_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;TEST_LIBS" ${ARGN})
  kingdom_collect(sources tests ${ARG_DIRS})
  add_library(${name} ${KINGDOM_LIBRARY_KIND} ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC KINGDOM_RESOURCE_DIR="${KINGDOM_RESOURCE_DIR}")
  kingdom_add_tests(${name} "${tests}" ${name} ${ARG_TEST_LIBS})
endfunction()

# kingdom_module(NAME DIRS ...): one subsystem of the game. Subsystems call each other both ways,
# so each compiles to an object library and all of them join the one library kingdom_game (shared in
# the test build, static otherwise); the subsystem's tests link that library.
function(kingdom_module name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  kingdom_collect(sources tests ${ARG_DIRS})
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC kingdom_platform)
    set_property(GLOBAL APPEND PROPERTY KINGDOM_MODULES ${name})
  endif()
  # One entry per module: its test files joined with "|" so that the list stays one element.
  string(REPLACE ";" "|" joined "${tests}")
  set_property(GLOBAL APPEND PROPERTY KINGDOM_MODULE_TESTS "${name}|${joined}")
endfunction()

# Joins every subsystem into kingdom_game and makes the subsystems' test executables.
function(kingdom_finish_game)
  get_property(modules GLOBAL PROPERTY KINGDOM_MODULES)
  set(objects)
  foreach(m IN LISTS modules)
    list(APPEND objects $<TARGET_OBJECTS:${m}>)
  endforeach()
  add_library(kingdom_game ${KINGDOM_LIBRARY_KIND} ${objects} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_link_libraries(kingdom_game PUBLIC kingdom_platform)
  get_property(entries GLOBAL PROPERTY KINGDOM_MODULE_TESTS)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(POP_FRONT parts name)
    # Tests may run a loopback HTTP server, so they link its library.
    kingdom_add_tests(${name} "${parts}" kingdom_game ${HTTPLIB_LIBRARY})
  endforeach()
endfunction()
