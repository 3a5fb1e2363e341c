#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. To see the program without one, run: xvfb-run ./run.sh" >&2
    exit 2
fi
ensure_packages
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec ./build/quorvantile
