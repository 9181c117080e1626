# What keeps the build fast: ccache shared between checkouts, mold, small debug information in the
# sanitized test build, position-independent code for the shared test libraries, the link pool.

# ccache: paths under the checkout are made relative and the working folder is left out of the key,
# so a fresh clone in another folder of the same machine (as CI makes) hits what this one cached.
# Release and test builds differ in their flags and so keep separate entries.
find_program(CCACHE_PROGRAM ccache)
set(KINGDOM_CCACHE_MAXSIZE "10G" CACHE STRING "Size limit of the compiler cache")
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

# Unity builds: each library's and test program's sources compile in batches of this many, so the
# project's large headers are parsed once a batch instead of once a file. Sixteen a batch by
# default: the test build runs some 130 compilations instead of some 1,400, and a changed source
# recompiles only its batch. 0 compiles file by file (which also shows a source that leans on an
# include another source of its batch made).
set(KINGDOM_UNITY_BATCH 16 CACHE STRING "Sources per unity batch (0: no unity build)")
function(kingdom_unity target)
  if(KINGDOM_UNITY_BATCH GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KINGDOM_UNITY_BATCH}
                                               UNITY_BUILD_MODE BATCH)
    # GCC warns of a class whose base lives in an anonymous namespace unless the class is in the
    # main file; in a unity unit every source is an included file, so each test fixed to a
    # file-local fixture would warn though the source is compiled once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
