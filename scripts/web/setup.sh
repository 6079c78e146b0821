#!/usr/bin/env bash
# Installs what the browser build needs on a Debian machine: the Emscripten compiler, the
# headless browser the tests drive, and SDL2 built for WebAssembly from Debian's own source
# package (the same release the desktop links). The SDL2 build is cached in .cache/web-sdl2 and
# reused; Emscripten's own ports are never used, so nothing but Debian packages is fetched.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# python3-fonttools cuts the embedded font; zopfli and brotli write the compressed copies.
PKGS=(emscripten node-acorn chromium dpkg-dev python3 python3-fonttools zopfli brotli)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# Debian's emcc runs its JavaScript tools with the system's node modules, and ships its
# system libraries prebuilt (a frozen cache): nothing is built or fetched for it here.
export NODE_PATH=/usr/share/nodejs

sdl_prefix="$root/.cache/web-sdl2/install"
if [ -f "$sdl_prefix/lib/libSDL2.a" ]; then
  exit 0
fi

# The desktop's SDL2 release, from Debian's source package through a temporary deb-src list.
sdl_version="$(dpkg-query -W -f='${Version}' libsdl2-dev 2>/dev/null || true)"
[ -n "$sdl_version" ] || { echo "web setup: libsdl2-dev is not installed (run scripts/setup.sh)" >&2; exit 1; }
work="$root/.cache/web-sdl2"
mkdir -p "$work/src"
if ! ls -d "$work"/src/libsdl2-*/ >/dev/null 2>&1; then
  # The deb-src entry copies the address, suites and keyring of the machine's own Debian source,
  # so a mirror or a caching proxy it uses serves the source package too.
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  entry="$(python3 scripts/web/deb_src_list.py "$suite")"
  if [ -n "$entry" ]; then
    list=/etc/apt/sources.list.d/coilrush-web-src.sources
    cleanup() { $SUDO rm -f "$list"; $SUDO apt-get update -qq || true; }
    trap cleanup EXIT
    printf '%s\n' "$entry" | $SUDO tee "$list" >/dev/null
    $SUDO apt-get update -qq
  fi
  (cd "$work/src" && apt-get source -qq "libsdl2=$sdl_version")
  if [ -n "$entry" ]; then
    cleanup
    trap - EXIT
  fi
fi
src="$(ls -d "$work"/src/libsdl2-*/ | head -1)"
echo "web setup: building SDL2 for WebAssembly from $src"
rm -rf "$work/build"  # a half-configured build from an interrupted run would keep its bad answers
emcmake cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$sdl_prefix" >/dev/null
cmake --build "$work/build" -j"${COILRUSH_JOBS:-$(nproc)}" >/dev/null
cmake --install "$work/build" >/dev/null
echo "web setup: SDL2 for WebAssembly in $sdl_prefix"
