#!/usr/bin/env python3
"""The level report over a population the test knows, as whole processes.

Usage: report_population_test.py VELMO VELMO_LEVELS LEVELS_DIR

Five players play 10, 20, 30, 40 and 50 levels by autoplay, each in a data folder of its own;
`velmo-levels report` reads their five events files. The plain tables and the page, opened in a
headless chromium and read back from its rendered DOM, must show every player on level 0 and
only the 50-level player on level 45, each level finished by the players who played past it; each section of the page holds one chart, and the page
logs nothing to the browser's console. Exits 77 (skipped) after the table checks when chromium
is not installed (scripts/setup installs it).
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

LENGTHS = (10, 20, 30, 40, 50)
SKIPPED = 77


def environment(root):
    # Only this test's settings count: no display, none of the caller's VELMO_* variables.
    env = {k: v for k, v in os.environ.items()
           if k not in ('DISPLAY', 'WAYLAND_DISPLAY') and not k.startswith('VELMO_')}
    home = root / 'home'
    for name, folder in {'HOME': home, 'XDG_DATA_HOME': home / '.local' / 'share',
                         'XDG_CACHE_HOME': home / '.cache', 'XDG_CONFIG_HOME': home / '.config'}.items():
        folder.mkdir(parents=True, exist_ok=True)
        env[name] = str(folder)
    return env


def play(velmo, root, env):
    players = []
    for length in LENGTHS:
        data = root / f'player-{length}'
        data.mkdir()
        players.append((data, subprocess.Popen([velmo, '--headless', '--autoplay', str(length), '--data-dir', str(data)],
                                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)))
    for data, process in players:
        _, err = process.communicate(timeout=240)
        if process.returncode != 0:
            raise AssertionError(f'autoplay into {data} exited {process.returncode}: {err.decode(errors="replace")}')
    return [data / 'events.jsonl' for data, _ in players]


def level_rows(text):
    """level index -> (started, finished, left) from the --text levels table."""
    lines = text.split('\nlevels\n', 1)[1].splitlines()[1:]
    rows = {}
    for line in lines:
        if not line.strip():
            break
        cells = line.split()
        rows[int(cells[0])] = tuple(int(cell) for cell in cells[1:4])
    return rows


def check_population(rows, what):
    if rows.get(0, (0, 0, 0))[:2] != (5, 5):
        raise AssertionError(f'{what}: level 0 should show 5 started and 5 finished, shows {rows.get(0)}')
    if rows.get(45, (0, 0, 0))[0] != 1:
        raise AssertionError(f'{what}: level 45 should show 1 started, shows {rows.get(45)}')
    # Each level is finished by the players who played past it; whether a player who stops
    # after level N-1 also starts level N depends on when autoplay ends.
    finished = {level: row[1] for level, row in rows.items() if row[1] > 0}
    expected = {level: sum(1 for length in LENGTHS if length > level) for level in range(max(LENGTHS))}
    if finished != expected:
        raise AssertionError(f'{what}: finished per level {finished}, expected {expected}')
    # A level is started once per player who plays it: only where a player stops may one more have
    # started it than finished it.
    for level in range(max(LENGTHS) + 1):
        started = rows.get(level, (0, 0, 0))[0]
        played = expected.get(level, 0)
        allowed = (played, played + 1) if level in LENGTHS else (played,)
        if started not in allowed:
            raise AssertionError(f'{what}: level {level} shows {started} started, expected one of {allowed}')


class Dom(html.parser.HTMLParser):
    """The sections of the rendered page with their charts, and the funnel's level groups."""

    def __init__(self):
        super().__init__()
        self.section = None
        self.charts = {}
        self.funnel = {}

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'section':
            self.section = attrs.get('id')
            self.charts[self.section] = 0
        elif tag == 'svg' and self.section:
            self.charts[self.section] += 1
        elif tag == 'g' and attrs.get('class') == 'level':
            self.funnel[int(attrs['data-level'])] = tuple(
                int(attrs[f'data-{name}']) for name in ('started', 'finished', 'left'))

    def handle_endtag(self, tag):
        if tag == 'section':
            self.section = None


def open_in_browser(chromium, page, root):
    profile = root / 'chromium-profile'
    profile.mkdir()
    args = [chromium, '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            f'--user-data-dir={profile}', '--enable-logging=stderr', '--v=0', '--dump-dom', page.as_uri()]
    if os.geteuid() == 0:
        args.insert(1, '--no-sandbox')
    env = dict(os.environ, HOME=str(root / 'home'))
    result = subprocess.run(args, env=env, capture_output=True, timeout=120)
    if result.returncode != 0:
        raise AssertionError(f'chromium exited {result.returncode}: {result.stderr.decode(errors="replace")}')
    console = [line for line in result.stderr.decode(errors='replace').splitlines() if ':CONSOLE' in line]
    if console:
        raise AssertionError('the page logged to the console:\n' + '\n'.join(console))
    return result.stdout.decode()


def main():
    velmo, velmo_levels, levels_dir = sys.argv[1:4]
    with tempfile.TemporaryDirectory(prefix='velmo-report-population-') as folder:
        root = Path(folder)
        events = play(velmo, root, environment(root))
        page = root / 'report.html'
        report = subprocess.run([velmo_levels, 'report', '--text', '--dir', levels_dir, '-o', str(page)]
                                + [str(e) for e in events], capture_output=True, text=True, timeout=120)
        if report.returncode != 0 or report.stderr:
            raise AssertionError(f'report exited {report.returncode}: {report.stderr}')
        if not report.stdout.startswith('5 players, '):
            raise AssertionError('the report should count 5 players:\n' + report.stdout[:200])
        check_population(level_rows(report.stdout), 'the tables')

        chromium = shutil.which('chromium')
        if not chromium:
            print('chromium is not installed (scripts/setup installs it): the page was not opened')
            return SKIPPED
        dom = Dom()
        dom.feed(open_in_browser(chromium, page, root))
        if dom.charts != {'levels': 1, 'days': 1, 'boards': 1}:
            raise AssertionError(f'each section should hold one chart: {dom.charts}')
        check_population(dom.funnel, 'the funnel in the browser')
    print('ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
