# The Windows build (cmake/mingw-w64.cmake, driven by scripts/build-windows.sh): the libraries
# compiled from source into VERDANIS_WINDOWS_DEPS, linked statically, so each .exe imports only
# Windows' own DLLs; and each program's resources: its icon, its version, its manifest.

# The C library's printf family with C99 formats (%zu, %lld), as on the other systems.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
set(PNG_LIBRARIES PNG::PNG)
find_package(Intl REQUIRED)
set(INTL_LIBRARIES Intl::Intl)
if(VERDANIS_SDL)
  # SDL's own package target: pkg-config's flags would rename main to SDL_main.
  find_package(SDL2 REQUIRED CONFIG)
  set(SDL2_LIBRARIES SDL2::SDL2-static)
endif()

# The icon of both programs' files and of the window (SDL takes the .exe's first icon): the V
# of the title picture, as an .ico that scripts/build-windows.sh draws.
set(VERDANIS_WINDOWS_ICON "" CACHE FILEPATH "The programs' icon (.ico)")

# verdanis_windows_program(TARGET): links TARGET into one self-contained .exe with its
# resources. The program itself is a window program: started from the Explorer it opens no
# console window.
function(verdanis_windows_program target)
  set(PROGRAM ${target})
  set(ICON_LINE "")
  if(VERDANIS_WINDOWS_ICON)
    set(ICON_LINE "1 ICON \"${VERDANIS_WINDOWS_ICON}\"")
  endif()
  set(MANIFEST ${CMAKE_SOURCE_DIR}/dist/windows/verdanis.manifest)
  set(rc ${CMAKE_BINARY_DIR}/generated/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/dist/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${MANIFEST};${VERDANIS_WINDOWS_ICON}")
  target_link_options(${target} PRIVATE -static -s)
  if(target STREQUAL "verdanis")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endfunction()
