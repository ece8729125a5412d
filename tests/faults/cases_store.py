"""Fault cases of the saved game: full disk, read-only folder and file, a store locked by another
program, symbolic links in place of the store's files, a main file kept without its log, and a
damaged main file beside its log. Every case checks that nothing saved is lost."""

import json
import os
import resource
import signal
import sqlite3
import stat
import uuid
from pathlib import Path

STORE = "settings.sqlite3"
NOBODY = 65534
GUID = str(uuid.UUID(int=0x5A7ED))
AUTOPLAY = ["--headless", "--autoplay", "3", "--data-dir", "{data}"]


def _record(progression, credits=100, daily_done=-1, daily_id=0):
    return ('{"credits":%d,"dailyPuzzleDone":%d,"dailyPuzzleHintUsed":0,"dailyPuzzleId":%d,"guid":"%s",'
            '"hintUsed":0,"language":"en","progression":%d,"version":3}'
            % (credits, daily_done, daily_id, GUID, progression))


def _connect(path):
    db = sqlite3.connect(str(path), isolation_level=None)
    db.execute("PRAGMA journal_mode = WAL")
    return db


def _set_record(db, progression, **daily):
    db.execute("INSERT OR REPLACE INTO settings VALUES (?, 2, ?)", (GUID, _record(progression, **daily).encode()))


def _saved_game(data, progression, **daily):
    """A saved game as the game leaves it: its schema, consent given, a player at `progression`."""
    db = sqlite3.connect(str(data / STORE), isolation_level=None)
    db.execute("PRAGMA page_size = 1024")
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
    db.execute("PRAGMA user_version = 1")
    db.execute("INSERT INTO settings VALUES ('GUID', 2, ?)", (GUID.encode(),))
    db.execute("INSERT INTO settings VALUES ('GdprState', 0, 1)")
    _set_record(db, progression, **daily)
    db.close()


def _stored_progression(data):
    db = sqlite3.connect("file:%s?mode=ro" % (data / STORE), uri=True)
    try:
        player = bytes(db.execute("SELECT value FROM settings WHERE key = 'GUID'").fetchone()[0]).decode()
        value = db.execute("SELECT value FROM settings WHERE key = ?", (player,)).fetchone()[0]
    finally:
        db.close()
    text = bytes(value).decode()
    return int(text.split('"progression":')[1].split(",")[0])


def _levels_printed(result):
    return [line for line in result.stdout.splitlines() if line.startswith("level ")]


def _expect(progression, printed=0):
    def check(root, data, result):
        lines = _levels_printed(result)
        assert len(lines) == printed, "levels reported: %r" % lines
        found = _stored_progression(data)
        assert found == progression + printed, "stored progression %d, expected %d" % (found, progression + printed)
    return check


def _nothing_reported(root, data, result):
    assert not _levels_printed(result), "levels reported that were not saved: %r" % _levels_printed(result)


def _full_disk():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (16 * 1024, 16 * 1024))


def _as_nobody():
    os.setgid(NOBODY)
    os.setuid(NOBODY)


def _reachable_by_nobody(root):
    os.chmod(root, 0o755)


def _read_only_folder(root, data):
    _reachable_by_nobody(root)
    _saved_game(data, 9)
    for path in [data, data / STORE]:
        os.chown(path, NOBODY, NOBODY)
    os.chmod(data / STORE, 0o444)
    os.chmod(data, 0o555)
    return lambda: os.chmod(data, 0o755)


def _read_only_file(root, data):
    _reachable_by_nobody(root)
    _saved_game(data, 11)
    os.chown(data, NOBODY, NOBODY)
    os.chmod(data / STORE, 0o444)


def _unreadable_file(root, data):
    _reachable_by_nobody(root)
    _saved_game(data, 13)
    os.chown(data, NOBODY, NOBODY)
    os.chmod(data / STORE, 0o000)


def _locked(root, data):
    _saved_game(data, 4)
    holder = _connect(data / STORE)
    holder.execute("BEGIN IMMEDIATE")
    return holder.close


def _linked(name, with_saved_game):
    def setup(root, data):
        if with_saved_game:
            _saved_game(data, 2)
        (root / "elsewhere").mkdir()
        os.symlink(root / "elsewhere" / name, data / name)
    return setup


def _fifo(name, with_saved_game):
    def setup(root, data):
        if with_saved_game:
            _saved_game(data, 2)
        os.mkfifo(data / name)
    return setup


