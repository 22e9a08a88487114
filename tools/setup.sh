#!/usr/bin/env bash
# Installs whatever Debian 12 packages the build, the game and the tests need, then
# configures and builds into ./build. Run as root on a fresh machine; a second run only
# builds.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev libgl1-mesa-dev
  fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils x11-xserver-utils openbox libx11-dev libxfixes-dev strace
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ZK_WERROR=ON (CI) makes any warning an error; ZK_JOBS limits the parallel build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZK_WERROR="${ZK_WERROR:-OFF}"
cmake --build build -j "${ZK_JOBS:-$(nproc)}"
