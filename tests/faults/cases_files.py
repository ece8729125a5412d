"""The game against bad input paths and values: devices, FIFOs and folders where files belong,
overlong or out-of-range values, a second game on the same data folder, signals while recording."""
import json
import os
import signal
import subprocess
import time
from pathlib import Path

HEADLESS = ['--headless', '--frames', '5', '--data-dir', '{data}']


def fifo(relative):
    """Setup: a FIFO at root/relative; nothing ever writes to it, so a reader would block."""
    def setup(root, data):
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        os.mkfifo(path)
    return setup


def folder(relative):
    def setup(root, data):
        (root / relative).mkdir(parents=True, exist_ok=True)
    return setup


def link(relative, target):
    def setup(root, data):
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.symlink_to(target)
    return setup


def text_file(relative, text):
    def setup(root, data):
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return setup


def output_shorter_than(limit):
    def check(root, data, result):
        size = len(result.stdout) + len(result.stderr)
        assert size < limit, f'{size} bytes of output'
    return check


def count_lines(pattern, at_most):
    def check(root, data, result):
        lines = [line for line in result.stderr.splitlines() if pattern in line]
        assert 0 < len(lines) <= at_most, f'{len(lines)} lines holding {pattern!r}'
    return check


USER_CONFIG = 'home/.config/velmo/application.json'
NOT_REGULAR = r'is not a regular file \(it is {}\)'

CASES = [
    {
        'name': 'replay from /dev/zero',
        'program': 'velmo',
        'args': HEADLESS + ['--replay', '/dev/zero'],
        'exit': 2,
        'message': r'cannot read the input log: /dev/zero ' + NOT_REGULAR.format('a character device'),
        'timeout': 20,
    },
    {
        'name': 'replay from /dev/urandom',
        'program': 'velmo',
        'args': HEADLESS + ['--replay', '/dev/urandom'],
        'exit': 2,
        'message': r'/dev/urandom ' + NOT_REGULAR.format('a character device'),
        'timeout': 20,
    },
    {
        'name': 'replay from a FIFO',
        'program': 'velmo',
        'setup': fifo('replay.log'),
        'args': HEADLESS + ['--replay', '{root}/replay.log'],
        'exit': 2,
        'message': r'replay\.log ' + NOT_REGULAR.format('a FIFO'),
        'timeout': 20,
    },
    {
        'name': 'replay with a 100 MB token',
        'program': 'velmo',
        'setup': text_file('replay.log', 'velmo-input 1\n' + 'x' * (100 * 1024 * 1024) + '\n'),
        'args': HEADLESS + ['--replay', '{root}/replay.log'],
        'exit': 2,
        'message': r'replay\.log is larger than the limit of \d+ bytes',
        'check': output_shorter_than(4096),
    },
    {
        'name': 'replay with an overlong line',
        'program': 'velmo',
        'setup': text_file('replay.log', 'velmo-input 1\n1 ' + 'y' * 100000 + '\n'),
        'args': HEADLESS + ['--replay', '{root}/replay.log'],
        'exit': 2,
        'message': r"input log '.*replay\.log', line 2: longer than 256 bytes",
        'check': output_shorter_than(4096),
    },
    {
        'name': 'user configuration is a FIFO',
        'program': 'velmo',
        'setup': fifo(USER_CONFIG),
        'args': HEADLESS,
        'exit': 1,
        'message': r'velmo/application\.json ' + NOT_REGULAR.format('a FIFO'),
        'timeout': 20,
    },
    {
        'name': 'user configuration is a folder',
        'program': 'velmo',
        'setup': folder(USER_CONFIG),
        'args': HEADLESS,
        'exit': 1,
        'message': r'velmo/application\.json ' + NOT_REGULAR.format('a folder'),
    },
    {
        'name': 'user configuration is /dev/zero',
        'program': 'velmo',
        'setup': link(USER_CONFIG, '/dev/zero'),
        'args': HEADLESS,
        'exit': 1,
        'message': r'velmo/application\.json ' + NOT_REGULAR.format('a character device'),
        'timeout': 20,
    },
    {
        'name': 'user configuration number overflow',
        'program': 'velmo',
        'setup': text_file(USER_CONFIG, '{"startingCredits":1e400}'),
        'args': HEADLESS,
        'exit': 1,
        'message': r'velmo/application\.json: not valid JSON \(a number is too large to be read\)',
    },
    {
        'name': 'user configuration with 60000 unknown keys',
        'program': 'velmo',
        'setup': text_file(USER_CONFIG, json.dumps({f'k{i}': 0 for i in range(60000)})),
        'args': HEADLESS,
        'exit': 0,
        'message': r'application\.json: 59990 more unknown members are ignored',
        'check': count_lines('unknown member "', 10),
    },
    {
        'name': 'user configuration with negative credits',
        'program': 'velmo',
        'setup': text_file(USER_CONFIG, '{"startingCredits": -50}'),
        'args': HEADLESS,
        'exit': 0,
        'message': r'member "startingCredits" should be zero or more; it is ignored',
    },
    {
        'name': 'default remote configuration is a FIFO',
        'program': 'velmo',
        'setup': fifo('remote.json'),
        'env': {'VELMO_DEFAULT_REMOTE_CONFIG': '{root}/remote.json'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'Cannot read the default remote configuration: .*remote\.json ' + NOT_REGULAR.format('a FIFO'),
        'timeout': 20,
    },
    {
        'name': 'default remote configuration is a folder',
        'program': 'velmo',
        'setup': folder('remote.json'),
        'env': {'VELMO_DEFAULT_REMOTE_CONFIG': '{root}/remote.json'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'Cannot read the default remote configuration: .*remote\.json ' + NOT_REGULAR.format('a folder'),
    },
    {
        'name': 'default remote configuration is /dev/urandom',
        'program': 'velmo',
        'env': {'VELMO_DEFAULT_REMOTE_CONFIG': '/dev/urandom'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'/dev/urandom ' + NOT_REGULAR.format('a character device'),
        'timeout': 20,
    },
]
