"""Fault cases of the reminders the desktop keeps in the saved game: a stored list that is not one,
entries of the wrong shape or beyond any clock, and a listing or a delivery of a folder where nothing was
played."""

import sqlite3

STORE = "settings.sqlite3"
AUTOPLAY = ["--headless", "--autoplay", "1", "--data-dir", "{data}"]
LIST = ["--reminders", "--data-dir", "{data}"]


def _stored(text):
    """A saved game whose desktop reminders are `text`, consent given, no player yet."""
    def setup(root, data):
        db = sqlite3.connect(str(data / STORE), isolation_level=None)
        db.execute("PRAGMA journal_mode = WAL")
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
        db.execute("PRAGMA user_version = 1")
        db.execute("INSERT INTO settings VALUES ('GdprState', 0, 1)")
        db.execute("INSERT INTO settings VALUES ('DesktopReminders', 2, ?)", (text.encode(),))
        db.close()
    return setup


def _reminders_registered(root, data, result):
    db = sqlite3.connect("file:%s?mode=ro" % (data / STORE), uri=True)
    try:
        sent = db.execute("SELECT value FROM settings WHERE key = 'LocalNotificationSent'").fetchone()
    finally:
        db.close()
    assert sent is not None and bytes(sent[0]) == b"1,2,3,100,", "registered: %r" % (sent,)


def _nothing_printed_but(expected):
    def check(root, data, result):
        assert result.stdout == expected, "printed %r" % result.stdout
    return check


BAD_ENTRIES = ('[{"id": 9, "due": 1e300, "expires": 1, "text": "eA=="}, {"id": "nine"}, null, '
               '{"id": 99999999999, "due": 1, "expires": 2, "text": "eA=="}, '
               '{"id": 4, "due": 10, "expires": 20, "text": "not base64 at all"}]')

CASES = [
    {"name": "reminders: stored list is not a list", "program": "velmo", "args": LIST,
     "setup": _stored("{not json"), "exit": 0, "message": r"The stored reminders are not a list",
     "check": _nothing_printed_but("no pending reminders\n"), "may_write": []},
    {"name": "reminders: entries of the wrong shape are skipped", "program": "velmo", "args": LIST,
     "setup": _stored(BAD_ENTRIES), "exit": 0, "message": r"A stored reminder is skipped",
     "check": _nothing_printed_but("4 0001-01-01 00:00:00 not base64 at all\n"), "may_write": []},
    {"name": "reminders: the game plays over a damaged list", "program": "velmo", "args": AUTOPLAY,
     "setup": _stored(BAD_ENTRIES), "exit": 0, "message": r"level 0 seed", "check": _reminders_registered},
    {"name": "reminders: listing a folder never played makes nothing", "program": "velmo",
     "args": ["--reminders", "--data-dir", "{root}/never/played"], "exit": 0, "message": r"no pending reminders",
     "may_write": []},
    {"name": "reminders: delivering over a damaged list drops what is past", "program": "velmo",
     "args": ["--deliver-reminders", "--data-dir", "{data}"], "setup": _stored(BAD_ENTRIES), "exit": 0,
     "message": r"A stored reminder is skipped(.|\n)*Reminder 4 expired"},
    {"name": "reminders: delivering to a folder never played makes nothing", "program": "velmo",
     "args": ["--deliver-reminders", "--data-dir", "{root}/never/played"], "exit": 0,
     "message": r"holds no saved game", "may_write": []},
]
