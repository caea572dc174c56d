#!/bin/sh
# Runs a Windows program of the build under Wine with the build's own prefix.
# The test driver creates the prefix and keeps a wineserver alive; this only
# points at it. TRADER_WINEPREFIX picks another prefix (the 32-bit one).
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${TRADER_WINEPREFIX:-${WINEPREFIX:-$here/build/wineprefix}}"
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
