# Sourced by the demo steps: starts the HTTP stub in the background with
# $work/script.json, logging requests to $work/requests.jsonl, and sets
# $stub to its PID and $stub_port to the port it listens on. Extra arguments
# go to the stub (e.g. --port 80). Ends the step when the stub does not come
# up, showing its log.
start_stub() {
    : >"$work/requests.jsonl"
    python3 "$root/tools/httpstub/httpstub.py" --script "$work/script.json" "$@" \
        --port-file "$work/port" --requests-log "$work/requests.jsonl" --max-lifetime 120 \
        >"$work/stub.log" 2>&1 &
    stub=$!
    tries=50
    while [ ! -s "$work/port" ] && [ $tries -gt 0 ]; do sleep 0.1; tries=$((tries - 1)); done
    if [ ! -s "$work/port" ]; then
        echo "   the stub did not start:"
        sed 's/^/     /' "$work/stub.log"
        kill "$stub" 2>/dev/null || true
        exit 1
    fi
    stub_port=$(cat "$work/port")
}
