#!/usr/bin/env bash
# Builds Corvane and starts it. Without a display it starts on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Corvane on a virtual X server (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/corvane "$@"
fi
exec build/bin/corvane "$@"
