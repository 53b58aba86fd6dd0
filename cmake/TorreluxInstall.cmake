# Where `cmake --install` puts each part, and how the installed programs find the others. The
# programs go to bin/; the module, its editor part, the live page's view and the framework library
# to one private folder, TORRELUX_INSTALL_PKGLIBDIR; the data folder to TORRELUX_INSTALL_DATADIR.
# The build tree keeps everything beside the programs, so the programs look there first and then
# at the installed places, named relative to bin/ so that an installed tree can be moved.
include(GNUInstallDirs)

set(TORRELUX_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/torrelux)
set(TORRELUX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/torrelux)
set(TORRELUX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Torrelux)

# torrelux_relative_dir(<variable> <from> <to>): the path from the install folder <from> to <to>.
function(torrelux_relative_dir variable from to)
  cmake_path(RELATIVE_PATH to BASE_DIRECTORY ${from} OUTPUT_VARIABLE relative)
  set(${variable} ${relative} PARENT_SCOPE)
endfunction()
torrelux_relative_dir(TORRELUX_PKGLIBDIR_FROM_BINDIR /${CMAKE_INSTALL_BINDIR} /${TORRELUX_INSTALL_PKGLIBDIR})
torrelux_relative_dir(TORRELUX_DATADIR_FROM_BINDIR /${CMAKE_INSTALL_BINDIR} /${TORRELUX_INSTALL_DATADIR})

# The run paths: a program finds the framework library in the private folder, a shared object
# there beside itself. None points into the build tree.
set(TORRELUX_PROGRAM_INSTALL_RPATH "$ORIGIN/${TORRELUX_PKGLIBDIR_FROM_BINDIR}")
set(TORRELUX_PART_INSTALL_RPATH "$ORIGIN")
