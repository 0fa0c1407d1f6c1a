# Checks the host call guard: tests/guards/allowed.cpp compiles under the guards of the console
# and the screens, and each host call of tests/guards/host_calls.cpp is refused. Run as a test:
#   cmake -DCXX=... -DSOURCE_DIR=... -P check_host_calls.cmake
set(guards -include ${SOURCE_DIR}/src/portability_guard.hpp -include ${SOURCE_DIR}/src/host_call_guard.hpp)
set(compile ${CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Werror ${guards})

execute_process(COMMAND ${compile} ${SOURCE_DIR}/tests/guards/allowed.cpp
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "what the screens may use is refused:\n${errors}")
endif()

execute_process(COMMAND ${compile} -fmax-errors=0 ${SOURCE_DIR}/tests/guards/host_calls.cpp
                RESULT_VARIABLE status ERROR_VARIABLE errors)
set(let_through)
foreach(name fopen time steady_clock getenv rand random_device printf fputs stderr exit)
  if(NOT errors MATCHES "poisoned \"${name}\"")
    list(APPEND let_through ${name})
  endif()
endforeach()
if(let_through)
  message(FATAL_ERROR "host calls let through in the screens: ${let_through}")
endif()