def _fifo_kept(name, progression):
    def check(root, data, result):
        assert stat.S_ISFIFO((data / name).lstat().st_mode), "the FIFO was replaced"
        _nothing_reported(root, data, result)
        if progression is not None:
            assert _stored_progression(data) == progression, "the saved game changed"
    return check


def _nothing_elsewhere(root, data, result):
    assert not any((root / "elsewhere").iterdir()), "written through the link: %r" % list((root / "elsewhere").iterdir())
    _nothing_reported(root, data, result)


def _main_file_without_log(root, data):
    """The files of a game killed after level 6 was folded in and while level 7 was played, then
    restored without their log (a backup of the main file, a cleaner)."""
    _saved_game(data, 6)
    db = _connect(data / STORE)
    db.execute("PRAGMA wal_autocheckpoint = 0")
    db.execute("INSERT OR REPLACE INTO settings VALUES ('ltk', 0, 1)")
    kept = (data / STORE).read_bytes()
    db.close()
    (data / STORE).write_bytes(kept)
    for companion in ("-wal", "-shm"):
        Path(str(data / STORE) + companion).unlink(missing_ok=True)


def _damaged_with_log(root, data):
    (data / STORE).write_bytes(b"a damaged store file")
    Path(str(data / STORE) + "-wal").write_bytes(b"the log of the damaged file")


def _damaged_moved_with_log(root, data, result):
    aside = sorted(p for p in data.iterdir() if ".corrupt-" in p.name and not p.name.endswith(("-wal", "-shm")))
    assert len(aside) == 1, "moved aside: %r" % sorted(p.name for p in data.iterdir())
    assert aside[0].read_bytes() == b"a damaged store file"
    assert Path(str(aside[0]) + "-wal").read_bytes() == b"the log of the damaged file", "its log was not kept"
    assert _levels_printed(result)[0].startswith("level 0 seed 2 "), result.stdout


