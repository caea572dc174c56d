#!/bin/sh
# Demonstration step: installs the sample package (tests/fixtures/sample-package)
# into a stand-in terminal copy (tests/fixtures/sample-copy) with the install
# engine's command-line entry, and prints what changed. Needs the Windows
# build and a Wine prefix (run it inside tools/with-wine.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/${TRADER_BUILD:-build}"
work="$out/demo/install"

rm -rf "$work"
mkdir -p "$work/package" "$work/copy"
cp -r "$root/tests/fixtures/sample-package/." "$work/package/"
# The engine takes install.ini and the package files from beside the program.
cp "$out/bin/install-into.exe" "$work/package/"
cp -r "$root/tests/fixtures/sample-copy/." "$work/copy/"

copy=$(winepath -w "$work/copy" 2>/dev/null)
echo "== Install engine: sample package into a stand-in copy"
status=0
sh "$root/tools/wine-run.sh" "$work/package/install-into.exe" "$copy" >"$work/report.txt" || status=$?
cat "$work/report.txt"
echo "== Install engine: exit code $status"
# The copy's data folder lies in the prefix's profile; leave none behind, so
# that the next run starts from the same state.
data=$(sed -n 's/^data folder: //p' "$work/report.txt" | tr -d '\r')
case "$data" in
    *MetaQuotes*) rm -rf "$(winepath -u "$data" 2>/dev/null)" ;;
esac
exit $status
