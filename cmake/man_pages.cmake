# The manual pages of both programs, in English (man/) and in French (man/fr/), installed where
# man looks for them: `man verdanis` answers in the language of the locale. Their header carries
# the project's version, filled in here for @PROJECT_VERSION@.
include(GNUInstallDirs)
foreach(folder man man/fr)
  string(REGEX REPLACE "^man/?" "" language "${folder}")
  set(section_dir man1)
  if(language)
    set(section_dir ${language}/man1)
  endif()
  foreach(program verdanis des)
    configure_file(${CMAKE_SOURCE_DIR}/${folder}/${program}.1
                   ${CMAKE_BINARY_DIR}/${folder}/${program}.1 @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/${folder}/${program}.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${section_dir})
  endforeach()
endforeach()
