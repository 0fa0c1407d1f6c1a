# The manual pages of both programs, in English and in French, installed where man looks for
# them: `man verdanis` answers in the language of the locale.
include(GNUInstallDirs)
install(FILES man/verdanis.1 man/des.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES man/fr/verdanis.1 man/fr/des.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
