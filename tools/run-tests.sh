#!/bin/sh
# The whole test run: build everything, then one ctest run over the Wine
# tests, the native sanitizer tests and brief fuzzing.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sh tools/build.sh
start=$(date +%s)
status=0
sh tools/with-wine.sh ctest --test-dir "${TRADER_BUILD:-build}/win" --output-on-failure --timeout 300 "$@" || status=$?
echo "test run: $(( $(date +%s) - start )) s of tests"
exit $status
