#!/bin/sh
# Demonstration step: the installer program itself. It shows its
# copy-selection dialog for the sample package (a screenshot is taken, then
# the run is ended), then installs the sample package (tests/fixtures/
# sample-package) into a stand-in copy named on its command line, while a
# stand-in terminal runs from another copy and logs the Navigator refresh
# the installer asks every running terminal for. Needs the Windows build and
# a Wine prefix (run it inside tools/with-wine.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/${TRADER_BUILD:-build}"
work="$out/demo/installer"

rm -rf "$work"
mkdir -p "$work/package" "$work/copy" "$work/running"
cp -r "$root/tests/fixtures/sample-package/." "$work/package/"
cp "$out/bin/Tarnwick.exe" "$work/package/"
cp "$root/tests/fixtures/app/terminal.ico" "$work/package/"
# A copy is recognised by its help file.
cp -r "$root/tests/fixtures/sample-copy/." "$work/copy/"
echo help >"$work/copy/terminal.chm"
echo help >"$work/running/terminal.chm"
mkdir -p "$work/running/config"
cp "$out/bin/terminal.exe" "$work/running/"

copy=$(winepath -w "$work/copy" 2>/dev/null)
running=$(winepath -w "$work/running" 2>/dev/null)

(cd "$work/running" && exec sh "$root/tools/wine-run.sh" terminal.exe --account 123456 \
    --no-files --position 900,0,360,240 --log log.txt --stop-file stop --timeout-ms 120000) &
terminal=$!
tries=100
while [ ! -s "$work/running/log.txt" ] && [ $tries -gt 0 ]; do sleep 0.1; tries=$((tries - 1)); done

echo "== Installer: the copy-selection dialog lists the running stand-in terminal"
(cd "$work/package" && exec sh "$root/tools/wine-run.sh" Tarnwick.exe) &
dialog=$!
sleep 4
import -window root "$out/demo/installer-dialog.png" 2>/dev/null || true
kill "$dialog" 2>/dev/null || true
wait "$dialog" 2>/dev/null || true
echo "   screenshot $out/demo/installer-dialog.png"

printf '%s\n' "== Installer: sample package into $copy (its result message is silenced for the demo)"
printf '\r\n[Text]\r\nSuccess=\r\n' >>"$work/package/install.ini"
status=0
(cd "$work/package" && sh "$root/tools/wine-run.sh" Tarnwick.exe "$copy") || status=$?
echo "   exit code $status"
echo "   files in the copy:"
(cd "$work/copy" && find . -type f | sort | sed 's/^/     /')
echo "   config/terminal.ini:"
tr -d '\r' <"$work/copy/config/terminal.ini" | sed 's/^/     /'

touch "$work/running/stop"
wait "$terminal" 2>/dev/null || true
printf '%s\n' "   the running terminal in $running received:"
awk -F '\t' '$4 == "MetaTrader4_Internal_Message" { printf "     %s wParam=%s lParam=%s: %s\n", $4, $5, $6, $7 }' \
    "$work/running/log.txt" | tr -d '\r'
grep -q "navigator refreshed" "$work/running/log.txt" &&
    [ -f "$work/copy/MQL4/Experts/SampleExpert.ex4" ] && [ "$status" = 0 ]
