#!/usr/bin/env bash
# Sets up and builds the game, then runs every test: the file readers' fuzzers for a
# bounded time, then the unit, widget and end-to-end tests under CTest (last, so that its
# summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/fuzz.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
