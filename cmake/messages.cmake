# The programs' messages in other languages. Each po/LANG.po is compiled to
# <build>/locale/LANG/LC_MESSAGES/verdanis.mo, where the programs find it when run from the build
# tree, and installed under share/locale. `cmake --build B --target update-messages` extracts
# the marked messages into po/verdanis.pot and merges them into every po/LANG.po.
include(GNUInstallDirs)
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
find_program(MSGMERGE_EXECUTABLE msgmerge REQUIRED)
find_program(MSGCMP_EXECUTABLE msgcmp REQUIRED)

set(TEXT_DOMAIN verdanis)

# The files whose messages are translated: every file that calls tr() or trn(), and the
# picture catalogue, whose roles are marked teacher_words().
file(GLOB MESSAGE_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     src/i18n/*.cpp src/entry/*.cpp src/main.cpp src/platform/host/*.cpp src/platform/system/*.cpp
     src/platform/headless/*.cpp src/platform/sdl/*.cpp src/screen_base/picture_catalogue.cpp
     tools/des/*.cpp)
set(XGETTEXT_OPTIONS --language=C++ --from-code=UTF-8 --keyword=tr --keyword=trn:1,2
    --keyword=teacher_words
    --add-comments=TRANSLATORS: --add-location=file --package-name=VERDANIS
    --package-version=${PROJECT_VERSION} --msgid-bugs-address=none)

file(GLOB PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(MO_FILES)
foreach(po ${PO_FILES})
  get_filename_component(lang ${po} NAME_WE)
  set(mo_dir ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES)
  add_custom_command(
    OUTPUT ${mo_dir}/${TEXT_DOMAIN}.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${mo_dir}
    COMMAND ${MSGFMT_EXECUTABLE} --check --output-file=${mo_dir}/${TEXT_DOMAIN}.mo ${po}
    DEPENDS ${po}
    COMMENT "Compiling the messages in ${lang}")
  list(APPEND MO_FILES ${mo_dir}/${TEXT_DOMAIN}.mo)
  install(FILES ${mo_dir}/${TEXT_DOMAIN}.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(verdanis_catalogues ALL DEPENDS ${MO_FILES})

set(update_commands)
foreach(po ${PO_FILES})
  list(APPEND update_commands COMMAND ${MSGMERGE_EXECUTABLE} --quiet --update --backup=none
       --add-location=file ${po} po/${TEXT_DOMAIN}.pot)
endforeach()
add_custom_target(update-messages
  COMMAND ${XGETTEXT_EXECUTABLE} ${XGETTEXT_OPTIONS} --output=po/${TEXT_DOMAIN}.pot ${MESSAGE_SOURCES}
  ${update_commands}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Extracting the messages into po/${TEXT_DOMAIN}.pot"
  VERBATIM)

# Where the programs look for the catalogues once installed.
file(RELATIVE_PATH BIN_TO_LOCALEDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
file(GLOB I18N_SOURCES CONFIGURE_DEPENDS src/i18n/*.cpp)
add_library(verdanis_i18n STATIC ${I18N_SOURCES})
verdanis_headers(verdanis_i18n i18n)
target_compile_definitions(verdanis_i18n PRIVATE
  VERDANIS_LOCALEDIR="${CMAKE_INSTALL_FULL_LOCALEDIR}"
  VERDANIS_BIN_TO_LOCALEDIR="${BIN_TO_LOCALEDIR}")
add_dependencies(verdanis_i18n verdanis_catalogues)
target_link_libraries(verdanis_i18n PUBLIC verdanis_system ${INTL_LIBRARIES})
