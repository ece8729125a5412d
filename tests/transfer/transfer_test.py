#!/usr/bin/env python3
"""Moves a played game to a fresh data folder with --export and --import, as whole processes.

Usage: transfer_test.py VELMO

The imported folder must play on exactly as the original does; a damaged, altered or newer file
must be refused with exit code 2 and leave the folder's progress as it was.
"""
import json
import os
import subprocess
import sys
import tempfile


def run(velmo, root, *args, expect=0):
    env = {k: v for k, v in os.environ.items() if not k.startswith("VELMO_") and k != "DISPLAY"}
    env["HOME"] = os.path.join(root, "home")
    result = subprocess.run([velmo, *args], env=env, cwd=root, capture_output=True, text=True, timeout=120)
    assert result.returncode == expect, f"{args}: exit {result.returncode}, wanted {expect}: {result.stderr[-2000:]}"
    return result


def main():
    velmo = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="velmo-transfer-") as root:
        played, fresh = os.path.join(root, "played"), os.path.join(root, "fresh")
        exported = os.path.join(root, "progress.json")
        run(velmo, root, "--headless", "--autoplay", "3", "--data-dir", played)
        run(velmo, root, "--export", exported, "--data-dir", played)
        run(velmo, root, "--import", exported, "--data-dir", fresh)

        here = run(velmo, root, "--headless", "--autoplay", "2", "--data-dir", played).stdout
        there = run(velmo, root, "--headless", "--autoplay", "2", "--data-dir", fresh).stdout
        first_level = next(line for line in here.splitlines() if line.startswith("level "))
        assert first_level.startswith("level 3 "), f"the played folder went on with {here!r}"
        assert there == here, f"the imported game plays {there!r}, the original {here!r}"

        before = os.path.join(root, "before.json")
        run(velmo, root, "--export", before, "--data-dir", fresh)
        with open(exported) as f:
            text = f.read()
        newer = json.loads(text)
        newer["version"] = 2
        altered = text.replace('"int": 3', '"int": 30', 1) if '"int": 3' in text else text.replace("}", "}}", 1)
        bad = {"truncated": text[: len(text) // 2], "altered": altered, "newer": json.dumps(newer),
               "foreign": '{"saves": []}'}
        for name, content in bad.items():
            path = os.path.join(root, name + ".json")
            with open(path, "w") as f:
                f.write(content)
            refused = run(velmo, root, "--import", path, "--data-dir", fresh, expect=2)
            assert "nothing was changed" in refused.stderr, f"{name}: {refused.stderr[-500:]}"
            after = os.path.join(root, "after.json")
            run(velmo, root, "--export", after, "--data-dir", fresh)
            with open(before) as f1, open(after) as f2:
                assert f1.read() == f2.read(), f"{name}: the refused import changed the progress"
        missing = run(velmo, root, "--import", os.path.join(root, "none.json"), "--data-dir", fresh, expect=2)
        assert "cannot import" in missing.stderr, missing.stderr[-500:]
    print("exported, imported, played on alike; damaged files refused")


if __name__ == "__main__":
    main()
