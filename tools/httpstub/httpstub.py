#!/usr/bin/env python3
"""Scripted HTTP server on 127.0.0.1 that stands in for outside web services.

Each request is answered from a script (JSON) and recorded, so that tests can
serve the pages a program fetches and then check what it sent.

Script:
    {"routes": [
        {"path": "/check.aspx?id=7", "response": {"status": 200, "body": "1"}},
        {"path": "/files/", "prefix": true,
         "response": {"body_file": "/tmp/setup.exe", "headers": {"Content-Type": "x/y"}}},
        {"path": "/flaky", "method": "POST",
         "responses": [{"status": 503}, {"status": 200, "body": "ok", "delay_ms": 50}]}
    ]}

A route's path with a "?" is compared with the whole request target, one
without it with the target's path alone. Exact routes win over prefix routes
and a route with a query over one without; among prefix routes the longest
wins. A route may name a method. "responses" answers repeated requests in
turn and keeps repeating the last one. A response has "status" (200),
"headers" (object or list of pairs), one of "body" (text, sent as UTF-8),
"body_base64" or "body_file", "delay_ms", and "drop": true to close the
connection without an answer. Anything unmatched gets 404.

Control paths (never recorded):
    GET  /__stub/ping        "ok"
    POST /__stub/script      replace the script with the request's JSON body
    POST /__stub/reload      read the script file again
    GET  /__stub/requests    recorded requests, a JSON array
    POST /__stub/clear       forget the recorded requests
    POST /__stub/exit        answer, then stop
    GET  /__stub/lifeline    held open by the test; the stub stops when the
                             connection closes, so a dead test leaves no stub

A recorded request is {"seq", "method", "target", "path", "query",
"headers": [[name, value], ...], "body" (text, or null when not UTF-8),
"body_base64"}. With --requests-log each one is also appended as a JSON line.

The port goes on the first line of stdout and, with --port-file, into that
file (written whole, then renamed into place; removed again on exit).
"""

import argparse
import base64
import http.server
import json
import os
import signal
import socket
import sys
import threading
import time
import urllib.parse

CONTROL_PREFIX = "/__stub/"


class ScriptError(ValueError):
    pass


def _check_response(response, where):
    if not isinstance(response, dict):
        raise ScriptError(f"{where}: a response must be an object")
    bodies = [key for key in ("body", "body_base64", "body_file") if key in response]
    if len(bodies) > 1:
        raise ScriptError(f"{where}: only one of {', '.join(bodies)} may be given")
    status = response.get("status", 200)
    if not isinstance(status, int) or not 100 <= status <= 999:
        raise ScriptError(f"{where}: bad status {status!r}")
    if "body_base64" in response:
        try:
            base64.b64decode(response["body_base64"], validate=True)
        except (ValueError, TypeError) as error:
            raise ScriptError(f"{where}: body_base64: {error}") from None
    headers = response.get("headers", {})
    if not isinstance(headers, (dict, list)):
        raise ScriptError(f"{where}: headers must be an object or a list of pairs")
    delay = response.get("delay_ms", 0)
    if not isinstance(delay, (int, float)) or delay < 0:
        raise ScriptError(f"{where}: bad delay_ms {delay!r}")


def parse_script(text):
    """Checks a script and returns its routes; raises ScriptError."""
    try:
        script = json.loads(text) if text.strip() else {}
    except json.JSONDecodeError as error:
        raise ScriptError(f"not JSON: {error}") from None
    if not isinstance(script, dict):
        raise ScriptError("the script must be an object")
    routes = script.get("routes", [])
    if not isinstance(routes, list):
        raise ScriptError("routes must be a list")
    checked = []
    for index, route in enumerate(routes):
        where = f"route {index}"
        if not isinstance(route, dict) or not isinstance(route.get("path"), str):
            raise ScriptError(f"{where}: needs a path")
        if not route["path"].startswith("/"):
            raise ScriptError(f"{where}: the path must start with /")
        if ("response" in route) == ("responses" in route):
            raise ScriptError(f"{where}: give either response or responses")
        answers = route.get("responses", [route.get("response")])
        if not isinstance(answers, list) or not answers:
            raise ScriptError(f"{where}: responses must be a non-empty list")
        for number, answer in enumerate(answers):
            _check_response(answer, f"{where}, response {number}")
        checked.append({
            "path": route["path"],
            "method": route.get("method"),
            "prefix": bool(route.get("prefix", False)),
            "answers": answers,
            "served": 0,
        })
    return checked


