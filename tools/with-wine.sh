#!/bin/sh
# Runs a command with the build's Wine prefixes ready, a display, and one
# persistent wineserver per prefix for the length of the command.
#   build/wineprefix    64-bit (WoW64), as a 64-bit Windows user has it
#   build/wineprefix32  32-bit only, for the cases of 32-bit Windows
# Never ~/.wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" sh "$0" "$@"
fi

export WINEDEBUG=-all
out="$root/${TRADER_BUILD:-build}"
prefix64="$out/wineprefix"
prefix32="$out/wineprefix32"

make_prefix() {  # path, arch
    [ -f "$1/system.reg" ] && return 0
    echo "with-wine: creating prefix $1 ($2)"
    rm -rf "$1"
    # No Mono or Gecko install prompts: nobody is there to answer them.
    WINEPREFIX="$1" WINEARCH="$2" WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    # Without a window manager each destroyed top-level window costs about 2 s
    # unless windows are unmanaged.
    WINEPREFIX="$1" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    WINEPREFIX="$1" wineserver -w
    cp /usr/share/wine/fonts/marlett.ttf "$1/drive_c/windows/Fonts/" 2>/dev/null || true
}

mkdir -p "$out"
make_prefix "$prefix64" win64
make_prefix "$prefix32" win32

# Persistent servers, each ended by its own PID when the command ends. What
# they print (lists of the objects left when they are ended with programs
# still running) goes to a log beside the prefix, not between the
# command's last lines.
WINEPREFIX="$prefix64" wineserver -f -p >"$out/wineserver.log" 2>&1 &
server64=$!
WINEPREFIX="$prefix32" wineserver -f -p >"$out/wineserver32.log" 2>&1 &
server32=$!
keeper64=""
keeper32=""
# Wine's own services (winedevice and friends) outlive a server that is only
# killed, so first ask each server to end its clients, then end the server.
finish() {
    WINEPREFIX="$prefix64" wineserver -k 2>/dev/null || true
    WINEPREFIX="$prefix32" wineserver -k 2>/dev/null || true
    kill $server64 $server32 2>/dev/null || true
    wait $server64 $server32 $keeper64 $keeper32 2>/dev/null || true
}
trap finish EXIT INT TERM

# Start Wine's own background services (the desktop's explorer, services,
# rpcss...) outside the command: otherwise they inherit (and hold open) the
# output pipe of the test that starts them. Wine ends them about a second
# after the last program of the prefix ends, so a second's gap between two
# Wine tests would have every later test start them again and ctest wait a
# second for them. One program per prefix that waits (on a pipe nobody
# writes to) until the servers are ended keeps them running for the command.
keeper_pipe="$out/.wine-keeper-pipe"
rm -f "$keeper_pipe"
mkfifo "$keeper_pipe"
exec 3<>"$keeper_pipe"
rm -f "$keeper_pipe"
WINEPREFIX="$prefix64" wine cmd /c "set /p line=" <&3 >/dev/null 2>&1 &
keeper64=$!
WINEPREFIX="$prefix32" wine cmd /c "set /p line=" <&3 >/dev/null 2>&1 &
keeper32=$!
exec 3<&-
WINEPREFIX="$prefix64" wine cmd /c exit >/dev/null 2>&1 </dev/null || true
WINEPREFIX="$prefix32" wine cmd /c exit >/dev/null 2>&1 </dev/null || true

export WINEPREFIX="$prefix64"
"$@"
