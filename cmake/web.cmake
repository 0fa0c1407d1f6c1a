# The program for a browser page, compiled with emscripten (scripts/build-web.sh): the console,
# the screens, the shared display code and the page's platform. Exceptions carry the transfers
# that never return; ASYNCIFY lets the program's waits hand the thread back to the browser.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS
     src/console/*.cpp src/shell/*.cpp src/lessons/*.cpp src/roots/*.cpp src/glossary/*.cpp
     src/platform/*.cpp src/platform/web/*.cpp src/entry/run_program.cpp src/entry/web/*.cpp)

add_executable(verdanis ${WEB_SOURCES} ${FONT_CPP})
set_target_properties(verdanis PROPERTIES SUFFIX ".js")
target_compile_options(verdanis PRIVATE -fexceptions)
target_link_options(verdanis PRIVATE
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE
  -sEXPORT_NAME=createVerdanis
  -sENVIRONMENT=web
  -sINVOKE_RUN=0
  -sALLOW_MEMORY_GROWTH
  -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=callMain,stringToUTF8,lengthBytesUTF8)
