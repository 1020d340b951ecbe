#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UBSan) into build-fuzz and runs
# every one of them, as many at once as there are cores.
#   fuzz/run.sh [RUNS]          each target for RUNS inputs (default 20000: the CI run)
#   fuzz/run.sh long SECONDS    each target for SECONDS seconds
# Seeds come from fuzz/corpus/<target>; the inputs a run adds stay in build-fuzz/corpus/<target>
# for the next run. A failing input is saved as build-fuzz/artifacts/<target>-crash-... (or
# -timeout-, -oom-); replay it with build-fuzz/bin/fuzz_<target> FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

# The packages (clang and its libFuzzer included) are installed by tarnwick.sh's fuzz command.
if [ -z "${TARNWICK_PACKAGES_READY:-}" ]; then
    exec ./tarnwick.sh fuzz "$@"
fi

usage() {
    echo "usage: $0 [RUNS] | $0 long SECONDS" >&2
    exit 2
}

limit=(-runs=20000)
if [ "${1:-}" = long ]; then
    [[ "${2:-}" =~ ^[0-9]+$ ]] || usage
    limit=(-max_total_time="$2")
elif [ $# -gt 0 ]; then
    [[ "$1" =~ ^[0-9]+$ ]] && [ $# -eq 1 ] || usage
    limit=(-runs="$1")
fi

build=$top/build-fuzz
cmake -S "$top" -B "$build" -G Ninja -DTARNWICK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# The targets write every input and rewrite to files: keep that off the disk when we can.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

mkdir -p "$build/artifacts"

# One target: its log and its status line go to artifacts/<target>.log and .status.
run_target() { # exe
    local exe=$1 target=${1##*/fuzz_}
    local work=$build/corpus/$target log=$build/artifacts/$target.log status=ok
    mkdir -p "$work"
    if ! "$exe" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -dict="$top/fuzz/datafiles.dict" -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 "$work" "$top/fuzz/corpus/$target" >"$log" 2>&1; then
        status=FAILED
    fi
    echo "$status" >"$build/artifacts/$target.status"
}

# The targets run side by side, one a core (FUZZ_JOBS to change that).
jobs_max=${FUZZ_JOBS:-$(nproc)}
targets=()
running=0
for exe in "$build"/bin/fuzz_*; do
    target=${exe##*/fuzz_}
    targets+=("$target")
    rm -f "$build/artifacts/$target.status"
    echo "== fuzz_$target ${limit[*]}"
    if [ "$running" -ge "$jobs_max" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$exe" &
    running=$((running + 1))
done
wait

failed=()
summary=()
for target in "${targets[@]}"; do
    log=$build/artifacts/$target.log
    status=$(cat "$build/artifacts/$target.status" 2>/dev/null || echo FAILED)
    if [ "$status" != ok ]; then
        failed+=("$target")
        echo "== fuzz_$target failed:"
        tail -n 60 "$log"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    summary+=("$(printf '%-12s %-7s %10s executions %7s/s' "$target" "$status" "${runs:-?}" "${rate:-?}")")
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]} (inputs and logs in $build/artifacts)" >&2
    exit 1
fi
