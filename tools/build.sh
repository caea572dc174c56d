#!/bin/sh
# Configures and builds the three builds under build/: native (sanitizers),
# fuzz (clang + libFuzzer) and win (mingw, the deliverables and Wine tests).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

configure() {  # dir, extra args...
    dir=$1; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >"$dir.configure.log" 2>&1 ||
            { cat "$dir.configure.log"; exit 1; }
    fi
}

mkdir -p build
configure build/native
cmake --build build/native -j "$jobs"

configure build/fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTRADER_FUZZ=ON
cmake --build build/fuzz -j "$jobs"

configure build/win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DTRADER_NATIVE_BUILD="$root/build/native" -DTRADER_FUZZ_BUILD="$root/build/fuzz"
cmake --build build/win -j "$jobs"
