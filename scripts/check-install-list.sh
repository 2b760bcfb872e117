#!/usr/bin/env bash
# Proves that scripts/install-deps.sh brings in everything the build and the tests use, so that
# a package this machine happens to have can never hide a missing install step again.
# Every CMake package the configure step found, every pkg-config library it linked, and every
# run-time piece the tests load without CMake seeing it (the table below) must belong to a
# Debian package in the dependency closure of the install list, recommends left out as the
# install script leaves them out.
# Usage: check-install-list.sh [CMakeCache.txt]   (default: build/CMakeCache.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${1:-build/CMakeCache.txt}
[ -f "$cache" ] || { echo "check-install-list: no $cache; run the configure step first" >&2; exit 2; }

multiarch=$(gcc -print-multiarch)
# Run-time pieces, one "kind what" a line: file = a path, python = a module the system's
# Python imports (tests call /usr/bin/python3, never a python3 found first on PATH),
# command = a program the tests start.
runtime_pieces=(
  "file /usr/lib/$multiarch/qt6/plugins/platforms/libqoffscreen.so"
  "file /usr/lib/$multiarch/qt6/plugins/platforms/libqxcb.so"
  "file /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
  "file /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"
  "file /usr/bin/python3"
  "python xlrd"
  "python xlwt"
  "command pdftotext"
  "command pdftoppm"
  "command pdfinfo"
  "command clang++"
  "file /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
  "command xvfb-run"
  "command Xvfb"
  "command xauth"
  "command openbox"
  "command xdotool"
  "command wmctrl"
  "command xprop"
  "command xwininfo"
  "command import"
)

closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $(bash scripts/install-deps.sh --list) 2>/dev/null |
  grep -v '^ ' | sed 's/:.*//' | sort -u)
[ -n "$closure" ] || { echo "check-install-list: apt-cache knows none of the packages; run apt-get update" >&2; exit 2; }

# Prints the package that owns a file, trying the path as dpkg may have recorded it on a
# merged-/usr system (/bin/x and /usr/bin/x are the same file).
owner() {
  local f=$1 real
  real=$(readlink -f "$f")
  for p in "$f" "$real" "${real#/usr}" "/usr${real}"; do
    dpkg -S "$p" 2>/dev/null | head -1 | cut -d: -f1 | sed 's/,.*//' && return 0
  done
  return 1
}

missing=()
unowned=()
need() { # need FILE WHAT
  local pkg
  if [ ! -e "$1" ]; then unowned+=("$2 (not installed: $1)"); return; fi
  pkg=$(owner "$1") || { unowned+=("$2 (no package owns $1)"); return; }
  grep -qx "$pkg" <<<"$closure" || missing+=("$pkg (for $2)")
}

# CMake packages: <Name>_DIR entries that hold a package configuration file.
while IFS='=' read -r key dir; do
  name=${key%%_DIR:PATH}
  config=$(ls "$dir"/*Config.cmake "$dir"/*-config.cmake 2>/dev/null | head -1) || true
  [ -n "$config" ] && need "$config" "CMake package $name"
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/usr' "$cache")

# Libraries found through pkg-config.
while IFS='=' read -r key lib; do
  need "$lib" "pkg-config library ${key#pkgcfg_lib_}"
done < <(grep -E '^pkgcfg_lib_[^=]+=/usr' "$cache" | sed 's/:FILEPATH=/=/')

for piece in "${runtime_pieces[@]}"; do
  read -r kind what <<<"$piece"
  case $kind in
    file) need "$what" "$what" ;;
    command) need "$(command -v "$what" || echo "/usr/bin/$what")" "command $what" ;;
    python) need "$(/usr/bin/python3 -c "import $what; print($what.__file__)" 2>/dev/null || echo "python module $what")" "python module $what" ;;
  esac
done

if [ ${#missing[@]} -gt 0 ] || [ ${#unowned[@]} -gt 0 ]; then
  echo "check-install-list: scripts/install-deps.sh does not bring in what the build and the tests use:" >&2
  for m in "${missing[@]}"; do echo "  missing package: $m" >&2; done
  for u in "${unowned[@]}"; do echo "  $u" >&2; done
  exit 1
fi
echo "check-install-list: every package the build and the tests use comes from the install list"
