# Helpers of the package tests (cmake -P scripts): each step runs a command
# and stops the test with its output when the command fails.

function(pavo_run what)
  cmake_parse_arguments(arg "" "WORKING_DIRECTORY" "COMMAND" ${ARGN})
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  execute_process(COMMAND ${arg_COMMAND} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(PAVO_RUN_OUTPUT "${out}" PARENT_SCOPE)
endfunction()

# Builds the guide's program against the control installed under `prefix`
# with nothing but find_package(PavoPP1LTR), runs it offscreen in a folder of
# its own and checks that it recorded its two pages and wrote its window.
function(pavo_build_and_run_consumer prefix work)
  pavo_run("Configuring the program against ${prefix}" COMMAND
    ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${work}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix})
  pavo_run("Building the program" COMMAND ${CMAKE_COMMAND} --build ${work}/build)
  file(MAKE_DIRECTORY ${work}/run)
  pavo_run("Running the program" WORKING_DIRECTORY ${work}/run COMMAND
    ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    ${work}/build/embed-control ${work}/run/window.png)
  file(SIZE ${work}/run/pavo.rpt items)
  math(EXPR remainder "${items} % 263")
  if(items EQUAL 0 OR NOT remainder EQUAL 0)
    message(FATAL_ERROR "The program left a job item file of ${items} bytes")
  endif()
  file(SIZE ${work}/run/pavo.dfn definitions)
  if(NOT definitions EQUAL 1024)
    message(FATAL_ERROR "The program left a definitions file of ${definitions} bytes")
  endif()
  if(NOT EXISTS ${work}/run/window.png)
    message(FATAL_ERROR "The program wrote no picture of its window")
  endif()
endfunction()
