#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its asset tools need.
# Safe to run again: only what is missing is installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libfltk1.3-dev libjpeg-dev libfontconfig-dev libgtest-dev
  # tests: a virtual X server, a window manager and tools that act as a player
  xvfb xauth openbox wmctrl xdotool xclip x11-utils fonts-dejavu-core
  # the instructions document and its check
  groff poppler-utils
  # the leak check of a whole playthrough
  valgrind
  # the picture loader's fuzzer (tools/fuzz.sh)
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
