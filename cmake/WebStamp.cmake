# Writes the service worker with the build's stamp: a digest of the program's files, so the
# stamp changes exactly when the build does.
file(SHA256 "${SITE}/coilrush.wasm" wasm_digest)
file(SHA256 "${SITE}/coilrush.js" js_digest)
string(SHA256 stamp "${wasm_digest}${js_digest}")
string(SUBSTRING "${stamp}" 0 16 stamp)
set(COILRUSH_BUILD_STAMP "${stamp}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
