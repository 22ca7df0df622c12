#!/usr/bin/env bash
# Builds the fuzzers (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# clang-14) in their own build folder, then, for one target, replays its seeds (the ones
# made in code and the committed ones in tests/fuzz/<target>/seeds) and fuzzes for a while.
# A failing input is left under <build>/<target>/artifacts: add it to the target's seeds/
# with the fix, so that every later run replays it.
# --no-sanitizers configures a new build folder without the sanitizers, for hunting hangs:
# AddressSanitizer makes code that allocates much (text layout) many times slower, so an
# input that takes over a second there may take milliseconds in the program.
#
# Usage: run_fuzz.sh [--build-dir DIR] [--build-only | --no-build] [--no-sanitizers]
#                    [--target NAME] [--seconds N] [--timeout S] [--jobs N]
# Exit status 77 (a skip for CTest) when clang-14 is not installed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/fuzz"
target=""
seconds=60
# An input that takes longer than this is a hang. Sanitizers and a busy machine slow the
# fuzzers down several times, so CI allows more than a quiet local run needs.
timeout=5
build_step=yes
run_step=yes
jobs=1
sanitizers=ON

while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build="$2"; shift 2 ;;
        --build-only) run_step=no; shift ;;
        --no-build) build_step=no; shift ;;
        --target) target="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --timeout) timeout="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --no-sanitizers) sanitizers=OFF; shift ;;
        *) sed -n '12,13p' "$0" >&2; exit 2 ;;
    esac
done

if ! command -v clang++-14 >/dev/null 2>&1; then
    echo "Fuzzing skipped: clang++-14 is not installed" \
         "(scripts/setup.sh installs clang-14 and libclang-rt-14-dev)."
    exit 77
fi

if [ "$build_step" = yes ]; then
    generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$build" "${generator[@]}" \
            -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTAMBLE_FUZZ_SANITIZERS="$sanitizers" >/dev/null
    fi
    cmake --build "$build" --parallel "$(nproc)"
fi
[ "$run_step" = yes ] || exit 0

if [ -z "$target" ] || [ ! -d "$here/$target" ]; then
    echo "run_fuzz.sh: name a target folder of $here with --target" >&2
    exit 2
fi
work="$build/$target"
generated="$work/generated"
corpus="$work/corpus"
artifacts="$work/artifacts"
rm -rf "$generated"
mkdir -p "$generated" "$corpus" "$artifacts"
"$build/${target}_seeds" "$generated"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}"
# Every allocation over 256 MiB counts as a failure, as does an input taking over $timeout s.
# libFuzzer's own exit status for a failure is 77, which CTest would take for a skip.
limits=(-timeout="$timeout" -malloc_limit_mb=256 -rss_limit_mb=2048
        -error_exitcode=1 -timeout_exitcode=1)

echo "== $target: replaying the seeds"
mapfile -d '' seeds < <(find "$here/$target/seeds" "$generated" -type f -print0 2>/dev/null | sort -z)
if [ ${#seeds[@]} -gt 0 ]; then
    set +e
    "$build/${target}_fuzz" "${limits[@]}" "${seeds[@]}" > "$work/replay.log" 2>&1
    status=$?
    set -e
    tail -n 3 "$work/replay.log"
    if [ "$status" -ne 0 ]; then
        grep -A 30 -E '^==[0-9]+==ERROR|^SUMMARY|runtime error' "$work/replay.log" | head -n 60 >&2
        echo "A seed of $target fails (exit $status); see $work/replay.log." >&2
        exit "$status"
    fi
fi
echo "Replayed ${#seeds[@]} seeds."

if [ "$seconds" -gt 0 ]; then
    echo "== $target: fuzzing for $seconds seconds"
    dict=()
    [ -f "$here/$target/$target.dict" ] && dict=(-dict="$here/$target/$target.dict")
    fork=()
    [ "$jobs" -gt 1 ] && fork=(-fork="$jobs" -ignore_crashes=0)
    # The first folder collects what the run finds; the seeds are read only.
    folders=("$corpus" "$generated")
    [ -d "$here/$target/seeds" ] && folders+=("$here/$target/seeds")
    set +e
    "$build/${target}_fuzz" -max_total_time="$seconds" "${dict[@]}" "${fork[@]}" \
        "${limits[@]}" -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "${folders[@]}" 2>&1 |
        grep -Ev '^#[0-9]+.*(NEW|REDUCE|pulse)'
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        echo "The $target fuzzer found a failing input (exit $status); see $artifacts." >&2
        exit "$status"
    fi
fi
echo "$target fuzzing passed."
