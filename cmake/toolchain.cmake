# Compiler flags, the compile cache and the precompiled headers that all checkouts of one machine share.

set(VELMORA_FLAGS "-O0;-gline-tables-only" CACHE STRING "Optimisation, debug and sanitizer flags of this build")
# Shared floors let the forty test programs share one copy of the game instead of carrying a copy each, which keeps a
# sanitizer build to a few gigabytes. The game that is shipped links them statically.
option(VELMORA_SHARED_FLOORS "Build the floors as shared libraries" OFF)
# Signed overflow wraps in the game that is played, so that a fault the tests missed costs a wrong number and not
# whatever the optimiser makes of it. The sanitizer build turns this off, as there the undefined behaviour sanitizer
# must see every signed overflow: code that wants wrapping (a hash, a counter that may run over) says so with unsigned
# arithmetic.
option(VELMORA_WRAP_SIGNED_OVERFLOW "Let signed overflow wrap (-fwrapv)" ON)
set(wrap_signed_overflow "")
if(VELMORA_WRAP_SIGNED_OVERFLOW)
  set(wrap_signed_overflow -fwrapv)
endif()
set(VELMORA_COMPILE_FLAGS
    -std=c++20 -Wall -Wextra -Werror -Wno-missing-field-initializers
    -pthread -ffp-contract=off ${wrap_signed_overflow} -ffunction-sections -fdata-sections ${VELMORA_FLAGS})
if(VELMORA_SHARED_FLOORS)
  list(APPEND VELMORA_COMPILE_FLAGS -fPIC)
endif()

add_compile_options(${VELMORA_COMPILE_FLAGS})
add_link_options(${VELMORA_FLAGS} -fuse-ld=mold -Wl,--gc-sections)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Thin archives only list their objects, so a changed source does not rewrite a whole floor.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(user_cache $ENV{XDG_CACHE_HOME})
elseif(DEFINED ENV{HOME})
  set(user_cache $ENV{HOME}/.cache)
else()
  set(user_cache ${PROJECT_BINARY_DIR})
endif()
set(VELMORA_PCH_DIR ${user_cache}/velmora-build/pch CACHE PATH "Where the shared precompiled headers are kept")

# Gives `target` a precompiled header made of HEADERS (files in cmake/), and FLAGS on top of the build's own.
# It lives outside the checkout: target_precompile_headers would put the checkout's path into every cache key. It is
# made at build time, whenever it is missing, so an emptied cache costs one header and not a reconfigure.
function(velmora_precompile target)
  cmake_parse_arguments(arg "" "" "HEADERS;FLAGS" ${ARGN})
  set(text "")
  foreach(header IN LISTS arg_HEADERS)
    file(READ ${PROJECT_SOURCE_DIR}/cmake/${header} part)
    string(APPEND text "${part}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/${header})
  endforeach()
  set(flags ${VELMORA_COMPILE_FLAGS} ${arg_FLAGS})
  string(SHA1 key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${flags};${text}")
  set(folder ${VELMORA_PCH_DIR}/${key})

  # The key is the whole of what goes in, so an existing header is never stale and the command needs no inputs.
  if(NOT TARGET velmora_pch_${key})
    list(JOIN flags "|" joined_flags)
    list(JOIN arg_HEADERS "|" joined_headers)
    add_custom_command(
      OUTPUT ${folder}/prefix.pch
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DSOURCES=${PROJECT_SOURCE_DIR}/cmake -DHEADERS=${joined_headers}
              -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS=${joined_flags} -P ${PROJECT_SOURCE_DIR}/cmake/precompile.cmake
      COMMENT "Precompiling ${arg_HEADERS} into ${folder}" VERBATIM)
    add_custom_target(velmora_pch_${key} DEPENDS ${folder}/prefix.pch)
  endif()
  add_dependencies(${target} velmora_pch_${key})
  target_compile_options(${target} PRIVATE ${arg_FLAGS} "SHELL:-include-pch \"${folder}/prefix.pch\"")
endfunction()
