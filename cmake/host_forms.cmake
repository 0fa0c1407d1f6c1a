# Where a host call differs between systems, its Windows form sits beside the other one:
# NAME_windows.cpp takes the place of NAME.cpp in a Windows build, and a NAME_windows.cpp
# without a twin is built for Windows only.
function(keep_host_forms sources_var)
  set(kept)
  foreach(source ${${sources_var}})
    if(source MATCHES "_windows\\.cpp$")
      if(WIN32)
        list(APPEND kept ${source})
      endif()
    else()
      string(REGEX REPLACE "\\.cpp$" "_windows.cpp" windows_form "${source}")
      if(NOT (WIN32 AND EXISTS "${windows_form}"))
        list(APPEND kept ${source})
      endif()
    endif()
  endforeach()
  set(${sources_var} ${kept} PARENT_SCOPE)
endfunction()
