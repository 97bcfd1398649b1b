# Layer targets: pavo_layer_units() names the folders that are layers (units)
# and which units each may include; pavo_layer() makes one static library of
# one or more units, found by folder glob, and checks their quoted includes.

set(PAVO_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# Below the window and the shell no Qt Widgets header may compile. Their
# folder is not on those targets' include path, so <QWidget> is not found;
# <QtWidgets/QWidget> would still be found through Qt's top include folder,
# and every such header includes the module's global header first, which
# this folder, searched first, replaces by an error. Qt Print Support is
# built on Qt Widgets and is refused the same way.
set(PAVO_NO_WIDGETS_GUARD ${CMAKE_BINARY_DIR}/layer-guard)
foreach(module IN ITEMS QtWidgets QtPrintSupport)
  string(TOLOWER ${module} lower)
  file(CONFIGURE OUTPUT ${PAVO_NO_WIDGETS_GUARD}/${module}/${lower}global.h CONTENT
"#error \"${module} is used only by the preview window and the control shell; this layer takes its dialogs and printers through an interface of platform/\"
")
endforeach()

# pavo_layer_units(<unit> <units it may include, joined by commas, or -> ...):
# every folder under control/ must be a unit, so that no source is left out
# of the build.
function(pavo_layer_units)
  set(units "")
  set(rest ${ARGN})
  while(rest)
    list(POP_FRONT rest unit allowed)
    list(APPEND units ${unit})
    string(MAKE_C_IDENTIFIER ${unit} key)
    string(REPLACE "," ";" allowed "${allowed}")
    list(REMOVE_ITEM allowed "-")
    set_property(GLOBAL PROPERTY PAVO_UNIT_ALLOWED_${key} "${unit};${allowed}")
  endwhile()
  # Longest first, so that a file belongs to the innermost unit.
  list(SORT units COMPARE STRING ORDER DESCENDING)
  set_property(GLOBAL PROPERTY PAVO_UNITS "${units}")

  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/control/*)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} AND NOT folder IN_LIST units)
      message(FATAL_ERROR "${folder} is no layer: add it to the layer table in CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# The sources of one unit: its folder and subfolders, without those of a
# unit inside it.
function(pavo_unit_sources out unit)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${unit}/*.cpp ${CMAKE_SOURCE_DIR}/${unit}/*.h)
  get_property(units GLOBAL PROPERTY PAVO_UNITS)
  foreach(other IN LISTS units)
    if(NOT other STREQUAL unit AND other MATCHES "^${unit}/")
      list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other}/")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# pavo_unit_include_check(<stamp variable> <unit> <files>): a build step that
# checks the quoted includes of a unit's files against the layer table and
# writes a stamp file when they pass.
function(pavo_unit_include_check out unit files)
  get_property(units GLOBAL PROPERTY PAVO_UNITS)
  string(MAKE_C_IDENTIFIER ${unit} key)
  get_property(allowed GLOBAL PROPERTY PAVO_UNIT_ALLOWED_${key})
  set(arguments ${CMAKE_BINARY_DIR}/layer-check/${key}.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/layer-check/${key}.stamp)
  file(CONFIGURE OUTPUT ${arguments} CONTENT [[
set(SOURCE_DIR "@CMAKE_SOURCE_DIR@")
set(UNIT "@unit@")
set(ALLOWED "@allowed@")
set(UNITS "@units@")
set(FILES "@files@")
set(STAMP "@stamp@")
]] @ONLY)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DARGUMENTS=${arguments} -P ${PAVO_LAYER_CHECK_SCRIPT}
    DEPENDS ${files} ${arguments} ${PAVO_LAYER_CHECK_SCRIPT}
    COMMENT "Checking the includes of ${unit}"
    VERBATIM)
  set(${out} ${stamp} PARENT_SCOPE)
endfunction()

# pavo_layer(<target> UNITS <unit>... [NO_WIDGETS] [EXCLUDE <file>...]
#            LINK <target>...): a static library when the units hold a .cpp
# file, an interface library (for layers still to come) when they do not.
function(pavo_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "NO_WIDGETS" "" "UNITS;EXCLUDE;LINK")
  get_property(units GLOBAL PROPERTY PAVO_UNITS)
  set(sources "")
  set(checks "")
  foreach(unit IN LISTS L_UNITS)
    if(NOT unit IN_LIST units)
      message(FATAL_ERROR "${unit} is not in the layer table")
    endif()
    pavo_unit_sources(files ${unit})
    foreach(excluded IN LISTS L_EXCLUDE)
      list(REMOVE_ITEM files ${CMAKE_SOURCE_DIR}/${excluded})
    endforeach()
    list(APPEND sources ${files})
    if(NOT files)
      continue()
    endif()
    pavo_unit_include_check(stamp ${unit} "${files}")
    list(APPEND checks ${stamp})
  endforeach()

  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${L_LINK})
    # Compiled into the shared library, so the public classes are exported.
    target_compile_definitions(${target} PRIVATE PavoPP1LTR_EXPORTS)
    if(L_NO_WIDGETS)
      target_include_directories(${target} BEFORE PRIVATE ${PAVO_NO_WIDGETS_GUARD})
    endif()
    set_property(GLOBAL APPEND PROPERTY PAVO_COMPILED_LAYERS ${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${L_LINK})
  endif()
  if(checks)
    add_custom_target(${target}_includes ALL DEPENDS ${checks})
    if(compiled)
      add_dependencies(${target} ${target}_includes)
    endif()
  endif()
endfunction()

# Compiles each public header alone, from a copy laid out as it is installed
# and with no include path into the source tree, so that a header which
# needs another first, or an internal one, fails to build.
function(pavo_public_header_check folder)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(APPEND headers ${ARGN})
  set(staged ${CMAKE_BINARY_DIR}/public-header-check/include/PavoPP1LTR)
  set(units "")
  set(copies "")
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    add_custom_command(OUTPUT ${staged}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${header} ${staged}/${name}
      DEPENDS ${header}
      VERBATIM)
    list(APPEND copies ${staged}/${name})
    set(unit ${CMAKE_BINARY_DIR}/public-header-check/${name}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include <PavoPP1LTR/${name}>\n")
    list(APPEND units ${unit})
  endforeach()
  add_custom_target(public_header_copies DEPENDS ${copies})
  add_library(public_header_check OBJECT ${units})
  add_dependencies(public_header_check public_header_copies)
  set_target_properties(public_header_check PROPERTIES AUTOMOC OFF)
  target_include_directories(public_header_check PRIVATE ${CMAKE_BINARY_DIR}/public-header-check/include)
  target_link_libraries(public_header_check PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
endfunction()
