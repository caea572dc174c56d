#!/bin/sh
# Configures and builds the three builds under build/: native (sanitizers),
# fuzz (clang + libFuzzer) and win (mingw, the deliverables and Wine tests).
#   sh tools/build.sh [native] [fuzz] [win]    (no name: all three)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# TRADER_BUILD names another build root (default build/), so that several
# checkouts of work can build side by side without sharing outputs.
out=${TRADER_BUILD:-build}
jobs=$(nproc 2>/dev/null || echo 2)
# Compilers of this size want memory more than cores: more jobs than this
# only risk the build being killed.
[ "$jobs" -gt 8 ] && jobs=8
# TRADER_JOBS caps it further, for several builds side by side.
jobs=${TRADER_JOBS:-$jobs}

configure() {  # dir, extra args...
    dir=$1; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >"$dir.configure.log" 2>&1 ||
            { cat "$dir.configure.log"; exit 1; }
    fi
}

builds=${*:-native fuzz win}
for build in $builds; do
    case $build in
        native | fuzz | win) ;;
        *) echo "build.sh: no build named $build (native, fuzz, win)" >&2; exit 2 ;;
    esac
done
wanted() { case " $builds " in *" $1 "*) return 0 ;; esac; return 1; }

mkdir -p "$out"
if wanted native; then
    configure "$out/native"
    cmake --build "$out/native" -j "$jobs"
fi

if wanted fuzz; then
    configure "$out/fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTRADER_FUZZ=ON
    cmake --build "$out/fuzz" -j "$jobs"
fi

if wanted win; then
    configure "$out/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DTRADER_BIN_DIR="$root/$out/bin" \
        -DTRADER_NATIVE_BUILD="$root/$out/native" -DTRADER_FUZZ_BUILD="$root/$out/fuzz"
    cmake --build "$out/win" -j "$jobs"
fi
