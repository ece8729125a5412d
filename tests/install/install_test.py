#!/usr/bin/env python3
"""Installs the build into a temporary prefix, moves the prefix elsewhere, and plays from there.

Usage: install_test.py CMAKE BUILD_DIR

The moved install must read its own assets (not the source tree's, which the game falls back on),
from any folder, and carry its manual pages, licence, changelog, desktop entry, icons and metadata.
"""
import os
import shutil
import subprocess
import sys
import tempfile

# The first level line: autoplay watches the video on offer before it, which pays 25.
FIRST_LINE = "level 0 seed 2 cells 8 moves 8 credits 125"
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="velmo-install-") as root:
        prefix = os.path.join(root, "prefix")
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        moved = os.path.join(root, "moved")
        shutil.move(prefix, moved)

        expected = ["games/velmo", "games/velmo-levels", "share/man/man6/velmo.6.gz",
                    "share/man/man6/velmo-levels.6.gz", "share/doc/velmo/copyright", "share/doc/velmo/changelog.gz",
                    "share/velmo/levels/gameDesign.levels.json",
                    "share/velmo/config/application.json", "share/velmo/i18n/en.json",
                    "share/applications/app.velmo.puzzle.desktop",
                    "share/metainfo/app.velmo.puzzle.metainfo.xml",
                    "share/icons/hicolor/scalable/apps/velmo.svg"]
        expected += [f"share/icons/hicolor/{n}x{n}/apps/velmo.png" for n in ICON_SIZES]
        missing = [f for f in expected if not os.path.isfile(os.path.join(moved, f))]
        assert not missing, f"missing from the install: {missing}"
        for n in ICON_SIZES:
            with open(os.path.join(moved, f"share/icons/hicolor/{n}x{n}/apps/velmo.png"), "rb") as png:
                head = png.read(24)
            assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{n}px icon is no PNG"
            size = (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
            assert size == (n, n), f"{n}px icon is {size}"

        # The validators, where installed, read the entry and the metadata as software centres do.
        checks = {"desktop-file-validate": ["share/applications/app.velmo.puzzle.desktop"],
                  "appstreamcli": ["validate", "--no-net", "share/metainfo/app.velmo.puzzle.metainfo.xml"]}
        for tool_name, args in checks.items():
            if shutil.which(tool_name):
                args = [os.path.join(moved, a) if a.startswith("share/") else a for a in args]
                valid = subprocess.run([tool_name] + args, capture_output=True, text=True, timeout=60)
                assert valid.returncode == 0, f"{tool_name}: {valid.stdout}{valid.stderr}"

        env = {k: v for k, v in os.environ.items() if not k.startswith("VELMO_") and k != "DISPLAY"}
        env["HOME"] = os.path.join(root, "home")
        data = os.path.join(root, "data")
        run = subprocess.run([os.path.join(moved, "games/velmo"), "--headless", "--autoplay", "3",
                              "--data-dir", data], env=env, cwd=root, capture_output=True, text=True,
                             timeout=120)
        assert run.returncode == 0, f"installed game exited {run.returncode}: {run.stderr}"
        lines = [line for line in run.stdout.splitlines() if line.startswith("level ")]
        assert lines and lines[0] == FIRST_LINE, f"installed game printed {lines[:1]}"
        assert len(lines) == 3, f"installed game played {len(lines)} levels: {run.stdout}"
        own = os.path.join(moved, "share/velmo/config/application.json")
        assert f"read from {own}" in run.stderr, "the moved game did not read its own assets"

        # Without --dir, from a folder that holds no assets: the tool reads the install's own lists.
        tool = os.path.join(moved, "games/velmo-levels")
        for command in (["check"], ["code", "--list"]):
            levels = subprocess.run([tool] + command, env=env, cwd="/", capture_output=True, text=True,
                                    timeout=120)
            assert levels.returncode == 0, f"installed level tool {command}: {levels.stderr}"
        listed = levels.stdout.splitlines()
        assert listed and listed[0].startswith("main 0 "), f"installed code --list printed {listed[:1]}"
        version = subprocess.run([tool, "--version"], env=env, capture_output=True, text=True, timeout=30)
        assert version.returncode == 0 and version.stdout.startswith("velmo-levels "), version
        # Proof that those were the install's lists, not the source tree's: without one, check names it.
        os.remove(os.path.join(moved, "share/velmo/levels/DailyPuzzle.levels.json"))
        broken = subprocess.run([tool, "check"], env=env, cwd="/", capture_output=True, text=True, timeout=120)
        assert broken.returncode == 1 and os.path.join(moved, "share/velmo/levels") in broken.stderr, broken.stderr
    print("installed, moved and played from the moved prefix")


if __name__ == "__main__":
    main()
