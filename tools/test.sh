#!/usr/bin/env bash
# Sets up and builds the game, then runs every test: unit, widget and end-to-end tests
# under CTest, and the file readers' fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ -x tools/fuzz.sh ] || [ -f tools/fuzz.sh ]; then
  bash tools/fuzz.sh
fi
