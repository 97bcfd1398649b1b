cmake_minimum_required(VERSION 3.25)
# The control installed into a scratch prefix, used as a program outside the
# source tree uses it: through its CMake package, through its pkg-config
# file; and refused to a program asking for another major version.
#   -DBUILD_DIR= -DWORK= -DCONSUMER_SOURCE= -DWRONG_MAJOR_SOURCE= -DGENERATOR= -DCXX=
include(${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
pavo_run("Installing into ${prefix}" COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

pavo_build_and_run_consumer(${prefix} ${WORK}/cmake-consumer)

# The guide shows the program and its CMake lines as they are built here.
file(READ ${GUIDE} guide)
foreach(shown IN ITEMS main.cpp CMakeLists.txt)
  file(READ ${CONSUMER_SOURCE}/${shown} text)
  string(FIND "${guide}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "docs/guide.md no longer shows examples/embed-control/${shown} as it is")
  endif()
endforeach()

# pkg-config: the same program compiled and linked by the flags alone.
file(GLOB_RECURSE pc_files ${prefix}/*/PavoPP1LTR.pc)
list(LENGTH pc_files found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "Expected one PavoPP1LTR.pc under ${prefix}, found: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
pavo_run("pkg-config" COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
  pkg-config --cflags --libs "PavoPP1LTR >= 1.0")
string(STRIP "${PAVO_RUN_OUTPUT}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY ${WORK}/pkg-config-consumer)
pavo_run("Compiling with the pkg-config flags" WORKING_DIRECTORY ${WORK}/pkg-config-consumer COMMAND
  ${CXX} -std=c++17 -fPIC ${CONSUMER_SOURCE}/main.cpp -o embed-control ${flags})

# A program asking for version 2 of the control.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WRONG_MAJOR_SOURCE} -B ${WORK}/wrong-major -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "A program asking for PavoPP1LTR 2 was configured against version 1")
endif()
if(NOT err MATCHES "compatible with requested version \"2\"" OR NOT err MATCHES "version: 1\\.")
  message(FATAL_ERROR "A program asking for PavoPP1LTR 2 did not learn why it was refused:\n${err}")
endif()
# A Designer plugin folder nobody may write to: the install stops and says
# which folder. As root the install runs as "nobody", who owns the rest of
# the prefix; otherwise the folder is made read-only.
if(PLUGIN_DIR)
  set(locked ${WORK}/locked-prefix)
  file(MAKE_DIRECTORY ${locked}/${PLUGIN_DIR})
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid EQUAL 0)
    pavo_run("Handing the prefix to nobody" COMMAND chown -R nobody ${locked})
    pavo_run("Taking the plugin folder back" COMMAND chown root ${locked}/${PLUGIN_DIR})
    pavo_run("Locking the plugin folder" COMMAND chmod 0755 ${locked}/${PLUGIN_DIR})
    set(as_user runuser -u nobody --)
  else()
    pavo_run("Locking the plugin folder" COMMAND chmod 0555 ${locked}/${PLUGIN_DIR})
    set(as_user "")
  endif()
  execute_process(COMMAND ${as_user} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${locked}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  execute_process(COMMAND chmod -R u+w ${locked})
  if(rc EQUAL 0)
    message(FATAL_ERROR "The install into a locked plugin folder reported success")
  endif()
  # CMake wraps a long message: compare it as one line.
  string(REGEX REPLACE "[ \n]+" " " said "${err}")
  if(NOT said MATCHES "Cannot install the Qt Designer plugin into \"[^\"]*${PLUGIN_DIR}\": \"[^\"]*\" is not writable")
    message(FATAL_ERROR "The install into a locked plugin folder did not say why it failed:\n${out}\n${err}")
  endif()
endif()

message(STATUS "Built and ran the program against ${prefix}")