def choose_route(routes, method, target):
    """The route that answers method and target, or None."""
    path = target.split("?", 1)[0]

    def subject(route):
        return target if "?" in route["path"] else path

    candidates = [r for r in routes if r["method"] is None or r["method"].upper() == method]
    exact = [r for r in candidates if r["path"] == subject(r)]
    if exact:
        # A route that names the query is more specific than one that does not.
        return max(exact, key=lambda r: "?" in r["path"])
    prefixed = [r for r in candidates if r["prefix"] and subject(r).startswith(r["path"])]
    if prefixed:
        return max(prefixed, key=lambda r: len(r["path"]))
    return None


def response_body(response):
    if "body" in response:
        return str(response["body"]).encode("utf-8")
    if "body_base64" in response:
        return base64.b64decode(response["body_base64"])
    if "body_file" in response:
        with open(response["body_file"], "rb") as file:
            return file.read()
    return b""


def header_pairs(headers):
    if isinstance(headers, dict):
        return list(headers.items())
    return [(str(name), str(value)) for name, value in headers]


class StubState:
    def __init__(self, script_path, requests_log):
        self.lock = threading.Lock()
        self.script_path = script_path
        self.routes = []
        self.requests = []
        self.requests_log = requests_log
        self.last_activity = time.monotonic()
        self.lifelines_open = 0  # a test holding one is alive, however quiet
        if script_path:
            self.load_file()

    def load_file(self):
        with open(self.script_path, encoding="utf-8") as file:
            self.set_script(file.read())

    def set_script(self, text):
        routes = parse_script(text)
        with self.lock:
            self.routes = routes

    def next_answer(self, method, target):
        with self.lock:
            route = choose_route(self.routes, method, target)
            if route is None:
                return None
            answers = route["answers"]
            answer = answers[min(route["served"], len(answers) - 1)]
            route["served"] += 1
            return answer

    def record(self, method, target, headers, body):
        path, _, query = target.partition("?")
        try:
            text = body.decode("utf-8")
        except UnicodeDecodeError:
            text = None
        with self.lock:
            entry = {
                "seq": len(self.requests),
                "method": method,
                "target": target,
                "path": path,
                "query": query,
                "headers": [[name, value] for name, value in headers],
                "body": text,
                "body_base64": base64.b64encode(body).decode("ascii"),
            }
            self.requests.append(entry)
            if self.requests_log:
                with open(self.requests_log, "a", encoding="utf-8") as log:
                    log.write(json.dumps(entry) + "\n")


class StubHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "httpstub"

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        sys.stderr.write("httpstub: %s %s\n" % (self.address_string(), format % args))

    def _read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            chunks = []
            while True:
                size = int(self.rfile.readline().split(b";", 1)[0].strip() or b"0", 16)
                if size == 0:
                    while self.rfile.readline().strip():
                        pass
                    return b"".join(chunks)
                chunks.append(self.rfile.read(size))
                self.rfile.readline()
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def _send(self, status, body=b"", headers=()):
        self.send_response(status)
        names = {name.lower() for name, _ in headers}
        for name, value in headers:
            self.send_header(name, value)
        if "content-type" not in names and body:
            self.send_header("Content-Type", "text/plain; charset=utf-8")
        if "content-length" not in names:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def _handle(self):
        state = self.server.state
        state.last_activity = time.monotonic()
        body = self._read_body()
        target = self.path
        if target.startswith(CONTROL_PREFIX):
            self._control(target[len(CONTROL_PREFIX):].split("?", 1)[0], body)
            return
        state.record(self.command, target, list(self.headers.items()), body)
        answer = state.next_answer(self.command, target)
        if answer is None:
            self._send(404, b"no route\n")
            return
        delay = answer.get("delay_ms", 0)
        if delay:
            time.sleep(delay / 1000.0)
        if answer.get("drop"):
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        try:
            payload = response_body(answer)
        except OSError as error:
            self._send(500, f"body_file: {error}\n".encode())
            return
        self._send(answer.get("status", 200), payload, header_pairs(answer.get("headers", {})))

    def _control(self, command, body):
        state = self.server.state
        if command == "ping":
            self._send(200, b"ok")
        elif command == "script" and self.command == "POST":
            try:
                state.set_script(body.decode("utf-8"))
            except (ScriptError, UnicodeDecodeError) as error:
                self._send(400, f"{error}\n".encode())
                return
            self._send(200, b"ok")
        elif command == "reload" and self.command == "POST":
            if not state.script_path:
                self._send(400, b"no script file\n")
                return
            try:
                state.load_file()
            except (OSError, ScriptError) as error:
                self._send(400, f"{error}\n".encode())
                return
            self._send(200, b"ok")
        elif command == "requests" and self.command == "GET":
            with state.lock:
                text = json.dumps(state.requests)
            self._send(200, text.encode("utf-8"), [("Content-Type", "application/json")])
        elif command == "clear" and self.command == "POST":
            with state.lock:
                state.requests.clear()
            self._send(200, b"ok")
        elif command == "exit" and self.command == "POST":
            self.close_connection = True
            self._send(200, b"bye", [("Connection", "close")])
            self.server.request_stop("exit requested")
        elif command == "lifeline" and self.command == "GET":
            self._hold_lifeline()
        else:
            self._send(404, b"unknown control request\n")

    def _hold_lifeline(self):
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        self.wfile.flush()
        state = self.server.state
        with state.lock:
            state.lifelines_open += 1
        try:
            while self.connection.recv(4096):
                pass
        except OSError:
            pass
        self.server.request_stop("lifeline closed")

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = do_PATCH = do_OPTIONS = _handle


class StubServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = False

    def __init__(self, port, state):
        super().__init__(("127.0.0.1", port), StubHandler)
        self.state = state
        self.stopped = threading.Event()
        self.stop_reason = ""

    def request_stop(self, reason):
        if not self.stopped.is_set():
            self.stop_reason = reason
            self.stopped.set()


def write_port_file(path, port):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="ascii") as file:
        file.write(f"{port}\n")
    os.replace(temporary, path)


def detach_from_parent_fds(log_path):
    """A stub started from a test must not keep the test runner's pipes open."""
    null = os.open(os.devnull, os.O_RDWR)
    out = os.open(log_path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644) if log_path else null
    os.dup2(null, 0)
    os.dup2(out, 1)
    os.dup2(out, 2)
    os.closerange(3, os.sysconf("SC_OPEN_MAX") if hasattr(os, "sysconf") else 1024)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Scripted HTTP stub on 127.0.0.1")
    parser.add_argument("--script", help="JSON script file")
    parser.add_argument("--port", type=int, default=0, help="port to bind (default: any free)")
    parser.add_argument("--port-file", help="file that receives the port")
    parser.add_argument("--requests-log", help="file that receives each request as a JSON line")
    parser.add_argument("--detach", action="store_true",
                        help="close inherited files; stdout and stderr go to --log")
    parser.add_argument("--log", help="with --detach: where stdout and stderr go")
    parser.add_argument("--idle-timeout", type=float, default=0,
                        help="stop after this many seconds without a request (0: never)")
    parser.add_argument("--max-lifetime", type=float, default=0,
                        help="stop after this many seconds in any case (0: never)")
    args = parser.parse_args(argv)

    if args.detach:
        detach_from_parent_fds(args.log)
        sys.stdout = open(1, "w", encoding="utf-8", closefd=False)
        sys.stderr = open(2, "w", encoding="utf-8", closefd=False)

    try:
        state = StubState(args.script, args.requests_log)
    except (OSError, ScriptError) as error:
        print(f"httpstub: script: {error}", file=sys.stderr)
        return 2
    server = StubServer(args.port, state)
    port = server.server_address[1]
    print(port, flush=True)

    for signum in (signal.SIGTERM, signal.SIGINT):
        signal.signal(signum, lambda *_: server.request_stop("signal"))

    serving = threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05},
                               daemon=True)
    serving.start()
    if args.port_file:
        write_port_file(args.port_file, port)

    started = time.monotonic()
    while not server.stopped.wait(0.1):
        now = time.monotonic()
        quiet = now - state.last_activity > args.idle_timeout
        if args.idle_timeout and quiet and not state.lifelines_open:
            server.request_stop("idle")
        if args.max_lifetime and now - started > args.max_lifetime:
            server.request_stop("lifetime")

    server.shutdown()
    server.server_close()
    print(f"httpstub: stopped ({server.stop_reason})", file=sys.stderr, flush=True)
    if args.port_file:
        try:
            os.remove(args.port_file)
        except OSError:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
