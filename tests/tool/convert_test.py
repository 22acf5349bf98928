"""`ckscribe convert` turns logs into other formats."""
import csv
import datetime
import http.server
import io
import json
import os
import pathlib
import re
import subprocess
import tempfile
import threading
import unittest

from made_logs import make_logs
from tool_test import ARGUMENTS, ckscribe, main

FOLDER, EXPECTED = make_logs(ARGUMENTS[0], "--calls", "3000")
NEW, OLD, EVENTS = (FOLDER / name for name in ("new.log", "old.log", "events.jsonl"))
STARTS = EXPECTED["calls"]
ENDS = EXPECTED["calls"] - EXPECTED["unfinished"]


def convert(to, *arguments, **options):
    done = ckscribe("convert", "--to", to, *map(str, arguments), **options)
    assert done.returncode == 0 and done.stderr == "", (done.returncode, done.stderr)
    return done.stdout


class JsonLines(unittest.TestCase):
    def test_events_stay_as_they_are_in_their_order(self):
        self.assertEqual(convert("jsonl", EVENTS), EVENTS.read_text())

    def test_events_of_a_text_log_stand_in_the_order_of_its_records(self):
        new = [(r[1] == "STRT", int(r[0])) for r in re.findall(r"^\d\d:\d\d:\d\d 0*(\d+)-\d+:(STRT|FINI)", NEW.read_text(), re.M)]
        old = [(r[0] == "Start", int(r[1])) for r in re.findall(r"^Command\(\w+, \w+, (\w+)[^)]*\) PID:  (\d+)", OLD.read_text(), re.M)]
        for log, records in ((NEW, new), (OLD, old)):
            with self.subTest(log.name):
                self.assertEqual(len(records), STARTS + ENDS)
                events = [json.loads(line) for line in convert("jsonl", log).splitlines()]
                self.assertEqual([(event["event"] == "start", event["pid"]) for event in events], records)

    def test_log_and_its_own_events_do_not_differ(self):
        for log in (NEW, OLD):
            with self.subTest(log.name), tempfile.TemporaryDirectory() as folder:
                events = pathlib.Path(folder, "events.jsonl")
                events.write_text(convert("jsonl", log))
                for pair in ((log, events), (events, log)):
                    done = ckscribe("diff", *map(str, pair))
                    self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))

    def test_text_log_gives_the_same_events_but_for_what_it_lacks(self):
        def comparable(event, lacking):
            for name in lacking:
                event.pop(name, None)
            for child in event["in"] + event.get("out", []):
                # Text logs show data, and these events do not. A text log has no numbers of
                # mechanisms and attributes.
                for value in (child, child.get("parameter", {}), *child.get("attributes", [])):
                    for key in ("hex", "text", "number", "value" if child["kind"] == "AttributeList" else ""):
                        value.pop(key, None)
                if child["kind"] == "ULong":
                    child.pop("name", None)
                if child["kind"] == "ByteString":
                    child.pop("size")
            return json.dumps(event, sort_keys=True)

        lacking = ("time", "ns", "run", "call")
        expected = sorted(comparable(json.loads(line), lacking + ("tid",)) for line in EVENTS.read_text().splitlines())
        for log in (NEW, OLD):
            with self.subTest(log.name):
                events = [json.loads(line) for line in convert("jsonl", log).splitlines()]
                self.assertEqual({"run", "call", "ns"} & {key for event in events for key in event}, set())
                self.assertEqual(sum(event["event"] == "start" for event in events), STARTS)
                self.assertEqual("tid" in events[0], log == NEW)
                # The reader may confuse the ends of like calls if a log has no threads.
                if log == NEW:
                    self.assertEqual(sorted(comparable(event, lacking + ("tid",)) for event in events), expected)

    def test_time_of_an_event_says_only_what_the_log_says(self):
        self.assertRegex(json.loads(convert("jsonl", NEW).splitlines()[0])["time"], r"^01:00:0\d$")
        self.assertRegex(json.loads(convert("jsonl", OLD).splitlines()[0])["time"], r"^2026-11-21T01:00:0\d$")


