# Run at install time: the Qt Designer plugin's folder, or the nearest folder
# above it that exists, must be writable, or the install stops saying which
# folder and how to choose another.
if(IS_ABSOLUTE "${PAVO_PLUGIN_FOLDER}")
  set(folder "$ENV{DESTDIR}${PAVO_PLUGIN_FOLDER}")
else()
  set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PAVO_PLUGIN_FOLDER}")
endif()
set(existing "${folder}")
while(NOT EXISTS "${existing}")
  get_filename_component(existing "${existing}" DIRECTORY)
endwhile()
execute_process(COMMAND test -w "${existing}" RESULT_VARIABLE not_writable)
if(NOT not_writable EQUAL 0)
  message(FATAL_ERROR
    "Cannot install the Qt Designer plugin into \"${folder}\": \"${existing}\" is not writable. "
    "Install as a user who may write there, or choose another folder with "
    "-DPAVO_DESIGNER_PLUGIN_DIR=<folder>/designer and put <folder> into QT_PLUGIN_PATH for Designer to find it.")
endif()
