#!/usr/bin/env bash
# Installs what Quillmark needs to build, run and test on Debian 12.
# With --list it only prints the list (scripts/check-install-list.sh checks it).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl1-mesa-dev
  libgsf-1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2
  python3 python3-xlrd python3-xlwt poppler-utils
  xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
  clang libclang-rt-14-dev
)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
