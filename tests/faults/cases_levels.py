"""Hostile level assets, translations and level-tool input: each case expects a clear message
and the documented exit code, never a crash, a hang or a write outside its data folder."""

import json
import os
import shutil
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
NOBODY = 65534


def hostile_assets(file, change):
    """Setup that copies the shipped assets under the case root and changes one JSON file."""

    def setup(root, data):
        shutil.copytree(ASSETS, root / "assets")
        path = root / "assets" / file
        content = json.loads(path.read_text(encoding="utf-8"))
        change(content)
        path.write_text(json.dumps(content, ensure_ascii=False), encoding="utf-8")

    return setup


def empty_levels(content):
    content["levels"] = []


def no_items(content):
    content["items"] = []


def difficulty(index):
    def change(content):
        content["levels"][0]["difficultyIndex"] = index

    return change


def first_item(width, height, holes=None):
    def change(content):
        content["items"][0]["size"] = {"x": width, "y": height}
        if holes is not None:
            content["items"][0]["emtpyCellBounds"] = {"x": holes[0], "y": holes[1]}

    return change


def huge_width(content):
    content["Game/Level"] = "Level {0:999999999}"


def autoplay(name, file, change, code, message, levels=2):
    return {
        "name": name,
        "program": "velmo",
        "args": ["--headless", "--autoplay", str(levels), "--data-dir", "{data}"],
        "setup": hostile_assets(file, change),
        "env": {"VELMO_ASSETS": "{root}/assets"},
        "exit": code,
        "message": message,
        "may_write": ["data/**"],
        "timeout": 120,
    }


def unplayable(name, file, change):
    return autoplay(name, file, change, 1, r"The board of seed: \d+, levelIndex: 0, .* cannot be played")


def check_played_two_levels(root, data, result):
    played = [line for line in result.stdout.splitlines() if line.startswith("level ")]
    assert len(played) == 2, f"expected two finished levels, got {played}"


def check_levels(name, change, message):
    return {
        "name": name,
        "program": "velmo-levels",
        "args": ["check", "--dir", "{root}/assets/levels"],
        "setup": hostile_assets("levels/gameDesign.definition.json", change),
        "exit": 1,
        "message": message,
        "may_write": [],
    }


def read_only_folder(root, data):
    # The case runs as another user: it may enter the root but not write in the folder.
    root.chmod(0o711)
    folder = root / "locked"
    folder.mkdir()
    folder.chmod(0o555)


def as_nobody():
    os.setgid(NOBODY)
    os.setuid(NOBODY)


def check_single_line_error(root, data, result):
    """The folder is refused before any seed is screened (screening reports its progress)."""
    assert result.stderr.count("\n") == 1, result.stderr


def check_short_error(root, data, result):
    assert len(result.stderr) < 1000, f"{len(result.stderr)} bytes of error output"


CASES = [
    autoplay("empty main level list", "levels/gameDesign.levels.json", empty_levels, 2,
             r"gameDesign\.levels\.json: the level list holds no level"),
    autoplay("empty daily level list", "levels/DailyPuzzle.levels.json", empty_levels, 2,
             r"DailyPuzzle\.levels\.json: the level list holds no level"),
    unplayable("design list without items", "levels/gameDesign.definition.json", no_items),
    unplayable("difficulty index 999", "levels/gameDesign.levels.json", difficulty(999)),
    unplayable("board of 0x0", "levels/gameDesign.definition.json", first_item(0, 0)),
    unplayable("board of -3x5", "levels/gameDesign.definition.json", first_item(-3, 5)),
    unplayable("board of 1x1", "levels/gameDesign.definition.json", first_item(1, 1, (0, 0))),
    unplayable("board of 256x256", "levels/gameDesign.definition.json", first_item(256, 256)),
    dict(autoplay("huge format width in a translation", "i18n/en.json", huge_width, 0,
                  r'Over-long format "Level \{0:999999999\}"'),
         check=check_played_two_levels),
    check_levels("check rejects a 1x1 item", first_item(1, 1, (0, 0)),
                 r"items\[0\] .*emtpyCellBounds must satisfy"),
    check_levels("check rejects a 256x256 item", first_item(256, 256),
                 r"items\[0\] .*exceed the 99-cell bound"),
    {
        "name": "screen of a 0x0 board",
        "program": "velmo-levels",
        "args": ["screen", "--size", "0x0", "--holes", "0,1", "--from", "0", "--to", "100"],
        "exit": 2,
        "message": r"--size wants 1 to \d+ cells, got '0x0'",
        "may_write": [],
    },
    {
        "name": "board with holes 5,2",
        "program": "velmo-levels",
        "args": ["board", "--seed", "1", "--size", "3x3", "--holes", "5,2"],
        "exit": 2,
        "message": r"--holes wants the fewest holes from 0 to the most, got '5,2'",
        "may_write": [],
    },
    {
        "name": "build into a read-only folder",
        "program": "velmo-levels",
        "args": ["build", "--dir", "{root}/locked", "--threads", "1"],
        "setup": read_only_folder,
        "preexec": as_nobody,
        "exit": 1,
        "message": r"locked: cannot be (written|created)",
        "check": check_single_line_error,
        "may_write": [],
        "timeout": 10,
    },
    {
        "name": "count of a 100 MB token",
        "program": "velmo-levels",
        "args": ["count"],
        "stdin": b"1 " + b"7" * (100 << 20) + b"\n",
        "exit": 1,
        "message": r"line 1: '7{32}\.\.\.' \(104857600 bytes\) is not a cell value",
        "check": check_short_error,
        "may_write": [],
    },
    {
        "name": "count past its memory",
        "program": "velmo-levels",
        "args": ["count", "--full", "20x20", "--memory", "64"],
        "exit": 2,
        "message": r"board 1: too large to count in 64 MB",
        "may_write": [],
        "timeout": 60,
    },
    {
        "name": "count of 20x20 with --max",
        "program": "velmo-levels",
        "args": ["count", "--full", "20x20", "--max", "1000"],
        "exit": 0,
        "message": r"more than 1000",
        "may_write": [],
        "timeout": 60,
    },
    {
        "name": "count --join of a device",
        "program": "velmo-levels",
        "args": ["count", "--join", "/dev/zero"],
        "exit": 1,
        "message": r"/dev/zero is not a regular file \(it is a character device\)",
        "check": check_single_line_error,
        "may_write": [],
        "timeout": 10,
    },
]
