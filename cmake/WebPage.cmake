# The browser build's output: one folder (site/) holding the page, the program as .js + .wasm,
# the web app manifest, the service worker and the icons, which are drawn at build time. The
# install sheet's screenshots are taken of the built page afterwards (scripts/web/build.sh).
set(COILRUSH_SITE "${CMAKE_BINARY_DIR}/site")
file(MAKE_DIRECTORY "${COILRUSH_SITE}")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The page-side helpers SDL's browser code calls (sound resumed on a gesture, callbacks), named in
# a file: a "$" on the command line does not survive the link step's shell.
set(sdl_js_helpers "${CMAKE_BINARY_DIR}/sdl-js-helpers.json")
file(WRITE "${sdl_js_helpers}" "[\"$autoResumeAudioContext\", \"$dynCall\"]")

set_target_properties(coilrush PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${COILRUSH_SITE}")
target_link_options(coilrush PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,addRunDependency,removeRunDependency
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_js_helpers}")

# The page's own files, copied as they are; the worker gets the build's stamp so a new build
# replaces the cached one.
set(web_src "${CMAKE_SOURCE_DIR}/app/web")
set(site_files)
foreach(name index.html page.js manifest.webmanifest)
  add_custom_command(OUTPUT "${COILRUSH_SITE}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${web_src}/${name}" "${COILRUSH_SITE}/${name}"
    DEPENDS "${web_src}/${name}")
  list(APPEND site_files "${COILRUSH_SITE}/${name}")
endforeach()
# Icons for a launcher that shows them as drawn, and maskable ones it cuts its own shape from.
# The tab's own icon is a small one: it is part of the first load.
add_custom_command(OUTPUT "${COILRUSH_SITE}/icon-48.png"
  COMMAND ${Python3_EXECUTABLE} "${web_src}/make_icon.py" 48 "${COILRUSH_SITE}/icon-48.png"
  DEPENDS "${web_src}/make_icon.py")
list(APPEND site_files "${COILRUSH_SITE}/icon-48.png")
foreach(size 192 512)
  add_custom_command(OUTPUT "${COILRUSH_SITE}/icon-${size}.png"
    COMMAND ${Python3_EXECUTABLE} "${web_src}/make_icon.py" ${size} "${COILRUSH_SITE}/icon-${size}.png"
    DEPENDS "${web_src}/make_icon.py")
  add_custom_command(OUTPUT "${COILRUSH_SITE}/icon-maskable-${size}.png"
    COMMAND ${Python3_EXECUTABLE} "${web_src}/make_icon.py" ${size}
            "${COILRUSH_SITE}/icon-maskable-${size}.png" --maskable
    DEPENDS "${web_src}/make_icon.py")
  list(APPEND site_files "${COILRUSH_SITE}/icon-${size}.png" "${COILRUSH_SITE}/icon-maskable-${size}.png")
endforeach()
# The worker's stamp digests every file it caches, so a change to any of them is a new build.
add_custom_command(OUTPUT "${COILRUSH_SITE}/sw.js"
  COMMAND ${CMAKE_COMMAND} -DSITE=${COILRUSH_SITE} -DTEMPLATE=${web_src}/sw.js
          -P "${CMAKE_SOURCE_DIR}/cmake/WebStamp.cmake"
  DEPENDS coilrush ${site_files} "${web_src}/sw.js" "${CMAKE_SOURCE_DIR}/cmake/WebStamp.cmake")
# Compressed copies beside the text and program files, for the server to send as they are
# (serve.py): gzip always, brotli where its program is installed.
set(packed_names coilrush.wasm coilrush.js index.html page.js manifest.webmanifest sw.js)
set(packed_sources)
set(packed_outputs)
find_program(COILRUSH_BROTLI brotli)
find_program(COILRUSH_ZOPFLI zopfli)
set(packer_args)
if(COILRUSH_ZOPFLI)
  list(APPEND packer_args --zopfli "${COILRUSH_ZOPFLI}")
else()
  message(STATUS "web: no zopfli program; the gzip copies come from gzip's best, a little larger")
endif()
if(COILRUSH_BROTLI)
  list(APPEND packer_args --brotli "${COILRUSH_BROTLI}")
else()
  message(STATUS "web: no brotli program; the page's files get gzip copies only")
endif()
foreach(name ${packed_names})
  list(APPEND packed_sources "${COILRUSH_SITE}/${name}")
  list(APPEND packed_outputs "${COILRUSH_SITE}/${name}.gz")
  if(COILRUSH_BROTLI)
    list(APPEND packed_outputs "${COILRUSH_SITE}/${name}.br")
  endif()
endforeach()
add_custom_command(OUTPUT ${packed_outputs}
  COMMAND ${Python3_EXECUTABLE} "${web_src}/precompress.py" ${packer_args} ${packed_sources}
  DEPENDS coilrush ${site_files} "${COILRUSH_SITE}/sw.js" "${web_src}/precompress.py")
add_custom_target(coilrush_site ALL DEPENDS ${site_files} "${COILRUSH_SITE}/sw.js" ${packed_outputs})

# The Elimination benchmark for the browser (scripts/web/bench.sh), built only when asked for.
set(COILRUSH_WEB_BENCH "${CMAKE_BINARY_DIR}/bench")
add_executable(coilrush_browser_bench EXCLUDE_FROM_ALL bench/web/BrowserBench.cpp bench/ArenaRun.cpp)
target_include_directories(coilrush_browser_bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(coilrush_browser_bench PRIVATE coilrush_game)
set_target_properties(coilrush_browser_bench PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${COILRUSH_WEB_BENCH}")
target_link_options(coilrush_browser_bench PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_js_helpers}")
add_custom_command(TARGET coilrush_browser_bench POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/bench/web/bench.html" "${COILRUSH_WEB_BENCH}/index.html")
