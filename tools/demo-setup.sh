#!/bin/sh
# Demonstration step: the MetaTrader 4 setup step of an MT4Only package. The
# HTTP stub (tools/httpstub) plays the store's location service, which turns
# the package's location key into a download URL, and the download server,
# which serves the test tree's stand-in setup program (fake_mt4_setup.exe).
# That program is not signed, so the installer must refuse to start it: the
# demo shows the stub's request log, the Err5 message (screenshot and window
# list), that the setup never ran and that the downloaded file is gone.
# Needs the Windows build and a Wine prefix (run it inside tools/with-wine.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/${TRADER_BUILD:-build}"
work="$out/demo/setup"
shot="$out/demo/setup-refused.png"

echo "== Setup step: an MT4Only package downloads the MetaTrader 4 setup, which is refused"
# The installer fetches an http download URL on port 80, whatever port the
# URL names, so the stub has to listen there.
if [ "$(id -u)" != 0 ]; then
    echo "   skipped: the download needs a server on 127.0.0.1:80, which only root may bind"
    exit 0
fi

rm -rf "$work"
mkdir -p "$work/package"
cp "$out/bin/Tarnwick.exe" "$work/package/"
cat >"$work/package/install.ini" <<'INI'
[Info]
Caption=Setup Demo Package
MT4Only=1

[MT4Install]
MT4Location=DemoBroker
INI
printf '[Servers]\r\nStoreHost=127.0.0.1:80\r\nAdvertHost=\r\n' >"$work/package/Tarnwick.settings.ini"
cat >"$work/script.json" <<JSON
{"routes": [
    {"path": "/appstore/GetMT4DownloadLocation.aspx", "method": "POST",
     "response": {"body": "http://127.0.0.1/files/mt4setup.exe"}},
    {"path": "/files/mt4setup.exe",
     "response": {"body_file": "$out/bin/fake_mt4_setup.exe",
                  "headers": {"Content-Type": "application/octet-stream"}}}
]}
JSON

. "$root/tools/demo-stub.sh"
start_stub --port 80  # the store's host is plain http on port 80

# Downloads land in the prefix's temp folder as mt4-*.exe.
setup_files() {
    find "$WINEPREFIX/drive_c" -name 'mt4-*.exe' 2>/dev/null | sort
}
before=$(setup_files)

# The stand-in notes here that it ran; it changes nothing else without
# TRADER_FAKE_SETUP_FOLDER, so the prefix's registry stays as it was.
TRADER_FAKE_SETUP_RAN_MARK=$(winepath -w "$work/ran" 2>/dev/null)
export TRADER_FAKE_SETUP_RAN_MARK
(cd "$work/package" && exec sh "$root/tools/wine-run.sh" Tarnwick.exe) >"$work/run.log" 2>&1 &
run=$!
# The refusal is a system-modal box captioned "Installer error"; wait for it.
tries=300
while [ $tries -gt 0 ]; do
    xwininfo -root -tree 2>/dev/null | grep -q '"Installer error"' && break
    sleep 0.1
    tries=$((tries - 1))
done
sleep 1  # let the box paint
import -window root "$shot" 2>/dev/null || true
echo "   windows on screen while the message is shown:"
xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "[^"]+"' | grep -v '"Default IME"' | sed 's/^ *0x[0-9a-f]* /     /; s/: (.*//' | sort -u
during=$(setup_files)
# Closing the box as its close box would lets the step end on its own path.
WINEPREFIX="$WINEPREFIX" wine taskkill /im Tarnwick.exe >/dev/null 2>&1 || true
status=0
wait "$run" || status=$?
after=$(setup_files)
kill "$stub" 2>/dev/null || true
wait "$stub" 2>/dev/null || true

echo "   requests the stub received:"
python3 - "$work/requests.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    body = r["body"] if r["body"] is not None else "(binary)"
    print(f"     {r['method']} {r['target']}  body: {body[:60]!r}")
PY
echo "   screenshot of the message: $shot"
new_during=$(printf '%s\n' "$during" | grep -vxF "$before" | grep . || true)
new_after=$(printf '%s\n' "$after" | grep -vxF "$before" | grep . || true)
printf '   downloaded file while the message was shown: %s\n' "${new_during:-none}"
printf '   downloaded file after the run: %s\n' "${new_after:-none (deleted)}"
if [ -f "$work/ran" ]; then ran=yes; else ran=no; fi
echo "   setup program started: $ran"
echo "   exit code $status (an ended run exits with 0)"
grep -q 'GetMT4DownloadLocation' "$work/requests.jsonl" &&
    grep -q 'mt4setup.exe' "$work/requests.jsonl" &&
    [ -n "$new_during" ] && [ -z "$new_after" ] && [ "$ran" = no ]
