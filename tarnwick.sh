#!/usr/bin/env bash
# One entry point: install what is missing, build, then run the program or its tests.
#   ./tarnwick.sh run     build and open the program (the default)
#   ./tarnwick.sh test    build and run the whole test suite
#   ./tarnwick.sh asan    build and run the tests under AddressSanitizer + UBSan
#   ./tarnwick.sh bench   build and run the benchmarks
#   ./tarnwick.sh fuzz [RUNS | long SECONDS]   build and run the fuzz targets (fuzz/run.sh)
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev
          qt6-svg-dev libgl-dev libgtest-dev libgmock-dev googletest
          libbenchmark-dev xvfb xauth)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() { # build-dir, extra cmake args...
    local dir=$1; shift
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

run_tests() { # build-dir
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
}

cmd=${1:-run}
[ "$cmd" = fuzz ] && packages+=(clang libclang-rt-14-dev)
install_missing
case "$cmd" in
run)
    build build
    cd build/bin
    exec ./tarnwick
    ;;
test)
    build build
    run_tests build
    ;;
asan)
    build build-asan -DTARNWICK_SANITIZE=ON -DTARNWICK_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan
    ;;
bench)
    build build
    build/bin/tarnwick_bench
    ;;
fuzz)
    shift
    TARNWICK_PACKAGES_READY=1 exec fuzz/run.sh "$@"
    ;;
*)
    echo "usage: $0 [run|test|asan|bench|fuzz]" >&2
    exit 2
    ;;
esac
