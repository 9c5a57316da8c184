#!/usr/bin/env bash
# Installs, builds and starts the desktop program; with no display it starts it under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Wagewright under Xvfb (1280x1024)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${WW_BUILD_DIR:-build}/wagewright" "$@"
fi
exec "${WW_BUILD_DIR:-build}/wagewright" "$@"
