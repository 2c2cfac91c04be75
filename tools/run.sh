#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  echo "No X display: the game needs an X11 desktop (DISPLAY is not set)." >&2
  exit 1
fi
bash tools/setup.sh
bash tools/build.sh build
exec build/run/OrvakBluffs
