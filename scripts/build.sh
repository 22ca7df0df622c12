#!/usr/bin/env bash
# Configures and builds Tamble in build/ (the program folder is build/program).
# TAMBLE_BUILD_DIR names another build folder, TAMBLE_BUILD_TYPE another build type, and
# TAMBLE_CMAKE_OPTIONS (words) more options for a new build folder's configuration.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAMBLE_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
    read -r -a options <<< "${TAMBLE_CMAKE_OPTIONS:-}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TAMBLE_BUILD_TYPE:-RelWithDebInfo}" \
        "${options[@]}"
fi
cmake --build "$build" --parallel "$(nproc)"
