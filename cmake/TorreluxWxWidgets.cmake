# wxWidgets (GTK 3) and GTK, found once for the whole tree. CMake 3.25's FindwxWidgets gives
# variables, not targets, and one set of libraries per call, so each set of components that a
# part links becomes a target of its own:
#   torrelux::wx_base     the base library (the settings file's wxFileConfig), no GUI
#   torrelux::wx          core and base: the dialogs, the controls, the editor window
#   torrelux::wx_webview  the web view with core and base, only when the web view library is
#                         installed (the live page's view module)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)

function(torrelux_wx_target name required)
  find_package(wxWidgets 3.2 ${required} COMPONENTS ${ARGN})
  if(NOT wxWidgets_FOUND)
    return()
  endif()
  add_library(torrelux_${name} INTERFACE)
  target_include_directories(torrelux_${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(torrelux_${name} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(torrelux_${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(torrelux_${name} INTERFACE ${wxWidgets_LIBRARIES})
  add_library(torrelux::${name} ALIAS torrelux_${name})
endfunction()

torrelux_wx_target(wx_base REQUIRED base)
torrelux_wx_target(wx REQUIRED core base)
torrelux_wx_target(wx_webview QUIET webview core base)
