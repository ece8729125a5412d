"""Hostile theme files: a theme that cannot be used is named in the log and replaced by the
classic theme; the game plays on and its level lines do not change."""

import shutil
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def hostile_theme(file, text):
    """Setup that copies the shipped assets under the case root and replaces one theme file."""

    def setup(root, data):
        shutil.copytree(ASSETS, root / "assets")
        target = root / "assets" / "themes" / file
        if text is None:
            target.unlink()
        else:
            target.write_text(text, encoding="utf-8")

    return setup


def check_played_two_levels(root, data, result):
    # The credits are left out: they follow the videos the simulated network happens to fill.
    played = [line.split(" credits ")[0] for line in result.stdout.splitlines() if line.startswith("level ")]
    assert played == ["level 0 seed 2 cells 8 moves 8",
                      "level 1 seed 100000001 cells 10 moves 12"], played


def autoplay(name, file, text, message):
    return {
        "name": name,
        "program": "velmo",
        "args": ["--headless", "--autoplay", "2", "--data-dir", "{data}"],
        "setup": hostile_theme(file, text),
        "env": {"VELMO_ASSETS": "{root}/assets"},
        "exit": 0,
        "message": message,
        "check": check_played_two_levels,
        "may_write": ["data/**"],
        "timeout": 120,
    }


CASES = [
    autoplay("theme file that is not JSON", "classic.json", "{ not json",
             r"Theme not loaded, the classic theme is used instead: .*classic\.json: not a JSON object"),
    autoplay("theme file without a colour", "dark.json", '{"name": "dark", "colors": {}}',
             r"dark\.json: colour \"background\" is missing"),
    autoplay("missing theme list", "themes.json", None, r"themes\.json: cannot be opened"),
    autoplay("theme list that names a file outside its folder", "themes.json",
             '{"cycle": ["../i18n/en.json"]}', r"themes\.json: an entry is not a file name of the folder"),
]
