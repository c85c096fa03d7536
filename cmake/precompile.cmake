# Makes FOLDER/prefix.pch from HEADERS (files of the folder SOURCES) with COMPILER and FLAGS, the lists separated by
# "|", unless another build made it meanwhile: every checkout and build of the machine shares the folder, one at a time.
#
#   cmake -DFOLDER=... -DSOURCES=... -DHEADERS=a.h|b.h -DCOMPILER=... -DFLAGS=... -P precompile.cmake
file(LOCK ${FOLDER} DIRECTORY GUARD PROCESS)
if(EXISTS ${FOLDER}/prefix.pch)
  return()
endif()
string(REPLACE "|" ";" headers "${HEADERS}")
string(REPLACE "|" ";" flags "${FLAGS}")
set(text "")
foreach(header IN LISTS headers)
  file(READ ${SOURCES}/${header} part)
  string(APPEND text "${part}")
endforeach()
file(WRITE ${FOLDER}/prefix.h "${text}")
# Written aside and then renamed, so that a build stopped halfway leaves no broken header behind.
execute_process(
  COMMAND ${COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header ${FOLDER}/prefix.h
          -o ${FOLDER}/prefix.pch.part
  WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${FOLDER}/prefix.pch.part ${FOLDER}/prefix.pch)
