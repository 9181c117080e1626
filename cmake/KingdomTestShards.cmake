# Writes the CTest entries of one GoogleTest program (run in script mode after the program is built):
# the program's tests in shards of consecutive tests, one process per shard, and each slow test in an
# entry of its own. A shard's name lists the suites it runs, so that `ctest -R Suite` still finds a
# suite's shard; `scripts/test.sh --filter` runs single tests.
#
# Each entry's COST is the seconds its tests are expected to take, so that CTest, before it has
# timings of its own (a fresh checkout), starts the longest first: a test named in TEST_SECONDS
# counts its figure, a test of a suite named there its share of the suite's figure, any other test
# a tenth of a second, and a process its start-up second.
#
# Inputs: TEST_EXECUTABLE, CTEST_FILE, PROGRAM (the entries' prefix), SLOW_REGEX (suite or full test
# names that get their own entry), TEST_SECONDS (NAME=SECONDS pairs joined by commas, NAME a full
# test or a suite name), SHARD_TESTS (tests per shard), SHARD_TIMEOUT, SLOW_TIMEOUT,
# TEST_ENVIRONMENT (a list of NAME=VALUE), WORKING_DIRECTORY.

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  RESULT_VARIABLE list_result
  OUTPUT_VARIABLE list_output
  ERROR_VARIABLE list_error
  TIMEOUT 120)