class Table(unittest.TestCase):
    def test_table_has_a_head_and_a_row_for_each_call(self):
        rows = list(csv.DictReader(io.StringIO(convert("csv", EVENTS))))
        self.assertEqual(len(rows), EXPECTED["calls"])
        self.assertEqual(list(rows[0]), ["time", "process", "thread", "run", "call", "function", "result", "rv", "ns", "slot",
                                         "session", "object", "user", "mechanism", "in", "out", "file", "line"])
        for name, known in EXPECTED["functions"].items():
            mine = [row for row in rows if row["function"] == name]
            self.assertEqual(len(mine), known["calls"])
            self.assertEqual(sum(int(row["ns"] or 0) for row in mine), known["total_ns"])
            self.assertEqual(sum(row["result"] == "" for row in mine), known["unfinished"])

    def test_cell_that_looks_like_a_formula_is_made_a_text(self):
        log = '10:15:30 00001--03:FINIGenerateRandom CKR_OK1clks {"=HYPERLINK(1,""x"")" }\n'
        event = ('{"event":"end","time":"2026-11-21T12:33:45Z","ns":5,"run":"=1+1","pid":1,"tid":2,"call":1,'
                 '"function":"@SUM(A1)","rv":1,"result":"-2","mechanism":"+3","in":[],"out":[]}\n')
        rows = list(csv.DictReader(io.StringIO(convert("csv", "-", input=log + event))))
        self.assertEqual([row["thread"] for row in rows], ["-3", "2"])
        for field in ("run", "function", "result", "mechanism"):
            self.assertEqual(rows[1][field][0], "'", field)
        for row in rows:
            for field in ("run", "function", "result", "mechanism", "in", "out", "file"):
                self.assertNotIn(row[field][:1] or "x", "=+-@" if row[field] != "-" else "", (field, row[field]))


class Trace(unittest.TestCase):
    def test_trace_has_an_event_for_each_call(self):
        events = json.loads(convert("trace", EVENTS))["traceEvents"]
        self.assertEqual([sum(e["ph"] == phase for e in events) for phase in "XB"], [ENDS, EXPECTED["unfinished"]])
        for name, known in EXPECTED["functions"].items():
            mine = [e for e in events if e["name"] == name]
            self.assertEqual(sum(round(e.get("dur", 0) * 1000) for e in mine), known["total_ns"])
        self.assertEqual({e["pid"] for e in events}, {1000, 1001})

    def test_trace_of_a_text_log_has_its_seconds(self):
        log = "10:15:30 00001-001:STRTFinalize {}\n10:15:32 00001-001:FINIFinalize CKR_OK1clks {}\n"
        done = convert("trace", "--date", "2026-11-21", "-", input=log, environment={"TZ": "UTC"})
        event = json.loads(done)["traceEvents"][0]
        self.assertEqual((event["ts"], event["dur"], event["pid"], event["tid"]), (1795256130e6, 2e6, 1, 1))
        self.assertEqual(event["args"], {"in": "", "result": "CKR_OK", "out": ""})

    def test_empty_log_gives_an_empty_trace(self):
        self.assertEqual(json.loads(convert("trace", "-", input=""))["traceEvents"], [])


