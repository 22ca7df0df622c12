#!/usr/bin/env bash
# Times the rendering of the installation data (frame templates, interface images, icons):
# one template of each paper on its own, then everything from scratch as the build does it.
#   bench/resources/render_installdata.sh [BUILD_DIR] [JOBS]
# BUILD_DIR defaults to build/, JOBS to 2 (the CI machine's cores). The rendered files in
# BUILD_DIR/program/Resources are deleted and made again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
jobs="${2:-2}"

cmake --build "$build" --target tb_framegen tb_svgrender > /dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

seconds() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { print b - a }'; }

for paper in 18 28; do
    t0=$(seconds)
    "$build/tools/tb_framegen" --paper "$paper" \
        --design "$root/resources/templates/ball/wreath.json" --output "$scratch/t$paper.png"
    t1=$(seconds)
    printf 'one template, paper %s: %.2f s (%s)\n' "$paper" "$(elapsed "$t0" "$t1")" \
        "$(du -h "$scratch/t$paper.png" | cut -f1)"
done

rm -rf "$build/program/Resources"
t0=$(seconds)
cmake --build "$build" --target tamble_installdata -j "$jobs" > /dev/null
t1=$(seconds)
count=$(find "$build/program/Resources" -type f | wc -l)
printf 'all installation data (%s files) with %s jobs: %.1f s\n' "$count" "$jobs" \
    "$(elapsed "$t0" "$t1")"
