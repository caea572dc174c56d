#!/bin/sh
# Demonstration step: browser panels on the stand-in terminal. The HTTP stub
# plays the panel server (Halden.settings.ini beside the DLL points PanelHost
# at it) and serves the sample expert's page (mql4/pages/sample.html). The
# program makes the calls of the sample expert (mql4/Experts/HaldenSample.mq4):
# a tab panel with the sample page, its Navigator entry, the price scale and
# Queue 1 on a tick, then everything removed; a second program opens an
# embedded panel in the corner of another chart. The demo shows the requests
# the server saw, the terminal's log and a screenshot taken while the panels
# were up (the page area stays blank: Wine has no HTML engine, so the page's
# script does not run).
# Needs the Windows build and a Wine prefix (run it inside tools/with-wine.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/${TRADER_BUILD:-build}"
work="$out/demo/panel"
shot="$out/demo/panels.png"

echo "== Browser panels: a tab panel and an embedded panel on stand-in charts"
rm -rf "$work"
mkdir -p "$work"
cp "$out/bin/terminal.exe" "$out/bin/Halden.dll" "$work/"
python3 - "$root/mql4/pages/sample.html" "$work/script.json" <<'PY'
import json, sys
page = open(sys.argv[1], encoding="utf-8").read()
json.dump({"routes": [
    {"path": "/CheckHalden.aspx?id=1001", "response": {"body": "1001"}},
    {"path": "/CheckHalden.aspx?id=77", "response": {"body": "77"}},
    {"path": "/Halden.aspx?id=1001", "prefix": True,
     "response": {"body": page, "headers": {"Content-Type": "text/html; charset=utf-8"}}},
    {"path": "/Halden.aspx", "prefix": True, "response": {"body": "<html></html>"}},
]}, open(sys.argv[2], "w"))
PY
. "$root/tools/demo-stub.sh"
start_stub
printf '[Servers]\r\nPanelHost = 127.0.0.1:%s\r\n' "$stub_port" >"$work/Halden.settings.ini"
cat >"$work/programs.txt" <<'PROGRAMS'
# The sample expert's calls (mql4/Experts/HaldenSample.mq4), by name, on its
# own thread: OnInit, one tick, OnDeinit.
program HaldenSample
DisplayBrowser(chart:0, 1001, "Halden sample", 0, 0x4, "EURUSD") -> int
AddToNavigator(chart:0, "Halden|Sample help", 4711, "https://example.com/halden-sample") -> int
sleep 2000
SetProperty(chart:0, "WindowDimensions", "1.10500|1.09500") -> int
SetQueue1(chart:0, "EURUSD 1.10012") -> int
GetQueue2(chart:0) -> narrow
sleep 3000
RemoveFromNavigator(chart:0, 4711) -> int
RemoveBrowser(chart:0) -> int

# Another program: an embedded panel in the corner of the second chart.
program Corner panel
DisplayBrowser2(chart:1, 77, "Corner panel", 0, 0x400, "", 3, 10, 10, 260, 140) -> int
sleep 5000
RemoveBrowser(chart:1) -> int
PROGRAMS
(cd "$work" && exec sh "$root/tools/wine-run.sh" terminal.exe --account 123456 \
    --chart EURUSD,H1 --chart GBPUSD,H4 --scenario programs.txt --log log.txt \
    --stop-file stop --timeout-ms 60000) &
pid=$!
tries=300
while [ $tries -gt 0 ]; do
    grep -q 'SetQueue1' "$work/log.txt" 2>/dev/null && break
    sleep 0.1
    tries=$((tries - 1))
done
sleep 1  # let the windows paint
if command -v import >/dev/null 2>&1; then
    import -window root "$shot" 2>/dev/null || true
else
    xwd -root -silent | /usr/bin/convert xwd:- "$shot" || true
fi
tries=300
while [ $tries -gt 0 ]; do
    grep -q 'scenario done' "$work/log.txt" 2>/dev/null && break
    sleep 0.1
    tries=$((tries - 1))
done
touch "$work/stop"
status=0
wait "$pid" || status=$?
kill "$stub" 2>/dev/null || true
wait "$stub" 2>/dev/null || true

echo "   requests the panel server received:"
python3 - "$work/requests.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    print(f"     {r['method']} {r['target']}")
PY
echo "   the terminal's log (the program's calls and what reached the terminal):"
grep -E 'call|1125|Panel' "$work/log.txt" | awk -F '\t' '{ printf "     %s  %-14s %s\n", $1, $2, $7 }' | tr -d '\r'
echo "   screenshot while the panels were up: $shot, exit code $status"
grep -q 'CheckHalden.aspx?id=1001' "$work/requests.jsonl" &&
    grep -q 'Halden.aspx?id=1001' "$work/requests.jsonl" &&
    grep -q 'CheckHalden.aspx?id=77' "$work/requests.jsonl" &&
    grep -q 'AddToNavigator(.*= 0' "$work/log.txt" &&
    grep -q 'DisplayBrowser(.*= 1' "$work/log.txt" &&
    grep -q 'SetQueue1(.*= 2' "$work/log.txt" && [ "$status" = 0 ]