# CTest arguments are written in brackets so that no test name needs escaping.
function(kingdom_bracket out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

set(env_args "")
foreach(entry IN LISTS TEST_ENVIRONMENT)
  kingdom_bracket(quoted "${entry}")
  string(APPEND env_args " ${quoted}")
endforeach()
kingdom_bracket(exe "${TEST_EXECUTABLE}")
kingdom_bracket(wd "${WORKING_DIRECTORY}")

set(content "# Written by KingdomTestShards.cmake from ${PROGRAM} --gtest_list_tests; do not edit.\n")

if(NOT list_result EQUAL 0)
  # The program cannot even list its tests: one entry that runs it, so that the failure and its
  # output show in the run.
  kingdom_bracket(name "${PROGRAM}:list")
  string(APPEND content "add_test(${name} ${exe} --gtest_list_tests)\n")
  string(APPEND content "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${wd})\n")
  file(WRITE "${CTEST_FILE}" "${content}")
  message(WARNING "${PROGRAM} could not list its tests (${list_result}): ${list_error}")
  return()
endif()

# "Suite." lines, then "  Test" lines; comments after '#' (type and value parameters) are dropped.
string(REPLACE "\n" ";" lines "${list_output}")
set(tests "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX REPLACE "[ \t\r]+$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^[^ ]")
    string(REGEX REPLACE "\\.$" "" suite "${line}")
  else()
    string(STRIP "${line}" test)
    if(NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_")
      list(APPEND tests "${suite}.${test}")
    endif()
  endif()
endforeach()

# How many of the program's tests (slow ones included) each suite has.
foreach(test IN LISTS tests)
  string(REGEX REPLACE "\\..*" "" s "${test}")
  string(MAKE_C_IDENTIFIER "${s}" key)
  if(NOT DEFINED all_${key})
    set(all_${key} 0)
  endif()
  math(EXPR all_${key} "${all_${key}} + 1")
endforeach()

# Expected tenths of a second of each test, by its full or its suite's name.
string(REPLACE "," ";" seconds_list "${TEST_SECONDS}")
foreach(entry IN LISTS seconds_list)
  if(entry MATCHES "^([^=]+)=([0-9]+)$")
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
    math(EXPR seconds_${key} "${CMAKE_MATCH_2} * 10")
  endif()
endforeach()
function(kingdom_test_tenths out test)
  string(MAKE_C_IDENTIFIER "${test}" key)
  string(REGEX REPLACE "\\..*" "" s "${test}")
  string(MAKE_C_IDENTIFIER "${s}" suite_key)
  if(DEFINED seconds_${key})
    set(${out} ${seconds_${key}} PARENT_SCOPE)
  elseif(DEFINED seconds_${suite_key})
    math(EXPR share "${seconds_${suite_key}} / ${all_${suite_key}}")
    set(${out} ${share} PARENT_SCOPE)
  else()
    set(${out} 1 PARENT_SCOPE)
  endif()
endfunction()
# "COST S.T" of an entry that runs tests of this many tenths, its process's second included.
function(kingdom_cost_text out tenths)
  math(EXPR tenths "${tenths} + 10")
  math(EXPR whole "${tenths} / 10")
  math(EXPR part "${tenths} % 10")
  set(${out} "COST ${whole}.${part}" PARENT_SCOPE)
endfunction()

set(props "WORKING_DIRECTORY ${wd}")
if(env_args)
  string(APPEND props " ENVIRONMENT${env_args}")
endif()

# The slow tests, each alone.
set(fast "")
foreach(test IN LISTS tests)
  string(REGEX REPLACE "\\..*" "" test_suite "${test}")
  if(SLOW_REGEX AND (test MATCHES "${SLOW_REGEX}" OR test_suite MATCHES "${SLOW_REGEX}"))
    kingdom_bracket(name "${test}")
    kingdom_bracket(filter "--gtest_filter=${test}")
    kingdom_test_tenths(tenths "${test}")
    kingdom_cost_text(cost "${tenths}")
    string(APPEND content "add_test(${name} ${exe} ${filter})\n")
    string(APPEND content "set_tests_properties(${name} PROPERTIES ${props} TIMEOUT ${SLOW_TIMEOUT} ${cost}"
                          " LABELS [==[slow;${PROGRAM}]==])\n")
  else()
    list(APPEND fast "${test}")
  endif()
endforeach()

# The other tests in shards of consecutive tests. A suite that lies whole inside one shard is named
# by "Suite.*", which keeps the filter short.
list(LENGTH fast fast_count)
if(fast_count GREATER 0)
  math(EXPR shard_count "(${fast_count} + ${SHARD_TESTS} - 1) / ${SHARD_TESTS}")
  # Even shards: the tests are spread so that no shard is much shorter than the others.
  math(EXPR per_shard "(${fast_count} + ${shard_count} - 1) / ${shard_count}")
  # Each shard's tests grouped by suite, in order, and their expected time.
  set(i 0)
  foreach(test IN LISTS fast)
    math(EXPR shard "${i} / ${per_shard}")
    kingdom_test_tenths(tenths "${test}")
    if(NOT DEFINED tenths_${shard})
      set(tenths_${shard} 0)
    endif()
    math(EXPR tenths_${shard} "${tenths_${shard}} + ${tenths}")
    string(REGEX REPLACE "\\..*" "" s "${test}")
    string(MAKE_C_IDENTIFIER "${s}" key)
    if(NOT DEFINED in_${shard}_${key})
      set(in_${shard}_${key} "")
      list(APPEND suites_${shard} "${s}")
    endif()
    list(APPEND in_${shard}_${key} "${test}")
    math(EXPR i "${i} + 1")
  endforeach()
  math(EXPR last "${shard_count} - 1")
  foreach(shard RANGE ${last})
    if(NOT DEFINED suites_${shard})
      continue()
    endif()
    set(patterns "")
    foreach(s IN LISTS suites_${shard})
      string(MAKE_C_IDENTIFIER "${s}" key)
      list(LENGTH in_${shard}_${key} n)
      if(n EQUAL all_${key})
        list(APPEND patterns "${s}.*")
      else()
        list(APPEND patterns ${in_${shard}_${key}})
      endif()
    endforeach()
    list(JOIN patterns ":" filter_text)
    list(JOIN suites_${shard} " " suite_text)
    math(EXPR number "${shard} + 1")
    kingdom_bracket(name "${PROGRAM}[${number}/${shard_count}] ${suite_text}")
    kingdom_bracket(filter "--gtest_filter=${filter_text}")
    kingdom_cost_text(cost "${tenths_${shard}}")
    string(APPEND content "add_test(${name} ${exe} ${filter})\n")
    string(APPEND content "set_tests_properties(${name} PROPERTIES ${props} TIMEOUT ${SHARD_TIMEOUT} ${cost}"
                          " LABELS [==[${PROGRAM}]==])\n")
  endforeach()
endif()

file(WRITE "${CTEST_FILE}" "${content}")
