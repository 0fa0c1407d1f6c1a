# Checks the host call guard: tests/guards/allowed.cpp compiles under the guards of the console
# and the screens, and every line of tests/guards/host_calls.cpp marked "refused" fails to. Run
# as a test, with the compiler of the build:
#   cmake -DCXX=... -DSOURCE_DIR=... -P check_host_calls.cmake
set(guards -include ${SOURCE_DIR}/src/portability_guard.hpp -include ${SOURCE_DIR}/src/host_call_guard.hpp)
set(compile ${CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Werror ${guards})

execute_process(COMMAND ${compile} ${SOURCE_DIR}/tests/guards/allowed.cpp
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "what the screens may use is refused:\n${errors}")
endif()

set(calls ${SOURCE_DIR}/tests/guards/host_calls.cpp)
execute_process(COMMAND ${compile} ${calls} RESULT_VARIABLE status ERROR_VARIABLE errors)
# One list entry a line (a ";" in the code would split a line into two entries).
file(READ ${calls} text)
string(REPLACE ";" "," text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(number 0)
set(let_through)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "// refused: (.*)$")
    set(call "${CMAKE_MATCH_1}")
    if(NOT errors MATCHES "host_calls.cpp:${number}:")
      list(APPEND let_through "${call}")
    endif()
  endif()
endforeach()
if(let_through)
  message(FATAL_ERROR "host calls let through in the screens: ${let_through}")
endif()
