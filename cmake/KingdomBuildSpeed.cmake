# What keeps the build fast: ccache shared between checkouts, mold, small debug information in the
# sanitized test build, position-independent code for the shared test libraries, the link pool.

# ccache: paths under the checkout are made relative and the working folder is left out of the key,
# so a fresh clone in another folder of the same machine (as CI makes) hits what this one cached.
# Release and test builds differ in their flags and so keep separate entries.
# The limit keeps a few builds' worth (a whole test build stores about 350 MB, compressed), so a
# machine that keeps its cache between runs does not fill its disk with old entries.
find_program(CCACHE_PROGRAM ccache)
set(KINGDOM_CCACHE_MAXSIZE "3G" CACHE STRING "Size limit of the compiler cache")
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
    CCACHE_NOHASHDIR=1
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "CCACHE_MAXSIZE=${KINGDOM_CCACHE_MAXSIZE}"
    ${CCACHE_PROGRAM})
endif()

# mold links the shared game library and the test programs in seconds.
if(KINGDOM_MOLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=mold" KINGDOM_HAVE_MOLD)
  if(KINGDOM_HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# The sanitized test build keeps line tables only: stack traces (ASan's included) still name files
# and lines, and objects and links stay a fraction of the size. -DKINGDOM_FULL_DEBUG_INFO=ON for a
# debugger session that needs local variables.
option(KINGDOM_FULL_DEBUG_INFO "Full debug information in the sanitized test build" OFF)
if(KINGDOM_SANITIZE AND NOT KINGDOM_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:Debug>:-g1>)
endif()

# The libraries of the game, the platform, the development server and the app compile with -Og in
# the debug build: the optimisations that keep stepping and stack traces readable, with every check
# of the sanitizers still in. The road tests run the game frame by frame for many in-game days, and
# -O0 made them twice as slow; -Og costs about a tenth more compile time. The test sources
# themselves stay at -O0.
set(KINGDOM_GAME_DEBUG_OPTIONS $<$<CONFIG:Debug>:-Og>)

if(KINGDOM_SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  set(KINGDOM_LIBRARY_KIND SHARED)
else()
  set(KINGDOM_LIBRARY_KIND STATIC)
endif()

# Links run in a pool sized by the memory available (one link per 3 GB, at most half the cores):
# the shared game library's sanitized link is the largest.
cmake_host_system_information(RESULT kingdom_free_mib QUERY AVAILABLE_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT kingdom_cores QUERY NUMBER_OF_LOGICAL_CORES)
if(EXISTS /sys/fs/cgroup/memory.max)
  file(STRINGS /sys/fs/cgroup/memory.max kingdom_cgroup_max LIMIT_COUNT 1)
  if(kingdom_cgroup_max MATCHES "^[0-9]+$")
    math(EXPR kingdom_cgroup_mib "${kingdom_cgroup_max} / 1048576")
    if(kingdom_cgroup_mib LESS kingdom_free_mib)
      set(kingdom_free_mib ${kingdom_cgroup_mib})
    endif()
  endif()
endif()
math(EXPR kingdom_link_default "${kingdom_free_mib} / 3072")
math(EXPR kingdom_half_cores "${kingdom_cores} / 2")
if(kingdom_link_default GREATER kingdom_half_cores)
  set(kingdom_link_default ${kingdom_half_cores})
endif()
if(kingdom_link_default LESS 1)
  set(kingdom_link_default 1)
endif()
set(KINGDOM_LINK_JOBS ${kingdom_link_default} CACHE STRING "How many programs Ninja links at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS kingdom_link=${KINGDOM_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK kingdom_link)

# Unity builds: each library's and test program's sources compile in batches, so the project's large
# headers are parsed once a batch instead of once a file. 0 compiles file by file (which also shows a
# source that leans on an include another source of its batch made).
#
# The batch files are written here rather than by CMake's own unity build because they include their
# sources by paths relative to themselves: the compile of a batch is then the same in every clone
# and the compiler cache hits across them.
#
# Batches are cut by cost, so that they take about the same time: a source costs its own size (a
# test source's bytes half as much again: its test macros expand into much more code) plus a small
# share for the headers it brings, and a batch holds about KINGDOM_UNITY_BATCH middling sources'
# worth. Where a batch ends depends on the sources alone: once it holds seven tenths of its worth,
# after the first source whose name hashes into a quarter of the values, and at the latest before
# the source that would take it past thirteen tenths. Adding, removing or resizing a source
# therefore changes its own batch and perhaps the next, and the others stay cached.
#
# Measured in the sanitized build (a cold build's .ninja_log, fitted over its batches): a game
# batch takes about 6 s plus 0.10 s per kB of its sources, a test batch about 12 s (GoogleTest's
# and the fixtures' headers) plus 0.16 s per kB. A middling source's worth (13.5 kB in a library,
# 9.3 kB of the test cost in a test program) makes both kinds of batch about 28 s.
set(KINGDOM_UNITY_BATCH 16 CACHE STRING "Middling sources per unity batch, about (0: no unity build)")
set(kingdom_unity_header_share 1500)
set(kingdom_unity_middling_source 13500)
set(kingdom_unity_middling_test 9300)

# Writes the batch collected so far (in the caller's content, batch_name) and starts the next.
macro(kingdom_unity_close_batch)
  file(CONFIGURE OUTPUT "${unity_dir}/${batch_name}.cpp" CONTENT "${content}")
  list(APPEND batch_files "${unity_dir}/${batch_name}.cpp")
  set(content "")
  set(cost 0)
endmacro()

function(kingdom_unity target)
  if(NOT KINGDOM_UNITY_BATCH GREATER 0)
    return()
  endif()
  get_target_property(target_sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  set(batched)
  foreach(src IN LISTS target_sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${target_dir}/${src}")
    endif()
    # A source with flags of its own compiles alone.
    set(own_flags OFF)
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value "${src}" TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_flags ON)
      endif()
    endforeach()
    if(NOT own_flags)
      list(APPEND batched "${src}")
    endif()
  endforeach()
  list(SORT batched)
  list(LENGTH batched count)
  if(count LESS 2)
    return()
  endif()

  set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/kingdom_unity/${target}")
  # Test programs (kingdom_add_tests names them *_tests) count their bytes at three halves.
  if(target MATCHES "_tests$")
    set(byte_weight 3)
    set(middling ${kingdom_unity_middling_test})
  else()
    set(byte_weight 2)
    set(middling ${kingdom_unity_middling_source})
  endif()
  math(EXPR worth "${KINGDOM_UNITY_BATCH} * ${middling}")
  math(EXPR cut_from "${worth} * 7 / 10")
  math(EXPR cost_cap "${worth} * 13 / 10")
  set(batch_files)
  set(content "")
  set(cost 0)
  foreach(src IN LISTS batched)
    file(SIZE "${src}" src_bytes)
    math(EXPR src_cost "${src_bytes} * ${byte_weight} / 2 + ${kingdom_unity_header_share}")
    math(EXPR with_src "${cost} + ${src_cost}")
    if(cost GREATER 0 AND with_src GREATER cost_cap)
      kingdom_unity_close_batch()
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${src}")
    # A batch is named after its first source, so that its name (which the cache key holds) stays
    # when another batch comes or goes.
    if(cost EQUAL 0)
      string(REGEX REPLACE "[^A-Za-z0-9]+" "_" batch_name "${rel}")
    endif()
    file(RELATIVE_PATH include_path "${unity_dir}" "${src}")
    string(APPEND content "#include \"${include_path}\"\n")
    math(EXPR cost "${cost} + ${src_cost}")
    string(MD5 name_hash "${rel}")
    string(SUBSTRING "${name_hash}" 0 2 hash_byte)
    math(EXPR hash_value "0x${hash_byte}")
    if(cost GREATER_EQUAL cut_from AND hash_value LESS 64)
      kingdom_unity_close_batch()
    endif()
  endforeach()
  if(cost GREATER 0)
    kingdom_unity_close_batch()
  endif()
  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
  # GCC warns of a class whose base lives in an anonymous namespace unless the class is in the main
  # file; in a batch every source is an included file, so each test fixed to a file-local fixture
  # would warn though the source is compiled once.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
