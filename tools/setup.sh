#!/bin/sh
# Installs what the build and the tests need. Idempotent: does nothing when
# every package is present. As root it installs; otherwise it prints the
# command to run.
set -eu

PACKAGES="wine wine32:i386 wine64 g++-mingw-w64-i686 mingw-w64-tools libwine-dev:i386 \
xvfb xauth googletest clang libclang-rt-14-dev imagemagick x11-apps cmake make python3 \
binutils-mingw-w64-i686 clang-format fonts-wine"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    need_arch=1
else
    need_arch=0
fi

if [ -z "$missing" ] && [ "$need_arch" = 0 ]; then
    exit 0
fi

if [ "$(id -u)" != 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run as root: sudo sh tools/setup.sh" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ "$need_arch" = 1 ]; then
    dpkg --add-architecture i386
fi
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing >/dev/null
echo "setup: installed$missing"
