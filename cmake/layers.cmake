# Each library sees only its own headers and those of the libraries it links: a library's
# headers are linked (file by file, so a folder's subfolders stay out) into an include root of
# its own under the build tree, which it hands on to what links it. An include of a higher
# layer then finds no file and fails to build.
#
#   verdanis_library(NAME FOLDER [PORTABLE] [NO_HOST] [SOURCES file...] [LINKS lib...])
#
# FOLDER is under src/; its *.cpp are the sources unless SOURCES lists them, and its *.hpp are
# included as "FOLDER/name.hpp". PORTABLE compiles the sources with the portability guard ahead
# of each, so that what the browser build lacks fails to compile here too; NO_HOST adds the host
# call guard, for the console and the screens, which reach the host only through the platform.
function(verdanis_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PORTABLE;NO_HOST" "" "SOURCES;LINKS")
  if(NOT arg_SOURCES)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  endif()
  keep_host_forms(arg_SOURCES)
  add_library(${name} STATIC ${arg_SOURCES})
  verdanis_headers(${name} ${folder})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  if(arg_PORTABLE AND NOT EMSCRIPTEN)
    target_compile_options(${name} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/src/portability_guard.hpp")
  endif()
  if(arg_NO_HOST AND NOT EMSCRIPTEN)
    target_compile_options(${name} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/src/host_call_guard.hpp")
  endif()
endfunction()

# Gives `target` an include root of its own holding the headers of src/FOLDER as "FOLDER/...".
function(verdanis_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.hpp)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(file_name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${file_name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
