#!/usr/bin/env bash
# Builds the readers of OPTIONS.TXT, HI.SCO and the sounds as libFuzzer targets with clang,
# in their own build folder, and runs them side by side, each for a bounded time of its
# own (ZK_FUZZ_SECONDS, 20 by default), so that another target costs no wall time. Each
# starts from tests/fuzz/seeds/NAME. A crash, a sanitizer report, a hang or a broken round
# trip fails the script; the input that did it is kept in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZK_FUZZ_BUILD:-build-fuzz}
seconds=${ZK_FUZZ_SECONDS:-20}
targets=(options scores wave)  # fuzz_NAME, seeds in tests/fuzz/seeds/NAME

CXX=clang++ cmake -S . -B "$build" -DZK_FUZZ=ON -DZK_WERROR="${ZK_WERROR:-OFF}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${ZK_JOBS:-$(nproc)}" >/dev/null

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
echo "fuzz: ${targets[*]} side by side for ${seconds} s"
for name in "${targets[@]}"; do
  mkdir -p "$work/$name"
  cp tests/fuzz/seeds/"$name"/* "$work/$name"/
  "$build/bin/fuzz_$name" "$work/$name" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
    -artifact_prefix="$build/fuzz_$name-" -print_final_stats=1 >"$work/$name.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz: $name: $(grep -E '^Done' "$work/$name.log" || echo done)"
  else
    cat "$work/$name.log"
    failed+=("$name")
  fi
done
pids=()
if ((${#failed[@]})); then
  echo "fuzz: ${failed[*]} failed; the inputs are in $build/" >&2
  exit 1
fi
