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

# The desktop entry starts the program by its installed path, so it is written at install
# time, under the prefix of that install (`cmake --install --prefix` may change it), straight
# into place: two installs from one build to different prefixes never share a file.
install(CODE "
  set(VERDANIS_BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/verdanis.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/dist/verdanis.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
