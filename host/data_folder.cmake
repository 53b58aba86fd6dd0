# The host's data folder beside the program (share/torrelux), assembled at build time from the
# pinned npm packages (the published page's script and Font Awesome's style sheet and fonts)
# and from host/page/ (the host's own style sheet and script for the page around the menu).
set(TORRELUX_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
set(TORRELUX_DATA_OUTPUT ${PROJECT_BINARY_DIR}/share/torrelux)

# Each entry: source below node_modules, then destination below the data folder.
set(torrelux_data_files
  jquery/dist/jquery.min.js jquery/jquery-1.12.4.min.js
  font-awesome/css/font-awesome.min.css font-awesome/css/font-awesome.min.css)
foreach(font FontAwesome.otf fontawesome-webfont.eot fontawesome-webfont.svg fontawesome-webfont.ttf
             fontawesome-webfont.woff fontawesome-webfont.woff2)
  list(APPEND torrelux_data_files font-awesome/fonts/${font} font-awesome/fonts/${font})
endforeach()

set(torrelux_data_outputs)
set(torrelux_data_missing)
while(torrelux_data_files)
  list(POP_FRONT torrelux_data_files source destination)
  if(NOT EXISTS ${TORRELUX_NODE_MODULES}/${source})
    list(APPEND torrelux_data_missing ${source})
    continue()
  endif()
  add_custom_command(
    OUTPUT ${TORRELUX_DATA_OUTPUT}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${TORRELUX_NODE_MODULES}/${source} ${TORRELUX_DATA_OUTPUT}/${destination}
    DEPENDS ${TORRELUX_NODE_MODULES}/${source}
    COMMENT "Data folder: ${destination}"
    VERBATIM)
  list(APPEND torrelux_data_outputs ${TORRELUX_DATA_OUTPUT}/${destination})
endwhile()
if(torrelux_data_missing)
  message(WARNING "node_modules lacks ${torrelux_data_missing}: run 'npm ci' (scripts/setup does); "
                  "until then 'torrelux publish' cannot find the files a published page needs")
endif()

foreach(file torrelux-page.css torrelux-page.js torrelux-submenu.css torrelux-submenu.js)
  set(destination ${TORRELUX_DATA_OUTPUT}/page/${file})
  add_custom_command(
    OUTPUT ${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/page/${file} ${destination}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/${file}
    COMMENT "Data folder: page/${file}"
    VERBATIM)
  list(APPEND torrelux_data_outputs ${destination})
endforeach()

add_custom_target(torrelux_data ALL DEPENDS ${torrelux_data_outputs})
# The whole data folder, with the icon-font library that icons/ assembles into it.
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/torrelux/ DESTINATION ${TORRELUX_INSTALL_DATADIR})
