# Sources are globbed, so a new file edits no list.

function(velmora_glob result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library velmora_<name> from src/<name>, static unless VELMORA_SHARED_FLOORS is set. An OPTIMISED floor is compiled with -O2 in every preset.
function(velmora_floor name)
  cmake_parse_arguments(arg "OPTIMISED" "" "SOURCES;USES" ${ARGN})
  velmora_glob(sources src/${name})
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
  list(APPEND sources ${arg_SOURCES})
  if(NOT sources)
    add_library(velmora_${name} INTERFACE)
    target_link_libraries(velmora_${name} INTERFACE ${arg_USES})
    return()
  endif()
  if(VELMORA_SHARED_FLOORS)
    add_library(velmora_${name} SHARED ${sources})
  else()
    add_library(velmora_${name} STATIC ${sources})
  endif()
  target_link_libraries(velmora_${name} PUBLIC ${arg_USES})
  if(arg_OPTIMISED)
    set(flags -O2)
  endif()
  velmora_precompile(velmora_${name} HEADERS standard_headers.h FLAGS ${flags})
endfunction()

# Everything but the tests.
add_custom_target(programs)

function(velmora_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  add_dependencies(programs ${name})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  velmora_precompile(${name} HEADERS standard_headers.h)
endfunction()

# The program velmora-<name> from tools/<name>.
function(velmora_tool name)
  velmora_glob(sources tools/${name})
  if(sources)
    velmora_program(velmora-${name} SOURCES ${sources} ${ARGN})
    target_include_directories(velmora-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests)
  endif()
endfunction()