def _export_target(kind):
    """Setup: a saved game, and root/out.json as `kind` with what it holds kept to compare."""
    def setup(root, data):
        _saved_game(data, 7)
        out = root / "out.json"
        if kind == "device":
            os.mknod(out, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        elif kind == "fifo":
            os.mkfifo(out)
        elif kind == "link":
            (root / "elsewhere").mkdir()
            (root / "elsewhere" / "kept.txt").write_text("kept")
            out.symlink_to(root / "elsewhere" / "kept.txt")
        elif kind == "notes":
            out.write_text("shopping list")
    return setup


def _export_kept(kind):
    def check(root, data, result):
        out = root / "out.json"
        assert not Path(str(out) + ".partial").exists(), "a partial file was left"
        if kind == "device":
            assert out.is_char_device(), "the device was replaced"
        elif kind == "fifo":
            assert stat.S_ISFIFO(out.lstat().st_mode), "the FIFO was replaced"
        elif kind == "link":
            assert out.is_symlink() and (root / "elsewhere" / "kept.txt").read_text() == "kept", "the link was replaced"
        elif kind == "notes":
            assert out.read_text() == "shopping list", "the file was replaced"
        assert _stored_progression(data) == 7, "the saved game changed"
    return check


def _export_refused(kind, problem):
    return {"name": "store: export over " + kind, "program": "velmo", "setup": _export_target(kind),
            "args": ["--export", "{root}/out.json", "--data-dir", "{data}"], "exit": 2,
            "message": r"cannot export the progress to .*out\.json: " + problem, "check": _export_kept(kind)}


def _store_kept(root, data, result):
    assert _stored_progression(data) == 7, "the saved game changed"
    assert not any(".corrupt-" in p.name for p in data.iterdir()), "the store was moved aside"


IN_1970 = 621355968000000000 + 86400 * 10 ** 7


def _stored_record(data):
    db = sqlite3.connect("file:%s?mode=ro" % (data / STORE), uri=True)
    try:
        return json.loads(bytes(db.execute("SELECT value FROM settings WHERE key = ?", (GUID,)).fetchone()[0]))
    finally:
        db.close()


def _no_second_daily_puzzle(root, data, result):
    record = _stored_record(data)
    assert record["dailyPuzzleId"] == 1, "another daily puzzle was played: %r" % record
    assert record["dailyPuzzleDone"] > IN_1970, "the wait still counts from 1970: %r" % record


def _home_behind_link(root, data):
    (root / "real").mkdir()
    (root / "home-link").symlink_to(root / "real")


def _saved_through_link(root, data, result):
    lines = _levels_printed(result)
    assert len(lines) == 2, "levels reported: %r" % lines
    assert _stored_progression(root / "real" / "velmo") == 2, "the levels were not saved"


CASES = [
    {"name": "store: daily puzzle finished with the clock in 1970", "program": "velmo",
     "setup": lambda root, data: _saved_game(data, 11, daily_done=IN_1970, daily_id=1), "args": AUTOPLAY,
     "exit": 0, "message": r"level 11 seed", "check": _no_second_daily_puzzle},
    {"name": "store: progression near the top of the range", "program": "velmo",
     "setup": lambda root, data: _saved_game(data, 2147483644),
     "args": ["--headless", "--frames", "100", "--data-dir", "{data}"], "exit": 0,
     "message": r"No board could be generated for level 2147483645", "timeout": 30,
     "check": _expect(2147483644)},
    {"name": "store: data folder behind a symbolic link", "program": "velmo",
     "setup": _home_behind_link, "args": ["--headless", "--autoplay", "2", "--data-dir", "{root}/home-link/velmo"],
     "exit": 0, "message": r"the data folder .*home-link/velmo is .*/real/velmo", "check": _saved_through_link,
     "may_write": ["real/**"]},
    _export_refused("device", "it is a character device"),
    _export_refused("fifo", "it is a FIFO"),
    _export_refused("link", "it is a symbolic link"),
    _export_refused("notes", "it holds something else than a progress export"),
    {"name": "store: export over the store itself", "program": "velmo",
     "setup": lambda root, data: _saved_game(data, 7),
     "args": ["--export", "{data}/settings.sqlite3", "--data-dir", "{data}"], "exit": 2,
     "message": r"cannot export the progress to .*settings\.sqlite3: it lies in the game's data folder",
     "check": _store_kept},
    {"name": "store: full disk on a new folder", "program": "velmo", "args": AUTOPLAY, "preexec": _full_disk,
     "exit": 1, "message": r"the game cannot be saved", "check": _nothing_reported},
    {"name": "store: full disk with a saved game", "program": "velmo", "args": AUTOPLAY, "preexec": _full_disk,
     "setup": lambda root, data: _saved_game(data, 5), "exit": 1, "message": r"nothing of this run is saved",
     "check": _expect(5)},
    {"name": "store: read-only data folder", "program": "velmo", "args": AUTOPLAY, "setup": _read_only_folder,
     "preexec": _as_nobody, "exit": 1, "message": r"opened it read-only, nothing of this run is saved",
     "check": _expect(9)},
    {"name": "store: read-only store file", "program": "velmo", "args": AUTOPLAY, "setup": _read_only_file,
     "preexec": _as_nobody, "exit": 1, "message": r"the store file is read-only",
     "check": _expect(11)},
    {"name": "store: saved game not readable", "program": "velmo", "args": AUTOPLAY, "setup": _unreadable_file,
     "preexec": _as_nobody, "exit": 2, "message": r"a new player would hide it", "check": _expect(13)},
    {"name": "store: locked by another program", "program": "velmo", "args": AUTOPLAY, "setup": _locked,
     "exit": 1, "message": r"is locked: another program holds the saved game's lock", "check": _expect(4),
     "timeout": 30},
    {"name": "store: store file is a symbolic link", "program": "velmo", "args": AUTOPLAY,
     "setup": _linked(STORE, False), "exit": 2, "message": r"settings\.sqlite3 is a symbolic link",
     "check": _nothing_elsewhere},
    {"name": "store: log file is a symbolic link", "program": "velmo", "args": AUTOPLAY,
     "setup": _linked(STORE + "-wal", True), "exit": 2, "message": r"settings\.sqlite3-wal is a symbolic link",
     "check": _nothing_elsewhere},
    {"name": "store: store file is a FIFO", "program": "velmo", "args": AUTOPLAY, "setup": _fifo(STORE, False),
     "exit": 2, "message": r"settings\.sqlite3 is a FIFO", "check": _fifo_kept(STORE, None), "timeout": 30},
    {"name": "store: log file is a FIFO", "program": "velmo", "args": AUTOPLAY, "setup": _fifo(STORE + "-wal", True),
     "exit": 2, "message": r"settings\.sqlite3-wal is a FIFO", "check": _fifo_kept(STORE + "-wal", None),
     "timeout": 30},
    {"name": "store: main file kept without its log", "program": "velmo", "args": AUTOPLAY,
     "setup": _main_file_without_log, "exit": 0, "message": r"level 6 seed", "check": _expect(6, 3)},
    {"name": "store: damaged main file with its log", "program": "velmo", "args": AUTOPLAY,
     "setup": _damaged_with_log, "exit": 0, "message": r"is unreadable .* moved it to", "check": _damaged_moved_with_log},
]
