cmake_minimum_required(VERSION 3.25)
# The Debian package of the build (cpack -G DEB): it holds exactly what the
# install holds, with the library, headers, CMake package, .pc file, tools
# and the Designer plugin in Qt's plugin folder among it; unpacked into a
# scratch root it serves the guide's program; lintian finds no error in it.
#   -DBUILD_DIR= -DWORK= -DCONSUMER_SOURCE= -DGENERATOR=
include(${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
pavo_run("cpack" WORKING_DIRECTORY ${WORK} COMMAND
  cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}/cpack)
file(GLOB debs ${WORK}/cpack/*.deb)
list(LENGTH debs found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "Expected one .deb from cpack, found: ${debs}")
endif()

# What the package lists, as paths below /usr.
pavo_run("dpkg-deb -c" COMMAND dpkg-deb -c ${debs})
string(REGEX MATCHALL "\\./usr/[^\n ]+" listed "${PAVO_RUN_OUTPUT}")
set(packaged "")
foreach(entry IN LISTS listed)
  string(REGEX REPLACE "^\\./usr/" "" entry "${entry}")
  list(APPEND packaged ${entry})
endforeach()

set(must
  lib/libPavoPP1LTR.so
  lib/libPavoPP1LTR.so.1
  lib/libPavoPP1LTR.so.1.0.0
  include/PavoPP1LTR/PavoPP1LTR.h
  include/PavoPP1LTR/LateBoundInterface.h
  include/PavoPP1LTR/PavoEnums.h
  include/PavoPP1LTR/PavoError.h
  include/PavoPP1LTR/pavopp1ltr_export.h
  lib/cmake/PavoPP1LTR/PavoPP1LTRConfig.cmake
  lib/cmake/PavoPP1LTR/PavoPP1LTRConfigVersion.cmake
  lib/cmake/PavoPP1LTR/PavoPP1LTRTargets.cmake
  lib/pkgconfig/PavoPP1LTR.pc
  bin/pavo-inspect
  bin/pavo-render)
if(PLUGIN_DIR)
  list(APPEND must ${PLUGIN_DIR}/libPavoPP1LTRDesigner.so)
endif()
foreach(path IN LISTS must)
  if(NOT path IN_LIST packaged)
    message(FATAL_ERROR "The package lacks /usr/${path}:\n${PAVO_RUN_OUTPUT}")
  endif()
endforeach()

# Everything the install puts under a prefix, the demonstration program
# among it when it is built, is in the package.
pavo_run("Installing for comparison" COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/installed)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${WORK}/installed ${WORK}/installed/*)
foreach(path IN LISTS installed)
  if(NOT path IN_LIST packaged)
    message(FATAL_ERROR "The install puts ${path}, the package lacks it")
  endif()
endforeach()

# Unpacked into a scratch root, it serves a program as the install does.
pavo_run("dpkg -x" COMMAND dpkg -x ${debs} ${WORK}/root)
pavo_build_and_run_consumer(${WORK}/root/usr ${WORK}/consumer)

find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --allow-root --tag-display-limit 0 ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # 1 is "tags of error level found", anything above a failure of lintian's own.
  if(rc GREATER 1)
    message(FATAL_ERROR "lintian could not check the package (${rc}):\n${err}")
  endif()
  string(REGEX MATCHALL "(^|\n)E: [^\n]*" errors "${out}")
  if(errors)
    message(FATAL_ERROR "lintian finds errors in the package:\n${out}\n${err}")
  endif()
  message(STATUS "lintian: no errors\n${out}")
else()
  message(STATUS "lintian is not installed: the package was not checked by it")
endif()
message(STATUS "Built ${debs}; its files and the program built against it are as expected")
