"""Moving progress and opening level codes against bad input: devices, FIFOs, folders and huge
files given to --import, a folder without a saved game given to --export, mistyped and hostile
codes given to --open."""
import json
import os
import sqlite3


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


def check_of(keys):
    """The file's check as the game computes it: FNV-1a of the keys in their one-line form."""
    value = 14695981039346656037
    for byte in json.dumps(keys, separators=(',', ':'), sort_keys=True).encode():
        value = ((value ^ byte) * 1099511628211) % (1 << 64)
    return '%016x' % value


PLAYER = '6f1c2a9e-4b7d-4e1a-9c3b-2d5e8f7a1b0c'


def progress_file(record=None, **keys):
    """Setup: root/in.json, a sealed progress file of a player with `record` members and `keys`."""
    def setup(root, data):
        members = dict(guid=PLAYER, version=3, progression=12, credits=340, language='en', hintUsed=0,
                       dailyPuzzleDone=-1, dailyPuzzleId=0, dailyPuzzleHintUsed=0)
        members.update(record or {})
        all_keys = {'GUID': {'text': PLAYER}, PLAYER: {'text': json.dumps(members, separators=(',', ':'))}}
        all_keys.update(keys)
        text = json.dumps({'format': 'velmo progress', 'version': 1, 'check': check_of(all_keys), 'keys': all_keys})
        (root / 'in.json').write_text(text)
    return setup


def text_in(text):
    def setup(root, data):
        (root / 'in.json').write_text(text)
    return setup


def nested(depth):
    def setup(root, data):
        (root / 'in.json').write_text('[' * depth + ']' * depth)
    return setup


def no_player_imported(root, data, result):
    store = data / 'settings.sqlite3'
    if not store.exists():
        return
    db = sqlite3.connect('file:%s?mode=ro' % store, uri=True)
    try:
        assert db.execute("SELECT count(*) FROM settings WHERE key IN ('GUID', ?)", (PLAYER,)).fetchone()[0] == 0, \
            'the refused file was imported'
    finally:
        db.close()


def refused_import(name, setup, message):
    return {'name': 'import ' + name, 'program': 'velmo', 'setup': setup, 'args': IMPORT, 'exit': 2,
            'message': r'in\.json is refused, nothing was changed: ' + message, 'check': no_player_imported}


IMPORT = ['--import', '{root}/in.json', '--data-dir', '{data}']

CASES = [
    {'name': 'import of a sound file beside the hostile ones', 'program': 'velmo', 'setup': progress_file(),
     'args': IMPORT, 'exit': 0, 'message': r'progress imported from .*in\.json'},
    refused_import('nested 100000 deep', nested(100000), r'the file nests deeper than a progress file does'),
    refused_import('with negative credits', progress_file({'credits': -5}),
                   r'the player record\'s "credits" is -5, outside 0 to'),
    refused_import('with a negative progression', progress_file({'progression': -1}),
                   r'the player record\'s "progression" is -1'),
    refused_import('with a progression far past the levels', progress_file({'progression': 2147483644}),
                   r'the player record\'s "progression" is 2147483644, outside 0 to 1000000'),
    refused_import('with a credit count that wraps', progress_file({'credits': 18446744073709551615}),
                   r'the player record does not read: member "credits" = 18446744073709551615 is out of range'),
    refused_import('with a key value that wraps', progress_file(ltk={'int': 18446744073709551615}),
                   r'the key "ltk" int is not a 32-bit integer'),
    refused_import('with a key of the wrong type', progress_file(ltk={'text': '4'}),
                   r'the key "ltk" holds an int in the game, not text'),
    refused_import('with a huge float', progress_file(ltk={'float': 1e30}),
                   r'the key "ltk" holds an int in the game, not float'),
    refused_import('with a number past a double', text_in('{"format": "velmo progress", "version": 1, "keys": '
                                                          '{"ltk": {"float": 2e308}}}'),
                   r'the file holds a number out of range'),
    refused_import('with credits as a float', progress_file({'credits': 1e30}),
                   r'the player record does not read: member "credits" is number instead of an integer'),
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
        'name': 'open a code for a design item the game lacks',
        'program': 'velmo',
        # `velmo-levels code --seed 5 --item 200`: the shipped list has 15 design items.
        'args': ['--open', '1106V4R3MYF', '--headless', '--frames', '5', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--open wants the code of a board this game has: difficulty index 200 is outside the 15 '
                   r'design items',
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
