# Installation: the program and the picture tool, the pictures, the desktop entry with its icon
# and the licence, where a Linux desktop looks for them. `cmake --install BUILD [--prefix DIR]`
# installs (install_manifest.txt in BUILD lists what it wrote); scripts/install.sh also builds
# first and records what it adds for scripts/uninstall.sh.
install(TARGETS verdanis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET des)
  install(TARGETS des RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The installed program looks for them here when neither --data nor the current folder has
# them (src/entry/data_dir_choice.cpp).
file(GLOB PICTURE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.DES
     ${CMAKE_SOURCE_DIR}/data/*.des)
install(FILES ${PICTURE_FILES} DESTINATION ${VERDANIS_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon is the V of the title picture, cut from the picture at the screen's proportions
# (x, y, width and height below) and drawn at the usual sizes of the hicolor theme, and at the
# sizes a browser page asks of its tab icon and its manifest (the target verdanis_web_icons,
# built by scripts/build-web.sh). A new title picture may need a new cut.
if(TARGET des)
  set(ICON_CUT 30 44 83 132)
  add_executable(make_icon tools/icon/make_icon.cpp)
  target_link_libraries(make_icon PRIVATE verdanis_host)

  # Draws the icon into DIR at each of the SIZES, as the target TARGET (part of ALL or not).
  function(draw_icons target all dir)
    set(files)
    foreach(size ${ARGN})
      list(APPEND files ${dir}/verdanis-${size}.png)
    endforeach()
    add_custom_command(
      OUTPUT ${files}
      BYPRODUCTS ${dir}/title.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND des decode ${CMAKE_SOURCE_DIR}/data/VERDANIS.DES ${dir}/title.png --aspect
      COMMAND make_icon ${dir}/title.png ${ICON_CUT} ${dir} ${ARGN}
      DEPENDS des make_icon ${CMAKE_SOURCE_DIR}/data/VERDANIS.DES
      COMMENT "Drawing the icon from the title picture into ${dir}")
    add_custom_target(${target} ${all} DEPENDS ${files})
  endfunction()

  set(ICON_SIZES 16 22 24 32 48 64 128 256)
  set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  draw_icons(verdanis_icon ALL ${ICON_DIR} ${ICON_SIZES})
  draw_icons(verdanis_web_icons "" ${CMAKE_BINARY_DIR}/web-icons 32 180 192 512)
  foreach(size ${ICON_SIZES})
    install(FILES ${ICON_DIR}/verdanis-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME verdanis.png)
  endforeach()
endif()

# The name the desktop and the software centre know the program by: its desktop entry is
# APP_ID.desktop and its software-centre entry APP_ID.metainfo.xml.
set(VERDANIS_APP_ID org.phytovers.verdanis)

# The desktop entry starts the program by its installed path, so it is written at install
# time, under the prefix of that install (`cmake --install --prefix` may change it), straight
# into place: two installs from one build to different prefixes never share a file.
install(CODE "
  set(VERDANIS_BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${VERDANIS_APP_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/dist/verdanis.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")

# The software centre's screenshots, taken from the program itself by the headless runner, at
# the proportions the window shows.
if(TARGET verdanis)
  set(SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
  set(SCREENSHOTS main-menu labelled-diagram)
  set(SCREENSHOT_FILES)
  foreach(shot ${SCREENSHOTS})
    list(APPEND SCREENSHOT_FILES ${SCREENSHOT_DIR}/${shot}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${SCREENSHOT_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SCREENSHOT_DIR}
    COMMAND verdanis --headless --script ${CMAKE_SOURCE_DIR}/dist/screenshots.script
            --shots ${SCREENSHOT_DIR} --data ${CMAKE_SOURCE_DIR}/data
    DEPENDS verdanis ${CMAKE_SOURCE_DIR}/dist/screenshots.script ${PICTURE_FILES}
    COMMENT "Taking the software centre's screenshots")
  add_custom_target(verdanis_screenshots ALL DEPENDS ${SCREENSHOT_FILES})
  install(FILES ${SCREENSHOT_FILES} DESTINATION ${VERDANIS_DATA_DIR}/screenshots)
endif()

# The software centre's entry. AppStream takes screenshots only by a web address: where the
# screenshots above are published, VERDANIS_SCREENSHOT_URL names that folder and the entry
# shows them; without it the entry lists none rather than a broken picture.
set(VERDANIS_SCREENSHOT_URL "" CACHE STRING
    "Web folder where share/verdanis/screenshots is published, for the software centre")
set(VERDANIS_METAINFO_SCREENSHOTS "")
if(VERDANIS_SCREENSHOT_URL)
  string(REGEX REPLACE "/+$" "" screenshot_url "${VERDANIS_SCREENSHOT_URL}")
  set(VERDANIS_METAINFO_SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The main menu</caption>\n"
      "      <caption xml:lang=\"fr\">Le menu principal</caption>\n"
      "      <image>${screenshot_url}/main-menu.png</image>\n"
      "    </screenshot>\n"
      "    <screenshot>\n"
      "      <caption>The labelled diagram of the young bean plant</caption>\n"
      "      <caption xml:lang=\"fr\">Le schéma légendé du jeune haricot</caption>\n"
      "      <image>${screenshot_url}/labelled-diagram.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>")
  string(CONCAT VERDANIS_METAINFO_SCREENSHOTS ${VERDANIS_METAINFO_SCREENSHOTS})
endif()
set(METAINFO ${CMAKE_BINARY_DIR}/metainfo/${VERDANIS_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/verdanis.metainfo.xml.in ${METAINFO} @ONLY)
install(FILES ${METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
