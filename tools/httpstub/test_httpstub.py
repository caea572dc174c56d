"""Tests of the HTTP stub: route choice and script checks in process, the
rest against a real stub process on a free port."""

import base64
import http.client
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import httpstub  # noqa: E402

STUB = os.path.join(HERE, "httpstub.py")


def routes_of(*routes):
    return httpstub.parse_script(json.dumps({"routes": list(routes)}))


class RouteChoiceTest(unittest.TestCase):
    ROUTES = [
        {"path": "/a", "response": {"body": "a"}},
        {"path": "/a?x=1", "response": {"body": "a x1"}},
        {"path": "/files/", "prefix": True, "response": {"body": "files"}},
        {"path": "/files/big/", "prefix": True, "response": {"body": "big"}},
        {"path": "/q?k=", "prefix": True, "response": {"body": "q prefix"}},
        {"path": "/post", "method": "POST", "response": {"body": "post"}},
        {"path": "/", "prefix": True, "method": "PUT", "response": {"body": "any put"}},
    ]
    CASES = [
        ("GET", "/a", "a"),
        ("GET", "/a?x=1", "a x1"),         # the route that names the query wins
        ("GET", "/a?x=2", "a"),            # a route without query ignores it
        ("GET", "/ab", None),              # exact routes do not match prefixes
        ("GET", "/files/x.bin", "files"),
        ("GET", "/files/big/x.bin", "big"),  # longest prefix
        ("GET", "/files", None),
        ("GET", "/q?k=abc", "q prefix"),
        ("GET", "/q?j=abc", None),
        ("POST", "/post", "post"),
        ("GET", "/post", None),            # the method is part of the route
        ("PUT", "/a", "a"),                # exact wins over a prefix catch-all
        ("PUT", "/zzz", "any put"),
    ]

    def test_table(self):
        routes = routes_of(*self.ROUTES)
        for method, target, expected in self.CASES:
            with self.subTest(method=method, target=target):
                route = httpstub.choose_route(routes, method, target)
                body = route["answers"][0]["body"] if route else None
                self.assertEqual(body, expected)


class ScriptCheckTest(unittest.TestCase):
    BAD = [
        ("not json", "{"),
        ("not an object", "[]"),
        ("routes not a list", '{"routes": {}}'),
        ("no path", '{"routes": [{"response": {}}]}'),
        ("relative path", '{"routes": [{"path": "a", "response": {}}]}'),
        ("no response", '{"routes": [{"path": "/a"}]}'),
        ("both forms", '{"routes": [{"path": "/a", "response": {}, "responses": [{}]}]}'),
        ("empty sequence", '{"routes": [{"path": "/a", "responses": []}]}'),
        ("two bodies", '{"routes": [{"path": "/a", "response": {"body": "", "body_file": "x"}}]}'),
        ("bad base64", '{"routes": [{"path": "/a", "response": {"body_base64": "@@"}}]}'),
        ("bad status", '{"routes": [{"path": "/a", "response": {"status": "200"}}]}'),
        ("negative delay", '{"routes": [{"path": "/a", "response": {"delay_ms": -1}}]}'),
    ]

    def test_bad_scripts_are_refused(self):
        for name, text in self.BAD:
            with self.subTest(name):
                with self.assertRaises(httpstub.ScriptError):
                    httpstub.parse_script(text)

    def test_empty_script_has_no_routes(self):
        self.assertEqual(httpstub.parse_script(""), [])


