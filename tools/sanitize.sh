#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), in their own build folder, and runs the unit and widget tests and the
# end-to-end tests without a window manager there. Any report fails the run: UBSan stops
# at its first (-fno-sanitize-recover=all), ASan halts on its first error, LeakSanitizer
# checks each normal exit, and the end-to-end tests fail on a report that the program
# writes (tests/e2e/lib.sh, whose lsan.supp holds the one leak that is not ours).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZK_SANITIZE_BUILD:-build-asan}

# -O1 and line tables alone: the reports still name file and line, and the build takes a
# fifth less than with -O2 -g.
CXX=clang++ cmake -S . -B "$build" -DZK_SANITIZE=ON -DZK_BUILD_BENCHMARKS=OFF \
  -DZK_WERROR="${ZK_WERROR:-OFF}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" >/dev/null
cmake --build "$build" -j "${ZK_JOBS:-$(nproc)}" >/dev/null

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
echo "sanitizers: the unit, widget and end-to-end tests built with ASan and UBSan"
# Left out: test_main_play races the game's ticks with its screenshots, a race that the
# slower sanitized program loses on a loaded machine (the name entry's test plays a game
# too); test_main_exit_enter slows the program with strace, under which LeakSanitizer
# cannot run, and takes a minute.
ctest --test-dir "$build" -L '^(unit|gui|e2e)$' -LE openbox -E '^e2e\.test_main_(play|exit_enter)$' \
  -j "$(nproc)" --output-on-failure >"$build/ctest.log" 2>&1 || {
  grep -v -E '^ +Start |  Passed ' "$build/ctest.log"
  echo "sanitizers: a test failed; the output is in $build/ctest.log" >&2
  exit 1
}
grep -E '^[0-9]+% tests passed' "$build/ctest.log"
