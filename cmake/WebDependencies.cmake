# Dependencies of the browser build (configured with emcmake). SDL2 comes from Debian's own
# source package, compiled for WebAssembly by scripts/web/setup.sh; the JSON and font-rasteriser
# libraries are header-only, so the host's copies serve. Only their own folders are put on the
# include path: the host's /usr/include must never shadow Emscripten's system headers.
set(COILRUSH_WEB_SDL2 "${CMAKE_SOURCE_DIR}/.cache/web-sdl2/install" CACHE PATH
    "SDL2 built for WebAssembly (scripts/web/setup.sh)")
if(NOT EXISTS "${COILRUSH_WEB_SDL2}/lib/libSDL2.a")
  message(FATAL_ERROR "web: no SDL2 for WebAssembly in ${COILRUSH_WEB_SDL2}; run scripts/web/setup.sh")
endif()
add_library(PkgConfig::SDL2 STATIC IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  IMPORTED_LOCATION "${COILRUSH_WEB_SDL2}/lib/libSDL2.a"
  INTERFACE_INCLUDE_DIRECTORIES "${COILRUSH_WEB_SDL2}/include/SDL2")

set(COILRUSH_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's header-only libraries live")
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${web_headers}")
if(NOT EXISTS "${web_headers}/nlohmann")
  file(CREATE_LINK "${COILRUSH_HOST_INCLUDE}/nlohmann" "${web_headers}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${web_headers}")
# Standard headers that Debian's Emscripten lacks (cmake/web-include says why for each).
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-include")
# The compiler warns each coroutine that the pre-standard names it finds there are going away;
# they are exactly what this library has.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-include/web-std-shims.h")
set(STB_INCLUDE_DIR "${COILRUSH_HOST_INCLUDE}/stb")

# Wasm's own exceptions: the preference store catches a damaged file's parse error.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
set(COILRUSH_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(COILRUSH_BUILD_BENCH OFF CACHE BOOL "" FORCE)
