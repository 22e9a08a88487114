#!/usr/bin/env bash
# Sets up and builds the game with warnings as errors, then runs every test: the file
# readers' fuzzers for a bounded time, the unit, widget and end-to-end tests of a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, then every test of the game's own
# build under CTest (last, so that its summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
export ZK_WERROR=ON
bash tools/setup.sh
bash tools/fuzz.sh
bash tools/sanitize.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
