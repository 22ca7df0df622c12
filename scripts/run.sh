#!/usr/bin/env bash
# Installs what is missing, builds Tamble and starts it. Arguments go to the program
# (an optional project file to open).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${TAMBLE_BUILD_DIR:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Tamble is built ($build/program/tamble), but there is no display to show its window." >&2
    echo "Run it under a virtual X server instead:" >&2
    echo "    xvfb-run -a -s '-screen 0 1280x1024x24' $root/scripts/run.sh" >&2
    exit 1
fi
exec "$build/program/tamble" "$@"
