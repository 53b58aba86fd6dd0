# The Debian package, made by CPack's DEB generator from the same install rules that
# `cmake --install` runs (scripts/package builds the "package" preset and calls cpack):
# dpkg-shlibdeps names the libraries' packages as its dependencies.
set(TORRELUX_PACKAGE_MAINTAINER "Torrelux Developers <developers@torrelux.org>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")
option(TORRELUX_DEBIAN "Install the files a Debian package carries: its copyright file and changelog" OFF)

if(TORRELUX_DEBIAN)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The changelog, compressed as Debian keeps it: no name or time in the gzip header.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/packaging/changelog.Debian -c > ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
    VERBATIM)
  add_custom_target(torrelux_debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torrelux)
set(CPACK_PACKAGE_VENDOR "The Torrelux developers")
set(CPACK_PACKAGE_CONTACT "${TORRELUX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vertical 3D navigation menus for web pages")
# The long description; CPack puts the summary before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Torrelux makes navigation menus drawn as a tower of 3D blocks, one per menu
item, that turn about their vertical axis as the pointer moves over them.
.
The package holds the torrelux program, whose commands create, edit, check,
preview and publish menus; the editor window with each menu's property
sheet and a live view of the published page; the extension module that
hosts load; its SDK with a CMake package and a pkg-config file; the user
guide; manual pages and a bash completion.")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TORRELUX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared objects below the private folder are Torrelux's own: dpkg-shlibdeps finds them there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${TORRELUX_INSTALL_PKGLIBDIR})
# Help, the preview in the browser and the links opened from the live page go through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pdf-viewer, www-browser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
