# Writes the service worker with the build's stamp: a digest of every file it caches and of the
# worker itself, so the stamp changes exactly when the build does.
set(digests "")
foreach(name coilrush.wasm coilrush.js index.html page.js manifest.webmanifest icon-48.png icon-192.png icon-512.png
             icon-maskable-192.png icon-maskable-512.png)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${name}:${digest}\n")
endforeach()
file(SHA256 "${TEMPLATE}" digest)
string(APPEND digests "sw.js:${digest}\n")
string(SHA256 stamp "${digests}")
string(SUBSTRING "${stamp}" 0 16 stamp)
set(COILRUSH_BUILD_STAMP "${stamp}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
