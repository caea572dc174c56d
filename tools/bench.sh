#!/bin/sh
# Benchmarks: programs that print figures as ratios against bare Win32 calls
# (or memory growth). They are targets, not tests: only this script runs them.
#   sh tools/bench.sh            build, then run every benchmark
#   TRADER_BUILD=build-x ...     another build root
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sh tools/build.sh
bin="$root/${TRADER_BUILD:-build}/bin"

run() {  # program, arguments...
    name=$1; shift
    echo "== $name"
    sh tools/with-wine.sh timeout 1800 wine "$bin/$name.exe" "$@"
}

# One line per benchmark.
run exchange_bench
run panel_exchange_bench
run install_bench
run copy_list_bench
run symbols_bench
run chart_marker_bench
