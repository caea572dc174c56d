#!/bin/sh
# make demo: builds everything, then shows the main jobs under Wine, one step
# after another, and says which steps failed.
#
# A step is a shell function step_<name> below, or a script
# tools/demo-<name>.sh run inside Wine; list its name in STEPS. Steps write
# what they make under $demo ($TRADER_BUILD/demo, default build/demo).
# TRADER_DEMO_STEPS="terminal" runs only the steps named.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
export TRADER_BUILD="${TRADER_BUILD:-build}"
out="$root/$TRADER_BUILD"
demo="$out/demo"

STEPS="${TRADER_DEMO_STEPS:-terminal install installer setup panel}"

if [ "${TRADER_DEMO_INSIDE_WINE:-}" != 1 ]; then
    sh "$root/tools/build.sh"
    TRADER_DEMO_INSIDE_WINE=1 exec sh "$root/tools/with-wine.sh" sh "$0" "$@"
fi

# Polls for a line holding $2 in file $1, for at most $3 seconds.
wait_for_line() {
    tries=$(( $3 * 10 ))
    while [ "$tries" -gt 0 ]; do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
        tries=$(( tries - 1 ))
    done
    return 1
}

# Prints the terminal's log (tab-separated) as aligned columns.
show_log() {
    awk -F '\t' '{ printf "  %s  %-18s %-28s %s\n", $1, $2, $4, $7 }' "$1" | tr -d '\r'
}

screenshot() {  # file
    if command -v import >/dev/null 2>&1; then
        import -window root "$1"
    else
        xwd -root -silent | /usr/bin/convert xwd:- "$1"
    fi
}

# The stand-in terminal loads Halden.dll and runs a program that calls
# GetComputerId, as an expert advisor would; the terminal's log shows the
# call and its result, and a screenshot shows the terminal's windows.
step_terminal() {
    folder="$demo/terminal"
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$out/bin/terminal.exe" "$out/bin/Halden.dll" "$folder/" || return 1
    cat >"$folder/programs.txt" <<'PROGRAMS'
# Called as MQL4 programs call the DLL's exports: by name, on their own thread.
program Demo EA
GetComputerId() -> narrow
PROGRAMS
    echo "== Stand-in terminal: Halden.dll loaded, a program calls GetComputerId"
    (cd "$folder" && exec sh "$root/tools/wine-run.sh" terminal.exe --account 123456 \
        --scenario programs.txt --log log.txt --stop-file stop --timeout-ms 60000) &
    pid=$!
    if ! wait_for_line "$folder/log.txt" "scenario done" 30; then
        echo "the terminal did not run its programs"
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    sleep 1  # let the windows paint
    screenshot "$demo/terminal.png"
    touch "$folder/stop"
    status=0
    wait "$pid" || status=$?
    show_log "$folder/log.txt"
    echo "== Stand-in terminal: screenshot $demo/terminal.png, exit code $status"
    grep -q 'GetComputerId() -> narrow = "' "$folder/log.txt" && [ "$status" = 0 ]
}

mkdir -p "$demo"
failed=""
for step in $STEPS; do
    if command -v "step_$step" >/dev/null 2>&1; then
        "step_$step" || failed="$failed $step"
    else
        sh "$root/tools/demo-$step.sh" || failed="$failed $step"
    fi
    echo
done
if [ -n "$failed" ]; then
    echo "demo: failed steps:$failed"
    exit 1
fi
echo "demo: every step ran ($STEPS)"
