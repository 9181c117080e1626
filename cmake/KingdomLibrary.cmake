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

# The test programs' CTest entries: shards of this many tests run in one process each (a process of
# the sanitized build costs about a second before its first test), and the tests whose suite or full
# name matches KINGDOM_SLOW_TESTS (the scenario roads) run alone. Each entry's COST comes from the
# seconds table, so that the longest start first.
set(KINGDOM_SHARD_TESTS 40 CACHE STRING "Tests per CTest shard")
set(KINGDOM_SLOW_TESTS "RoadTest|PortMorning|KingdomDays|SeededYear" CACHE STRING "Tests that get a CTest entry of their own")
include(${CMAKE_CURRENT_LIST_DIR}/KingdomTestSeconds.cmake)
list(JOIN KINGDOM_TEST_SECONDS "," kingdom_test_seconds_joined)

# kingdom_test_cost(NAME ...): the COST of entries made with add_test, from the seconds table.
function(kingdom_test_cost)
  foreach(name IN LISTS ARGN)
    foreach(entry IN LISTS KINGDOM_TEST_SECONDS)
      if(entry MATCHES "^([^=]+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL name)
        set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_2})
      endif()
    endforeach()
  endforeach()
endfunction()

function(kingdom_add_tests name tests)
  if(KINGDOM_TESTS AND tests)
    set(program ${name}_tests)
    add_executable(${program} ${tests})
    kingdom_unity(${program})
    target_link_libraries(${program} PRIVATE ${ARGN} kingdom_testing GTest::gtest GTest::gmock kingdom_test_main)
    # After each link the program lists its tests and the entries are written anew; CTest reads them
    # through the directory's include file (an entry that fails while the program is not built).
    set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${program}_shards.cmake")
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_COMMAND}
        "-DTEST_EXECUTABLE=$<TARGET_FILE:${program}>"
        "-DCTEST_FILE=${ctest_file}"
        "-DPROGRAM=${program}"
        "-DSLOW_REGEX=${KINGDOM_SLOW_TESTS}"
        "-DTEST_SECONDS=${kingdom_test_seconds_joined}"
        "-DSHARD_TESTS=${KINGDOM_SHARD_TESTS}"
        -DSHARD_TIMEOUT=900
        -DSLOW_TIMEOUT=600
        "-DTEST_ENVIRONMENT=KINGDOM_RESOURCE_DIR=${KINGDOM_RESOURCE_DIR}"
        "-DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
        -P "${CMAKE_SOURCE_DIR}/cmake/KingdomTestShards.cmake"
      BYPRODUCTS "${ctest_file}"
      VERBATIM)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${program}_include.cmake")
    file(WRITE "${include_file}"
      "if(EXISTS \"${ctest_file}\")\n"
      "  include(\"${ctest_file}\")\n"
      "else()\n"
      "  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  endif()
endfunction()

# kingdom_platform_library(NAME DIRS ... DEPS ... TEST_LIBS ...): a library of its own (shared in the
# test build).
function(kingdom_platform_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;TEST_LIBS" ${ARGN})
  kingdom_collect(sources tests ${ARG_DIRS})
  add_library(${name} ${KINGDOM_LIBRARY_KIND} ${sources})
  target_compile_options(${name} PRIVATE ${KINGDOM_GAME_DEBUG_OPTIONS})
  kingdom_unity(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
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
    target_compile_options(${name} PRIVATE ${KINGDOM_GAME_DEBUG_OPTIONS})
    kingdom_unity(${name})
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
