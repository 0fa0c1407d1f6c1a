# The program for a browser page, compiled with emscripten (scripts/build-web.sh): the portable
# libraries (cmake/libraries.cmake, compiled with -fexceptions) and the page's platform. Exceptions
# carry the transfers that never return; ASYNCIFY lets the program's waits hand the thread back
# to the browser.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/web_*.cpp src/entry/web/*.cpp)

add_executable(verdanis ${WEB_SOURCES} src/entry/run_program.cpp)
verdanis_headers(verdanis entry)
target_link_libraries(verdanis PRIVATE verdanis_hub verdanis_web_parts)
set_target_properties(verdanis PROPERTIES SUFFIX ".js")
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
  # The page reads and writes the program's memory through these views (newer emscripten no
  # longer puts them on the module unasked).
  -sEXPORTED_RUNTIME_METHODS=callMain,stringToUTF8,lengthBytesUTF8,HEAPU8,HEAP32)
