#!/usr/bin/env bash
# Builds the readers of OPTIONS.TXT and HI.SCO as libFuzzer targets with clang, in their
# own build folder, and runs each for a bounded time (ZK_FUZZ_SECONDS, 20 by default).
# A crash, a sanitizer report, a hang or a broken round trip fails the script; the input
# that did it is kept in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZK_FUZZ_BUILD:-build-fuzz}
seconds=${ZK_FUZZ_SECONDS:-20}

CXX=clang++ cmake -S . -B "$build" -DZK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for reader in options scores wave; do
  corpus="$work/$reader"
  mkdir -p "$corpus"
  cp tests/fuzz/seeds/"$reader"/* "$corpus"/
  echo "fuzz: the $reader reader for ${seconds} s"
  if ! "$build/bin/fuzz_$reader" "$corpus" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
      -artifact_prefix="$build/fuzz_$reader-" -print_final_stats=1 >"$work/$reader.log" 2>&1; then
    cat "$work/$reader.log"
    echo "fuzz: the $reader reader failed; the input is in $build/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$work/$reader.log" || true
done
