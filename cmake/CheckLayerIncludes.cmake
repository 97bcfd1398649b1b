# Fails when a file of one layer includes, by a quoted path, a file of a layer
# it may not use. The compiler finds a header by its relative path whatever
# the target links, so the layer table is checked here, on the text:
#   cmake -DARGUMENTS=<file> -P CheckLayerIncludes.cmake
# The arguments file sets SOURCE_DIR, UNIT (the folder checked), ALLOWED (the
# units it may include, itself among them), FILES and STAMP (written when
# every include is allowed). UNITS (the folders that are layers of their own, longest first) decides which
# layer an included file belongs to; a file outside every unit (tests, tools)
# may not be included at all.

cmake_minimum_required(VERSION 3.25)
include(${ARGUMENTS})
set(units ${UNITS})
set(failures "")
foreach(file IN LISTS FILES)
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    get_filename_component(target_path "${included}" ABSOLUTE BASE_DIR "${dir}")
    if(NOT EXISTS "${target_path}")
      # Generated headers and headers found on the include path are the
      # compiler's business.
      continue()
    endif()
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${target_path}")
    set(owner "")
    foreach(unit IN LISTS units)
      if(relative MATCHES "^${unit}/")
        set(owner "${unit}")
        break()
      endif()
    endforeach()
    if(NOT owner IN_LIST ALLOWED)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      if(owner STREQUAL "")
        set(owner "no layer")
      endif()
      string(APPEND failures "\n  ${shown} includes ${relative} (${owner}); ${UNIT} may use only: ${ALLOWED}")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "A layer includes a header it may not use:${failures}")
endif()
file(WRITE "${STAMP}" "")
