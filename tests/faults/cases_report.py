"""Hostile input of the level report: events files that are missing, damaged or not events at
all, and a page that cannot be written. Each case expects a clear message and the documented
exit code, never a crash or a hang."""

import random
from pathlib import Path

LEVELS = str(Path(__file__).resolve().parents[2] / "assets" / "levels")
GOOD = ('{"time":"2027-01-05T00:52:39.275Z","name":"game_started","parameters":{"level_index":0,'
        '"level_id":"2","difficulty_index":0,"lattice_type":"normal"},"user_properties":{},"user_id":"p"}\n')


# Fixed bytes, so every run meets the same garbage; it opens with a byte that is not a line end, so
# the first damaged line is line 1 (a garbage that began with one made that case fail 1 run in 256).
GARBAGE = b"\x80" + random.Random(2027).randbytes(1 << 16)


def events(content):
    def setup(root, data):
        (data / "events.jsonl").write_bytes(content)

    return setup


def check_one_warning(root, data, result):
    assert result.stderr.count("\n") == 1, result.stderr
    assert "\n     0        1        0      1" in result.stdout, result.stdout


CASES = [
    {
        "name": "report on a missing events file",
        "program": "velmo-levels",
        "args": ["report", "--text", "--dir", LEVELS, "{data}/missing.jsonl"],
        "exit": 1,
        "message": r"error: cannot read .*missing\.jsonl: No such file",
        "may_write": [],
    },
    {
        "name": "report on binary garbage and a line of 8 MB",
        "program": "velmo-levels",
        "args": ["report", "--text", "--dir", LEVELS, "{data}/events.jsonl"],
        "setup": events(GARBAGE + b"\n" + GOOD.encode() + b"{" * (8 << 20) + b"\n" + b"\xff\xfe\x00\n"),
        "exit": 0,
        "message": r"warning: skipped \d+ damaged or foreign lines; the first is .*events\.jsonl:1\n",
        "check": check_one_warning,
        "may_write": [],
    },
    {
        "name": "report page into a folder that does not exist",
        "program": "velmo-levels",
        "args": ["report", "--dir", LEVELS, "{data}/events.jsonl", "-o", "{root}/no/such/folder/report.html"],
        "setup": events(GOOD.encode()),
        "exit": 1,
        "message": r"error: cannot write .*report\.html: No such file or directory",
        "may_write": [],
    },
]
