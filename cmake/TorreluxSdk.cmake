# The SDK as others build against it once installed: the headers, a CMake package
# (find_package(Torrelux) gives Torrelux::sdk) and a pkg-config file (torrelux.pc). The package
# names the installed folders relative to its own place, so an installed tree can be moved; the
# pkg-config file names the prefix, which `pkg-config --define-prefix` takes from its place.
include(CMakePackageConfigHelpers)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/torrelux DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

torrelux_relative_dir(TORRELUX_PREFIX_FROM_CMAKEDIR /${TORRELUX_INSTALL_CMAKEDIR} /)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TorreluxConfig.cmake.in ${PROJECT_BINARY_DIR}/sdk/TorreluxConfig.cmake @ONLY)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/sdk/TorreluxConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/sdk/TorreluxConfig.cmake ${PROJECT_BINARY_DIR}/sdk/TorreluxConfigVersion.cmake
        DESTINATION ${TORRELUX_INSTALL_CMAKEDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/torrelux.pc.in ${PROJECT_BINARY_DIR}/sdk/torrelux.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sdk/torrelux.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
