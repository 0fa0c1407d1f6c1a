# The program's portable libraries, from the bottom layer up, built alike by the native and the
# browser build. Each links only what is below it (cmake/layers.cmake), so the include of a
# higher layer's header fails to build.

# The platform's portable part: the interface, the frame, the font and the code page, file-name
# rules and rendering. Nothing in it is specific to the host.
file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
verdanis_library(verdanis_platform platform PORTABLE SOURCES ${PLATFORM_SOURCES} ${FONT_CPP})

# The browser platform's keys, tones and picture files: its parts that need no browser, so that
# the tests reach them.
file(GLOB WEB_PART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
list(FILTER WEB_PART_SOURCES EXCLUDE REGEX "/web_[^/]*$")
verdanis_library(verdanis_web_parts platform/web PORTABLE SOURCES ${WEB_PART_SOURCES}
                 LINKS verdanis_platform)

# Console services.
verdanis_library(verdanis_console console PORTABLE NO_HOST LINKS verdanis_platform)

# What every screen stands on: the program-wide state, the image buffers, the picture catalogue,
# the screen helpers, the error box, the clock window, text over pictures.
verdanis_library(verdanis_screen_base screen_base PORTABLE NO_HOST LINKS verdanis_console)

# The activities: the glossary, and the lessons and the roots that open it.
verdanis_library(verdanis_glossary glossary PORTABLE NO_HOST LINKS verdanis_screen_base)
verdanis_library(verdanis_lessons lessons PORTABLE NO_HOST LINKS verdanis_glossary)
verdanis_library(verdanis_roots roots PORTABLE NO_HOST LINKS verdanis_glossary)

# The hub: start-up, opening, title, main menu and quit question, which starts the activities.
verdanis_library(verdanis_hub hub PORTABLE NO_HOST LINKS verdanis_lessons verdanis_roots)
