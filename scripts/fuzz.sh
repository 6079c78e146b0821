#!/usr/bin/env bash
# Fuzzes the profile reader, the command-line parser and the replay reader for SECONDS each
# (default 60) in their own build tree (build-fuzz), starting from the seeds in tests/fuzz/;
# new inputs the fuzzer finds stay in build-fuzz/corpus-*, crashes in build-fuzz/crash-*.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found (scripts/setup.sh installs it)" >&2; exit 2; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCOILRUSH_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz -j"${COILRUSH_JOBS:-$(nproc)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for target in prefs command-line replay; do
  bin="build-fuzz/fuzz_${target//-/_}"
  corpus="build-fuzz/corpus-$target"
  mkdir -p "$corpus"
  cp -n tests/fuzz/"$target"/* "$corpus"/
  log="build-fuzz/fuzz-$target.log"
  if "$bin" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/ "$corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target: $runs executions in $seconds s, no crash"
  else
    echo "fuzz: $target FAILED, see $log" >&2
    failed=1
  fi
done
exit "$failed"
