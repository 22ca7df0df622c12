#!/usr/bin/env bash
# Builds the metadata reader's fuzzer (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, clang-14) in its own build folder, replays the seed corpus and
# then fuzzes for a while. A crash leaves its input under <build>/artifacts: add it to
# tests/qmeta/fuzz/seeds/ with the fix, so that every later run replays it.
#
# Usage: run_fuzz.sh [--build-dir DIR] [--seconds N]
# Exit status 77 (a skip for CTest) when clang-14 is not installed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$root/build/qmeta-fuzz"
seconds=60

while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        *) echo "usage: $0 [--build-dir DIR] [--seconds N]" >&2; exit 2 ;;
    esac
done

if ! command -v clang++-14 >/dev/null 2>&1; then
    echo "qmeta fuzzing skipped: clang++-14 is not installed" \
         "(scripts/setup.sh installs clang-14 and libclang-rt-14-dev)."
    exit 77
fi

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" "${generator[@]}" \
        -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build"

generated="$build/generated"
corpus="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$generated" "$corpus" "$artifacts"
"$build/qmeta_seeds" "$generated"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

echo "== Replaying the seed corpus"
mapfile -d '' seeds < <(find "$here/seeds" "$generated" -type f -print0 | sort -z)
"$build/qmeta_fuzz" -timeout=10 -malloc_limit_mb=256 "${seeds[@]}" 2>&1 | tail -n 3
echo "Replayed ${#seeds[@]} seeds."

if [ "$seconds" -gt 0 ]; then
    echo "== Fuzzing for $seconds seconds"
    # The first folder collects what the run finds; the seeds are read only.
    "$build/qmeta_fuzz" -max_total_time="$seconds" -dict="$here/qmeta.dict" \
        -timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048 -max_len=4096 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$corpus" "$here/seeds" "$generated" 2>&1 | grep -Ev '^#[0-9]+.*(NEW|REDUCE|pulse)' || true
    status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ]; then
        echo "The fuzzer found a failing input (exit $status); see $artifacts." >&2
        exit "$status"
    fi
fi
echo "qmeta fuzzing passed."
