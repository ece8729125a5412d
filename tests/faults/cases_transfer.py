"""Moving progress and opening level codes against bad input: devices, FIFOs, folders and huge
files given to --import, a folder without a saved game given to --export, mistyped and hostile
codes given to --open."""
import os


def fifo(relative):
    def setup(root, data):
        os.mkfifo(root / relative)
    return setup


def folder(relative):
    def setup(root, data):
        (root / relative).mkdir(parents=True, exist_ok=True)
    return setup


def big_file(relative, size):
    def setup(root, data):
        with open(root / relative, 'wb') as f:
            f.truncate(size)
    return setup


def no_escape_in_output(root, data, result):
    assert '\x1b' not in result.stdout + result.stderr, 'a terminal escape from the code was echoed'


IMPORT = ['--import', '{root}/in.json', '--data-dir', '{data}']

CASES = [
    {
        'name': 'import from a fifo',
        'program': 'velmo',
        'setup': fifo('in.json'),
        'args': IMPORT,
        'exit': 2,
        'message': r'cannot import the progress: .*in\.json',
        'may_write': ['data/**', 'in.json'],
    },
    {
        'name': 'import from a folder',
        'program': 'velmo',
        'setup': folder('in.json'),
        'args': IMPORT,
        'exit': 2,
        'message': r'cannot import the progress',
    },
    {
        'name': 'import from /dev/zero',
        'program': 'velmo',
        'args': ['--import', '/dev/zero', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'cannot import the progress',
    },
    {
        'name': 'import of a huge file',
        'program': 'velmo',
        'setup': big_file('in.json', 64 << 20),
        'args': IMPORT,
        'exit': 2,
        'message': r'cannot import the progress',
    },
    {
        'name': 'export without a saved game',
        'program': 'velmo',
        'args': ['--export', '{root}/out.json', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'holds no saved game: there is no progress to export',
    },
    {
        'name': 'open a mistyped code',
        'program': 'velmo',
        'args': ['--open', '100ETGR14TX', '--headless', '--frames', '5', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--open wants a level code: the code is mistyped',
    },
    {
        'name': 'open a code with terminal escapes',
        'program': 'velmo',
        'args': ['--open', '1\x1b[2J\x1b[31mA', '--headless', '--frames', '5', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--open wants a level code: byte 0x1b at position 2',
        'check': no_escape_in_output,
    },
]
