"""Fault cases of the statistics kept in the saved game: entries that cannot be read are left out
of the listing and the rest is shown, and listing a folder where nothing was played makes nothing."""

import json
import os
import sqlite3

STORE = "settings.sqlite3"


def _stored(entries):
    """A saved game holding the statistics entries `entries` (key: int or text), consent given."""
    def setup(root, data):
        db = sqlite3.connect(str(data / STORE), isolation_level=None)
        db.execute("PRAGMA journal_mode = WAL")
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
        db.execute("PRAGMA user_version = 1")
        db.execute("INSERT INTO settings VALUES ('GdprState', 0, 1)")
        for key, value in entries.items():
            if isinstance(value, int):
                db.execute("INSERT INTO settings VALUES (?, 0, ?)", (key, value))
            else:
                db.execute("INSERT INTO settings VALUES (?, 2, ?)", (key, value.encode()))
        db.close()
    return setup


DAMAGED = {"stats/levels": 12, "stats/hints": "many", "stats/sizes": "3x3,,9x11",
           "stats/times/3x3": "1500,abc,-4,2500", "stats/times/9x11": "", "stats/lastDay": "yesterday"}


def _printed(expected):
    def check(root, data, result):
        assert result.stdout == expected, "printed %r" % result.stdout
    return check


def _json_kept(root, data, result):
    stats = json.loads(result.stdout)
    assert stats["levelsCompleted"] == 12 and stats["hintsUsed"] == 0, stats
    assert stats["boardSizes"] == {"3x3": {"levels": 2, "bestMs": 1500, "medianMs": 2000}}, stats


NOBODY = 65534


def _store_as(kind):
    """Setup: in place of the saved game, `kind`: something a listing cannot read."""
    def setup(root, data):
        store = data / STORE
        if kind in ("random bytes", "bad magic", "another schema", "unreadable"):
            _stored({"stats/levels": 12})(root, data)
        if kind == "random bytes":
            store.write_bytes(os.urandom(4096))
        elif kind == "bad magic":
            with open(store, "r+b") as f:
                f.write(b"not a database!\0")
        elif kind == "another schema":
            db = sqlite3.connect(str(store), isolation_level=None)
            db.execute("PRAGMA user_version = 7")
            db.close()
        elif kind == "unreadable":
            os.chmod(root, 0o755)
            os.chmod(store, 0o000)
        elif kind == "a folder":
            store.mkdir()
        elif kind == "a symbolic link":
            _stored({"stats/levels": 12})(root, root)
            store.symlink_to(root / STORE)
        elif kind == "a FIFO":
            os.mkfifo(store)
    return setup


def _as_nobody():
    os.setgid(NOBODY)
    os.setuid(NOBODY)


def _unread_listing(flag, kind, reason):
    return {"name": "%s: a store that is %s is not listed" % (flag.strip("-"), kind), "program": "velmo",
            "args": [flag, "--data-dir", "{data}"], "setup": _store_as(kind), "exit": 1,
            "preexec": _as_nobody if kind == "unreadable" else None,
            "message": r"cannot read the saved game in .*data: " + reason, "may_write": [], "timeout": 20,
            "check": _nothing_listed}


def _nothing_listed(root, data, result):
    assert "levels completed" not in result.stdout and "no pending reminders" not in result.stdout, \
        "an unread store was listed: %r" % result.stdout


UNREAD = [("random bytes", r"file is not a database"), ("bad magic", r"file is not a database"),
          ("another schema", r"it holds another schema"), ("unreadable", r"unable to open database file"), ("a folder", r"it is not a regular file"),
          ("a symbolic link", r"settings\.sqlite3 is a symbolic link"), ("a FIFO", r"settings\.sqlite3 is a FIFO")]

CASES = [_unread_listing(flag, kind, reason) for flag in ("--stats", "--reminders") for kind, reason in UNREAD] + [
    {"name": "stats: damaged entries are left out, the rest is listed", "program": "velmo",
     "args": ["--stats", "--data-dir", "{data}"], "setup": _stored(DAMAGED), "exit": 0,
     "message": r"levels completed: 12",
     "check": _printed("levels completed: 12\nhints used: 0\ndaily streak: 0 (longest 0)\n"
                       "board 3x3: 2 levels, best 0:01.5, median 0:02.0\n"),
     "may_write": []},
    {"name": "stats: damaged entries as JSON", "program": "velmo",
     "args": ["--stats", "--json", "--data-dir", "{data}"], "setup": _stored(DAMAGED), "exit": 0,
     "message": r"levelsCompleted", "check": _json_kept, "may_write": []},
    {"name": "stats: listing a folder never played makes nothing", "program": "velmo",
     "args": ["--stats", "--data-dir", "{root}/never/played"], "exit": 0, "message": r"levels completed: 0",
     "may_write": []},
]
