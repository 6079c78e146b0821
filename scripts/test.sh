#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: once plain, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the browser build in headless Chromium;
# then, when clang is there, fuzzes the readers of outside input for a bounded time
# (COILRUSH_FUZZ_SECONDS, default 30 s per target).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-test
(cd build-test && ctest --output-on-failure -j"$(nproc)")
scripts/build.sh build-asan -DCOILRUSH_SANITIZE=ON -DCOILRUSH_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
# the browser build, played in headless Chromium
scripts/web/test.sh
if command -v clang++ >/dev/null; then
  scripts/fuzz.sh "${COILRUSH_FUZZ_SECONDS:-30}"
fi
