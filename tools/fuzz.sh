#!/bin/sh
# Runs every fuzz target for FUZZ_SECONDS (default 60) with a corpus kept
# under build/fuzz-corpus.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
for target in "$root"/build/fuzz/tests/fuzz/*_fuzz; do
    name=$(basename "$target")
    corpus="$root/build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    echo "fuzz: $name for $seconds s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus"
done