class RunningStub:
    """One stub process with its files in a temporary folder."""

    def __init__(self, script, *extra, pass_fds=()):
        self.folder = tempfile.TemporaryDirectory()
        self.script_path = os.path.join(self.folder.name, "script.json")
        self.port_file = os.path.join(self.folder.name, "port")
        self.log_file = os.path.join(self.folder.name, "requests.jsonl")
        self.write_script(script)
        self.process = subprocess.Popen(
            [sys.executable, STUB, "--script", self.script_path, "--port-file", self.port_file,
             "--requests-log", self.log_file, "--max-lifetime", "60", *extra],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, pass_fds=pass_fds)
        # Detached, the stub's stdout goes nowhere; the port file always works.
        self.first_line = self.process.stdout.readline()
        deadline = time.monotonic() + 10
        while not os.path.exists(self.port_file):
            assert time.monotonic() < deadline, "no port file"
            time.sleep(0.01)
        with open(self.port_file, encoding="ascii") as file:
            self.port = int(file.read())

    def write_script(self, script):
        with open(self.script_path, "w", encoding="utf-8") as file:
            json.dump(script, file)

    def request(self, method, target, body=None, headers=None, timeout=10):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            connection.request(method, target, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def recorded(self):
        status, _, body = self.request("GET", "/__stub/requests")
        assert status == 200
        return json.loads(body)

    def wait(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)
        self.process.stdout.close()
        self.folder.cleanup()


class StubProcessTest(unittest.TestCase):
    SCRIPT = {"routes": [
        {"path": "/page.aspx?id=7", "response": {
            "status": 201, "body": "seven \u00e9", "headers": {"X-Answer": "yes"}}},
        {"path": "/binary", "response": {
            "body_base64": base64.b64encode(bytes(range(256))).decode(),
            "headers": [["Content-Type", "application/octet-stream"]]}},
        {"path": "/sequence", "responses": [
            {"status": 503}, {"status": 200, "body": "second"}, {"status": 200, "body": "last"}]},
        {"path": "/slow", "response": {"body": "late", "delay_ms": 300}},
        {"path": "/drop", "response": {"drop": True}},
    ]}

    def setUp(self):
        self.stub = RunningStub(self.SCRIPT)
        self.addCleanup(self.stub.close)

    def test_port_is_the_first_line_of_stdout(self):
        self.assertEqual(int(self.stub.first_line), self.stub.port)

    def test_scripted_answers(self):
        status, headers, body = self.stub.request("GET", "/page.aspx?id=7")
        self.assertEqual((status, headers["X-Answer"], body.decode()), (201, "yes", "seven \u00e9"))
        self.assertEqual(self.stub.request("GET", "/binary")[2], bytes(range(256)))
        self.assertEqual(self.stub.request("GET", "/page.aspx?id=8")[0], 404)
        self.assertEqual(self.stub.request("GET", "/nowhere")[0], 404)

    def test_sequence_repeats_its_last_answer(self):
        answers = [self.stub.request("GET", "/sequence")[:3:2] for _ in range(4)]
        self.assertEqual(answers, [(503, b""), (200, b"second"), (200, b"last"), (200, b"last")])

    def test_delay_holds_the_answer_back(self):
        started = time.monotonic()
        self.assertEqual(self.stub.request("GET", "/slow")[2], b"late")
        self.assertGreaterEqual(time.monotonic() - started, 0.3)

    def test_drop_closes_without_an_answer(self):
        with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
            self.stub.request("GET", "/drop")

    def test_requests_are_recorded_in_order(self):
        self.stub.request("GET", "/page.aspx?id=7", headers={"X-Custom": "one"})
        self.stub.request("POST", "/upload?k=v", body=b"\xff\x00binary",
                          headers={"Content-Type": "application/octet-stream"})
        self.stub.request("POST", "/text", body="caf\u00e9".encode())
        recorded = self.stub.recorded()
        self.assertEqual([r["target"] for r in recorded],
                         ["/page.aspx?id=7", "/upload?k=v", "/text"])
        first, second, third = recorded
        self.assertIn(["X-Custom", "one"], first["headers"])
        self.assertEqual((second["method"], second["path"], second["query"]),
                         ("POST", "/upload", "k=v"))
        self.assertIsNone(second["body"])  # not UTF-8: only the base64 form
        self.assertEqual(base64.b64decode(second["body_base64"]), b"\xff\x00binary")
        self.assertEqual(third["body"], "caf\u00e9")
        with open(self.stub.log_file, encoding="utf-8") as log:
            self.assertEqual([json.loads(line) for line in log], recorded)

    def test_chunked_body_is_recorded_whole(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.stub.port, timeout=10)
        connection.request("POST", "/chunks", body=iter([b"ab", b"cd"]),
                           encode_chunked=True, headers={"Transfer-Encoding": "chunked"})
        connection.getresponse().read()
        connection.close()
        self.assertEqual(self.stub.recorded()[-1]["body"], "abcd")

    def test_script_changes_at_run_time(self):
        new = {"routes": [{"path": "/new", "response": {"body": "new"}}]}
        self.assertEqual(self.stub.request("POST", "/__stub/script", json.dumps(new))[0], 200)
        self.assertEqual(self.stub.request("GET", "/new")[2], b"new")
        self.assertEqual(self.stub.request("GET", "/binary")[0], 404)
        # A broken script is refused and the one in force stays.
        self.assertEqual(self.stub.request("POST", "/__stub/script", "{")[0], 400)
        self.assertEqual(self.stub.request("GET", "/new")[2], b"new")
        # The file is read again on request.
        self.stub.write_script({"routes": [{"path": "/file", "response": {"body": "file"}}]})
        self.assertEqual(self.stub.request("POST", "/__stub/reload")[0], 200)
        self.assertEqual(self.stub.request("GET", "/file")[2], b"file")

    def test_control_requests_are_not_recorded_and_clear_forgets(self):
        self.stub.request("GET", "/one")
        self.stub.request("GET", "/__stub/ping")
        self.assertEqual([r["target"] for r in self.stub.recorded()], ["/one"])
        self.stub.request("POST", "/__stub/clear")
        self.assertEqual(self.stub.recorded(), [])


class StubLifetimeTest(unittest.TestCase):
    def start(self, *extra, **keywords):
        stub = RunningStub({}, *extra, **keywords)
        self.addCleanup(stub.close)
        return stub

    def assert_stopped_cleanly(self, stub):
        self.assertEqual(stub.wait(), 0)
        self.assertFalse(os.path.exists(stub.port_file))

    def test_exit_request(self):
        stub = self.start()
        self.assertEqual(stub.request("POST", "/__stub/exit")[2], b"bye")
        self.assert_stopped_cleanly(stub)

    def test_sigterm(self):
        stub = self.start()
        stub.process.send_signal(signal.SIGTERM)
        self.assert_stopped_cleanly(stub)

    def test_closing_the_lifeline(self):
        stub = self.start("--idle-timeout", "0.2")
        lifeline = socket.create_connection(("127.0.0.1", stub.port), timeout=10)
        lifeline.sendall(b"GET /__stub/lifeline HTTP/1.1\r\nHost: x\r\n\r\n")
        self.assertIn(b"200", lifeline.recv(100))
        time.sleep(0.5)  # an open lifeline outlasts the idle time-out
        self.assertIsNone(stub.process.poll())
        lifeline.close()
        self.assert_stopped_cleanly(stub)

    def test_idle_timeout(self):
        stub = self.start("--idle-timeout", "0.3")
        self.assert_stopped_cleanly(stub)

    def test_detach_releases_inherited_pipes(self):
        # A test runner waits for its pipes to close; a detached stub must not
        # hold them while it serves.
        reader, writer = os.pipe()
        try:
            stub = self.start("--detach", pass_fds=(writer,))
            os.close(writer)
            writer = None
            deadline = time.monotonic() + 10
            os.set_blocking(reader, False)
            while True:
                try:
                    if os.read(reader, 1) == b"":
                        break
                except BlockingIOError:
                    self.assertLess(time.monotonic(), deadline, "pipe still held")
                    time.sleep(0.02)
            self.assertEqual(stub.request("GET", "/__stub/ping")[2], b"ok")
        finally:
            os.close(reader)
            if writer is not None:
                os.close(writer)


if __name__ == "__main__":
    unittest.main()
