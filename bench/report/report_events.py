#!/usr/bin/env python3
"""Times `velmo-levels report` over synthetic players' events and says its peak memory.

Usage: report_events.py VELMO_LEVELS LEVELS_DIR [--players P] [--levels L] [--repeat R] [--keep DIR]

Writes one events.jsonl a player, in the game's line format: each player plays L levels, each
level being R tries with a hint, a rewarded video and its credits, then the finish and an
interstitial; about P * L * (2 + 4 R) events in all. Then runs the report (page and tables)
under /usr/bin/time -v and prints the event count, the wall time and the peak resident size.
Memory should follow players and levels, not events: raise --repeat to see it stay flat.
"""
import argparse
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROPERTIES = {"difficulty_max": "0", "environment": "prod", "experiment": "", "game_language": "en",
              "gdpr": "Yes"}


def line(player, ms, name, parameters):
    stamp = time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(ms // 1000)) + f".{ms % 1000:03}Z"
    return json.dumps({"time": stamp, "name": name, "parameters": parameters, "user_properties": PROPERTIES,
                       "user_id": player}, separators=(",", ":")) + "\n"


def player_events(index, levels, repeat):
    player = f"player-{index:06}"
    ms = 1_798_700_000_000 + index * 7_919_000
    for level in range(levels):
        ids = {"level_index": level, "level_id": str(1000 + level), "difficulty_index": level // 10,
               "lattice_type": "normal"}
        for _ in range(repeat):
            yield line(player, ms, "game_started", ids)
            ms += 4000 + (index * 31 + level * 17) % 60_000
            yield line(player, ms, "virtual_currency",
                       {"reason": "Hint", "currency": "Coins", "level_index": level, "difficulty_index": 0,
                        "lattice_type": "normal", "amount": -25, "object_id": "", "total_amount": 100})
            yield line(player, ms, "advertisement_display",
                       {"connexion": "WIFI", "ad_type": "rewardedvideo", "video_type": "Regular",
                        "ad_network": "SimNet"})
            yield line(player, ms, "virtual_currency",
                       {"reason": "RewardedVideo", "currency": "Coins", "level_index": level,
                        "difficulty_index": 0, "amount": 25, "object_id": "Regular", "total_amount": 125})
        ms += 2000
        yield line(player, ms, "game_ended", dict(ids, score=0))
        yield line(player, ms, "advertisement_display",
                   {"connexion": "WIFI", "ad_type": "interstitial", "post_screen": "PostGame",
                    "ad_network": "SimNet"})
        ms += 3_600_000 if level % 10 == 9 else 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("velmo_levels")
    parser.add_argument("levels_dir")
    parser.add_argument("--players", type=int, default=1000)
    parser.add_argument("--levels", type=int, default=100)
    parser.add_argument("--repeat", type=int, default=2)
    parser.add_argument("--keep", help="write the events and the page here instead of a temporary folder")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="velmo-report-bench-") as temporary:
        folder = Path(args.keep or temporary)
        folder.mkdir(parents=True, exist_ok=True)
        files, events = [], 0
        for index in range(args.players):
            path = folder / f"player-{index:06}.jsonl"
            with open(path, "w", encoding="utf-8") as out:
                for text in player_events(index, args.levels, args.repeat):
                    out.write(text)
                    events += 1
            files.append(str(path))
        command = ["/usr/bin/time", "-v", args.velmo_levels, "report", "--dir", args.levels_dir, "--text",
                   "-o", str(folder / "report.html")] + files
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"report exited {result.returncode}:\n{result.stderr}")
        figures = dict(line.strip().split(": ", 1) for line in result.stderr.splitlines() if ": " in line)
        size = sum(Path(f).stat().st_size for f in files)
        print(f"{events} events in {len(files)} files ({size / 1e6:.0f} MB): "
              f"{figures['Elapsed (wall clock) time (h:mm:ss or m:ss)']} wall, "
              f"peak {int(figures['Maximum resident set size (kbytes)']) / 1024:.1f} MB")
        print(result.stdout.splitlines()[0])


if __name__ == "__main__":
    main()
