# What `cmake --install` puts beside the library and its headers: the CMake
# package (config, same-major version file), the pkg-config file, and the
# Debian package of everything installed (`cpack -G DEB`).

include(CMakePackageConfigHelpers)

set(PAVO_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/PavoPP1LTR)
set(PAVO_QT_MIN_VERSION 6.2)
configure_package_config_file(cmake/PavoPP1LTRConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/PavoPP1LTRConfig.cmake
  INSTALL_DESTINATION ${PAVO_CMAKE_PACKAGE_DIR})
# 1.x serves a program asking for 1 or 1.y (y not above ours); 2 does not.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/PavoPP1LTRConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/PavoPP1LTRConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/PavoPP1LTRConfigVersion.cmake
  DESTINATION ${PAVO_CMAKE_PACKAGE_DIR})

# The .pc file finds the prefix from its own folder, so the installed tree
# may be moved (a scratch root, a DESTDIR) and still be right.
file(RELATIVE_PATH PAVO_PC_PREFIX_FROM_PCDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/PavoPP1LTR.pc.in ${CMAKE_CURRENT_BINARY_DIR}/PavoPP1LTR.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/PavoPP1LTR.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The Debian package holds every component installed: the library, its
# headers and packages, the tools, the Qt Designer plugin, and whatever a
# program of the source tree installs into bin/ and share/ (the
# demonstration program, when it is built).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pavopp1ltr)
set(CPACK_PACKAGE_VENDOR "PavoPP1LTR developers")
set(CPACK_PACKAGE_CONTACT "PavoPP1LTR developers <pavopp1ltr@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print-preview control for Qt 6 widget programs")
set(CPACK_PACKAGE_DESCRIPTION
  "A Qt 6 widget a program prints a report to; it lays every item out as it\n would be printed, shows the pages and prints them.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY PavoPP1LTR)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# Building a program against it takes Qt's development files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-base-dev")
set(CPACK_STRIP_FILES ON)
# The library's folder is refreshed by the ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/triggers)
include(CPack)

# What a Debian package carries of its own: the copyright and the changelog,
# compressed, in the package's documentation folder.
set(PAVO_DEB_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(cmake/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
file(ARCHIVE_CREATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  PATHS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog FORMAT raw COMPRESSION GZip MTIME 0)
install(FILES cmake/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz DESTINATION ${PAVO_DEB_DOC_DIR})
