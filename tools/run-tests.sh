#!/bin/sh
# The whole test run: build, then one ctest run over the Wine tests, the
# native sanitizer tests and brief fuzzing. Extra arguments go to ctest.
#
# A -R filter whose every alternative (split at "|") starts with the same
# build's prefix (native., fuzz. or win., optionally after "^") builds only
# that build; native and fuzz runs then use their own build's ctest and no
# Wine. Any other filter, or none, builds and runs all three.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${TRADER_BUILD:-build}

regex=""
previous=""
for arg in "$@"; do
    case $previous in -R | --tests-regex) regex=$arg ;; esac
    previous=$arg
done

only=""
if [ -n "$regex" ]; then
    set -f  # the alternatives are patterns, not file names
    saved_ifs=$IFS
    IFS='|'
    for alternative in $regex; do
        case ${alternative#^} in
            native.* | 'native\.'*) build=native ;;
            fuzz.* | 'fuzz\.'*) build=fuzz ;;
            win.* | 'win\.'*) build=win ;;
            *) build=all ;;
        esac
        if [ -z "$only" ]; then
            only=$build
        elif [ "$only" != "$build" ]; then
            only=all
        fi
    done
    IFS=$saved_ifs
    set +f
fi
[ "$only" = all ] && only=""

# Wine tests share one wineserver, prefix and display, so they hold the
# resource lock "wine" and run one at a time; native and fuzz tests run
# beside them and beside each other.
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
jobs=${TRADER_TEST_JOBS:-$jobs}

sh tools/build.sh $only
start=$(date +%s)
status=0
case $only in
    native | fuzz)
        ctest --test-dir "$out/$only" --output-on-failure --timeout 300 -j "$jobs" "$@" || status=$?
        ;;
    *)
        sh tools/with-wine.sh ctest --test-dir "$out/win" --output-on-failure --timeout 300 \
            -j "$jobs" "$@" || status=$?
        ;;
esac
echo "test run: $(( $(date +%s) - start )) s of tests"
exit $status
