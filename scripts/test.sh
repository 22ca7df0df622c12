#!/usr/bin/env bash
# Installs what is missing, builds Tamble and runs the whole test suite through CTest twice:
# first as built, fuzzers included; then in a second build folder (build-sanitize/, or
# TAMBLE_SANITIZE_BUILD_DIR) with AddressSanitizer and UndefinedBehaviorSanitizer, where
# every sanitizer report, leaks included, fails its test; its frame templates are copied from
# the first build rather than drawn again. Arguments go to both CTest runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${TAMBLE_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
echo "== The suite as built"
ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)" "$@"

sanitized="${TAMBLE_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
echo "== The suite under AddressSanitizer and UndefinedBehaviorSanitizer"
TAMBLE_BUILD_DIR="$sanitized" \
    TAMBLE_CMAKE_OPTIONS="-DTAMBLE_SANITIZE=ON -DTAMBLE_BENCHMARKS=OFF -DTAMBLE_TEMPLATES_FROM=$build/program" \
    "$root/scripts/build.sh"
suppressions="$root/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1:suppressions=$suppressions/asan.supp"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The fuzzers ran under the sanitizers in the first pass already.
ctest --test-dir "$sanitized" --label-exclude fuzz --output-on-failure --timeout 1200 \
    -j "$(nproc)" "$@"
