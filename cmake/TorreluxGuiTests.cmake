# torrelux_add_gui_test(<name> SOURCES <files...> [LIBS <targets...>] [DPIS <dpi...>] [NO_SCALE2]
#                       [ACCESSIBILITY])
# A GoogleTest executable that opens real windows. It links the GUI test support (a main that
# starts wxWidgets once, waits, key focus, screenshots: "tests/gui/support/gui_test.h") and runs,
# once per resolution in DPIS (default 96 and 192), as the CTest test <name>_<dpi>dpi with label
# "gui": under its own X server (Xvfb on a display it picks itself, screen 1600x1200x24), GDK_BACKEND=x11 for the
# input simulator, text scaled to the resolution (GDK_DPI_SCALE). Unless NO_SCALE2, it also runs
# as <name>_96dpi_scale2 with a window scale of 2 (GDK_SCALE, a HiDPI screen). ACCESSIBILITY runs
# it in a D-Bus session with the AT-SPI bus started, so that the accessibility tree can be read.
# Screenshots go to <build>/artifacts/gui/<name>_<what>_<dpi>dpi[_scale2].png.
function(torrelux_add_gui_test name)
  cmake_parse_arguments(ARG "ACCESSIBILITY;NO_SCALE2" "" "SOURCES;LIBS;DPIS" ${ARGN})
  if(NOT ARG_DPIS)
    set(ARG_DPIS 96 192)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} torrelux::gui_test_support)
  torrelux_folder_headers(${name} tests PRIVATE)
  target_compile_definitions(${name} PRIVATE
    TORRELUX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TORRELUX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(runner ${PROJECT_SOURCE_DIR}/tests/gui/run_under_xvfb.sh)
  set(options)
  if(ARG_ACCESSIBILITY)
    set(options --accessibility)
  endif()
  set(variants)
  foreach(dpi IN LISTS ARG_DPIS)
    list(APPEND variants "${dpi}dpi|--dpi|${dpi}")
  endforeach()
  if(NOT ARG_NO_SCALE2)
    list(APPEND variants "96dpi_scale2|--dpi|96|--scale|2")
  endif()
  foreach(variant IN LISTS variants)
    string(REPLACE "|" ";" variant "${variant}")
    list(POP_FRONT variant suffix)
    add_test(NAME ${name}_${suffix} COMMAND ${runner} ${options} ${variant} $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_${suffix} PROPERTIES
      LABELS gui
      TIMEOUT 120
      ENVIRONMENT "TORRELUX_GUI_ARTIFACTS=${PROJECT_BINARY_DIR}/artifacts/gui;TORRELUX_GUI_NAME=${name}")
  endforeach()
endfunction()