class Rows(unittest.TestCase):
    END = ('{"event":"end","time":"2026-11-21T12:33:45.123456789Z","ns":181234,"run":"18a3f1c2d4e5f607-3e63","pid":15971,'
           '"tid":15972,"call":17,"function":"C_Sign","rv":48,"result":"CKR_DEVICE_ERROR","session":1,"object":2,"user":3,'
           '"slot":4,"mechanism":"CKM_\u00e4","mechanism_number":5,"in":[{"kind":"SessionHandle", "value":1}],'
           '"out":[{"kind":"ByteString","size":256,"text":"\\""}]}\n')

    def rows(self, *files, **more):
        done = ckscribe("convert", "--to", "clickhouse", "--host", "web \"1\"", *map(str, files), **more)
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        return [json.loads(line) for line in done.stdout.splitlines()]

    def test_row_of_an_end_has_all_that_the_event_says(self):
        self.assertEqual(self.rows("-", input=self.END), [{
            "host": 'web "1"', "run": "18a3f1c2d4e5f607-3e63", "call": 17, "version": 2, "time": 1795264425123456789,
            "function": "C_Sign", "ns": 181234, "bucket": 1456, "result": "CKR_DEVICE_ERROR", "rv": 48, "pid": 15971, "tid": 15972,
            "slot": 4, "session": 1, "object": 2, "user": 3, "mechanism": "CKM_\u00e4", "mechanism_number": 5,
            "inputs": '[{"kind":"SessionHandle","value":1}]',
            "outputs": '[{"kind":"ByteString","size":256,"text":"\\""}]', "log": "-",
            "position": 1795264425123456789 + 181234}])

    def test_start_without_end_is_a_row_of_version_1_without_result(self):
        start = self.END.replace('"end"', '"start"').replace(',"ns":181234', "").split(',"out"')[0] + "}\n"
        start = start.replace('"rv":48,"result":"CKR_DEVICE_ERROR",', "")
        row = self.rows("-", input=start)[0]
        self.assertEqual((row["version"], row["call"], row["position"]), (1, 17, 1795264425123456789))
        self.assertEqual({"ns", "bucket", "result", "rv", "outputs"} & set(row), set())

    def test_there_is_a_row_for_each_call_and_positions_grow_in_the_order_of_the_log(self):
        rows = self.rows(EVENTS)
        self.assertEqual(len({(row["run"], row["call"]) for row in rows}), len(rows))
        self.assertEqual(len(rows), EXPECTED["calls"])
        self.assertEqual(sum(row["version"] == 1 for row in rows), EXPECTED["unfinished"])
        positions = [row["position"] for row in rows]
        self.assertEqual(positions, sorted(set(positions)))
        ends = [(event["run"], event["call"]) for event in map(json.loads, EVENTS.read_text().splitlines())
                if event["event"] == "end"]
        self.assertEqual([(row["run"], row["call"]) for row in rows][:len(ends)], ends)

    def test_call_keeps_its_run_however_many_runs_there_are(self):
        lines = "".join(self.END.replace("18a3f1c2d4e5f607-3e63", f"18a3f1c2{i:08x}-3e63") for i in range(100_003))
        rows = self.rows("-", input=lines)
        self.assertEqual(len({row["run"] for row in rows}), 100_003)

    def test_log_is_named_by_its_whole_path_without_what_rotation_adds(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "events.jsonl.3")
            path.write_text(self.END)
            self.assertEqual(self.rows("./events.jsonl.3", cwd=folder)[0]["log"], os.path.join(folder, "events.jsonl"))

    def test_name_of_a_log_that_is_no_utf8_is_replaced(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.fsencode(folder) + b"/events-\xff.jsonl"
            pathlib.Path(os.fsdecode(path)).write_text(self.END)
            done = ckscribe("convert", "--to", "clickhouse", "--host", "a", path, text=False)
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            self.assertEqual(json.loads(done.stdout.decode())["log"], f"{folder}/events-\ufffd.jsonl")

    def test_host_is_a_text_of_utf8_without_control_characters(self):
        for host in (b"web\xff", b"web\n1", b"web\x7f"):
            done = ckscribe("convert", "--to", "clickhouse", "--host", host, str(EVENTS))
            self.assertEqual((done.returncode, done.stdout), (2, ""), host)
            self.assertIn("--host is a name: UTF-8 without control characters", done.stderr)

    def test_row_names_objects_and_tokens(self):
        def end(function, inputs, outputs, **fields):
            return json.dumps({"event": "end", "time": "2026-11-21T12:33:45Z", "ns": 1, "run": "r", "pid": 1, "tid": 2,
                               "call": 3, "function": function, "rv": 0, "result": "CKR_OK", **fields, "in": inputs,
                               "out": outputs}) + "\n"

        def template(label):
            return {"kind": "AttributeList",
                    "attributes": [{"type": "CKA_LABEL", "number": 3, "size": 1, "text": label},
                                   {"type": "CKA_ID", "number": 258, "size": 2, "hex": "0a0b"},
                                   {"type": "CKA_CLASS", "number": 0, "size": 8, "value": 3}]}

        def told(*arguments, **fields):
            row = self.rows("-", input=end(*arguments, **fields))[0]
            return row["role"], *(row.get(key) for key in ("objects", "labels", "ids", "classes"))

        handles = [{"kind": "ObjectHandleList", "values": [7, 8]}]
        self.assertEqual(told("C_FindObjectsInit", [template("a")], []),
                         ("begin search", [0], ["a"], ["0a0b"], ["CKO_PRIVATE_KEY"]))
        self.assertEqual(told("C_FindObjects", [], handles), ("search", [7, 8], ["", ""], ["", ""], ["", ""]))
        self.assertEqual(told("C_CreateObject", [template("b")], [{"kind": "ObjectHandle", "value": 9}]),
                         ("make object", [9], ["b"], ["0a0b"], ["CKO_PRIVATE_KEY"]))
        self.assertEqual(told("C_GetAttributeValue", [], [template("c")], object=6),
                         ("read attributes", [6], ["c"], ["0a0b"], ["CKO_PRIVATE_KEY"]))
        for serial in ("0123", "9876543210987654", "00ff"):
            info = [{"kind": "TokenInfo", "label": "hsm one", "serialNumber": serial}]
            row = self.rows("-", input=end("C_GetTokenInfo", [], info, slot=1))[0]
            self.assertEqual((row["role"], row["asks"], row["token"], row["serial"]), ("token info", 1, "hsm one", serial))

    def test_text_log_is_refused_with_a_sentence(self):
        for log in (NEW, OLD):
            done = ckscribe("convert", "--to", "clickhouse", "--host", "a", str(log))
            self.assertEqual((done.returncode, done.stdout), (1, ""))
            self.assertEqual(done.stderr, f"ckscribe: {log}: records of a text log have no run, which tells a call from "
                             "its repeats, and are left out. The key Events makes the library write events "
                             "(docs/events.md).\n")

    def test_option_without_the_one_that_it_needs_is_wrong_use(self):
        for arguments, words in (
                (["clickhouse"], "needs --host"),
                (["csv", "--host", "a"], "--host belongs to --to clickhouse"),
                (["jsonl", "--url", "http://127.0.0.1:1/"], "--url belongs to --to clickhouse"),
                (["clickhouse", "--host", "a", "--state", "s"], "--state needs --url"),
                (["clickhouse", "--host", "a", "--state", "s", "--url", "http://127.0.0.1:1/", "-"], "--state needs files")):
            done = ckscribe("convert", "--to", *arguments, str(EVENTS))
            self.assertEqual(done.returncode, 2, arguments)
            self.assertIn(words, done.stderr)

    def test_message_about_an_unreachable_server_hides_its_password(self):
        for url, words in (("ftp://me:word@host/", "ftp://host/ is no address of a server"),
                           ("http://me:word@127.0.0.1:1/?a=b", "http://127.0.0.1:1/ does not answer: "),
                           ("http://me:a/word@127.0.0.1:1/", "http://127.0.0.1:1/ does not answer: ")):
            done = ckscribe("convert", "--to", "clickhouse", "--host", "a", "--url", url, str(EVENTS))
            self.assertEqual((done.returncode, done.stdout), (1, ""))
            self.assertIn(words, done.stderr)
            self.assertNotIn("word", done.stderr)


class Servers(unittest.TestCase):
    """A server gets these queries. The tests need no engine."""

    def start_server(self, answer):
        """Starts a server that answers what `answer` makes of each query. Returns its address and the bodies of its
        insertions."""
        bodies = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers["Content-Length"])).decode()
                if "INSERT" in self.path:
                    bodies.append(body)
                text = answer(body).encode()
                self.send_response(200)
                self.send_header("Content-Length", str(len(text)))
                self.end_headers()
                self.wfile.write(text)

            def log_message(self, *_):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{server.server_port}/", bodies

    def insert(self, url, file, *more):
        environment = {"no_proxy": "127.0.0.1"}
        return ckscribe("convert", "--to", "clickhouse", "--host", "a", "--url", url, *more, str(file), environment=environment)

    def test_server_that_is_no_clickhouse_is_said_and_gets_no_row(self):
        url, bodies = self.start_server(lambda _: "<p>Welcome.</p>\nLog in.\n")
        sentence = f"ckscribe: {url} is no ClickHouse. It answers: <p>Welcome.</p>\n"
        with tempfile.TemporaryDirectory() as folder:
            state = pathlib.Path(folder, "state")
            for more in ([], ["--state", str(state)]):
                done = self.insert(url, EVENTS, *more)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (1, "", sentence))
            self.assertFalse(state.exists())
        done = ckscribe("report", "--clickhouse", url, environment={"no_proxy": "127.0.0.1"})
        self.assertEqual((done.returncode, done.stdout, done.stderr), (1, "", sentence))
        self.assertEqual(bodies, [])

    def test_no_insertion_has_rows_of_more_than_100_days(self):
        first = datetime.datetime(2026, 1, 1)
        lines = ""
        for call in range(1, 251):
            moment = (first + datetime.timedelta(days=call)).strftime("%Y-%m-%dT23:59:59.999999999Z")
            lines += Rows.END.replace("2026-11-21T12:33:45.123456789Z", moment).replace('"call":17', f'"call":{call}')
        with tempfile.TemporaryDirectory() as folder:
            events = pathlib.Path(folder, "events.jsonl")
            events.write_text(lines)
            for more in ([], ["--state", str(pathlib.Path(folder, "state"))]):
                url, bodies = self.start_server(lambda _: "0\n")
                done = self.insert(url, events, *more)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
                rows = [[json.loads(line) for line in body.splitlines()] for body in bodies]
                self.assertEqual([len({row["time"] // 86_400_000_000_000 for row in piece}) for piece in rows], [100, 100, 50])
                self.assertEqual([row["call"] for piece in rows for row in piece], list(range(1, 251)))


class Use(unittest.TestCase):
    def test_result_that_does_not_fit_on_a_disk_is_said_in_one_line(self):
        for command in (["convert", "--to", "csv"], ["convert", "--to", "jsonl"], ["convert", "--to", "trace"], ["report", "--json"],
                        ["report"], ["show"]):
            with self.subTest(command), open("/dev/full", "w") as full:
                done = ckscribe(*command, str(NEW), capture_output=False, stdout=full, stderr=subprocess.PIPE)
                self.assertEqual((done.returncode, done.stderr),
                                 (1, "ckscribe: Standard output cannot be written: No space left on device.\n"))

    def test_format_that_is_unknown_or_absent_is_wrong_use(self):
        self.assertEqual(ckscribe("convert", "--to", "xml", str(NEW)).returncode, 2)
        self.assertEqual(ckscribe("convert", str(NEW)).returncode, 2)


main()
