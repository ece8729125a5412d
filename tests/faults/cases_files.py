"""The game against bad input paths and values: devices, FIFOs and folders where files belong,
overlong or out-of-range values, a second game on the same data folder, signals while recording."""
import http.server
import json
import os
import resource
import signal
import stat
import subprocess
import sys
import threading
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


def wait_for(condition, seconds=30):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError('the first instance did not start')
        time.sleep(0.02)


def stopper(process):
    def stop():
        process.kill()
        process.wait()
    return stop


def first_game(root, data):
    """Setup: a game playing on the data folder for far longer than the case takes."""
    home = root / 'home'
    env = {k: v for k, v in os.environ.items() if k != 'DISPLAY' and not k.startswith('VELMO_')}
    env.update(HOME=str(home), XDG_DATA_HOME=str(home / '.local' / 'share'), XDG_CACHE_HOME=str(home / '.cache'),
               XDG_CONFIG_HOME=str(home / '.config'))
    process = subprocess.Popen([os.environ['VELMO_FAULTS_VELMO'], '--headless', '--frames', '100000000',
                                '--data-dir', str(data)], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    lock = data / 'velmo.lock'
    wait_for(lambda: lock.exists() and lock.read_text().strip() == str(process.pid))
    (root / 'first.pid').write_text(str(process.pid))
    return stopper(process)


def first_game_lock_deleted(root, data):
    """Setup: a first game playing, whose lock file was then deleted (a cleaner, a player)."""
    stop = first_game(root, data)
    (data / 'velmo.lock').unlink()
    return stop


def lock_holder(root, data):
    """Setup: another process holding the folder's lock, beside a saved game it must not touch."""
    (data / 'settings.sqlite3').write_bytes(b'saved game')
    holder = subprocess.Popen([sys.executable, '-c', (
        'import fcntl, os, sys, time\n'
        'f = open(sys.argv[1], "a+")\n'
        'fcntl.flock(f, fcntl.LOCK_EX)\n'
        'f.truncate(0); f.write(str(os.getpid())); f.flush()\n'
        'print("locked", flush=True)\n'
        'time.sleep(600)\n'), str(data / 'velmo.lock')], stdout=subprocess.PIPE)
    holder.stdout.readline()
    (root / 'first.pid').write_text(str(holder.pid))
    return stopper(holder)


def null_device(root, data):
    """Setup: root/null.png, a character device of its own (a link to /dev/null without root), so
    a game that unlinks its target can only ever remove this one."""
    try:
        os.mknod(root / 'null.png', 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    except PermissionError:
        (root / 'null.png').symlink_to('/dev/null')


def still_a_device(root, data, result):
    assert (root / 'null.png').is_char_device(), 'the device was replaced'


def still_a_folder(root, data, result):
    assert (root / 'shot.png').is_dir() and not any((root / 'shot.png').iterdir()), 'the folder changed'


def recording_saved(root, data, result):
    lines = (root / 'session.log').read_text().splitlines()
    assert lines[0] == 'velmo-input 1', 'no header'
    assert len(lines) > 1, 'only the header was saved'
    assert f'recorded {len(lines) - 1} events' in result.stderr, 'the saved count is not reported'


class ConfigServer(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = b'{"UserExperiment": "B"}'
        self.send_response(200)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def remote_config_server(root, data):
    """Setup: a remote configuration service on 127.0.0.1, named by the user configuration."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), ConfigServer)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f'http://127.0.0.1:{server.server_address[1]}/config'
    text_file(USER_CONFIG, json.dumps({'remoteConfigUrl': url}))(root, data)

    def stop():
        server.shutdown()
        server.server_close()
    return stop


def analytics_server():
    """(setup, check): an analytics service on 127.0.0.1 named by the environment the setup writes
    to root/env, and a check that no request it took carried an injected header."""
    seen = []

    class Collector(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            seen.append(str(self.headers))
            self.rfile.read(int(self.headers.get('Content-Length', 0)))
            body = b'{"accepted": 0}'
            self.send_response(200)
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    def setup(root, data):
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Collector)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        text_file(USER_CONFIG, json.dumps({'analyticsSink': 'http',
                                           'analyticsUrl': f'http://127.0.0.1:{server.server_address[1]}/events',
                                           'analyticsKey': 'key\r\nX-Injected: 1'}))(root, data)

        def stop():
            server.shutdown()
            server.server_close()
        return stop

    def check(root, data, result):
        assert not any('X-Injected' in headers for headers in seen), 'a header was injected through the key'
    return setup, check


INJECTING_SERVER = analytics_server()


def cache_in_data(root, data, result):
    cache = data / 'remote_config.json'
    assert cache.is_file() and '"B"' in cache.read_text(), 'no cache in the data folder'


def address_not_shown(root, data, result):
    assert 'private-config' not in result.stdout + result.stderr, 'the address was shown'


def names_first_process(root, data, result):
    pid = (root / 'first.pid').read_text()
    assert f'(process {pid})' in result.stderr, 'the holder is not named'


USER_CONFIG = 'home/.config/velmo/application.json'
NOT_REGULAR = r'is not a regular file \(it is {}\)'

EVENTS_LIMIT = 2 << 20
EVENT_LINE = '{"name":"earlier_event","parameters":{},"time":"2027-01-01T09:00:00.000Z"}\n'


def events_near_the_limit(root, data):
    """Setup: an events file of whole lines, a few hundred bytes short of the file size limit."""
    lines = (EVENTS_LIMIT - 400) // len(EVENT_LINE)
    (data / 'events.jsonl').write_text(EVENT_LINE * lines)


def events_size_limit():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (EVENTS_LIMIT, EVENTS_LIMIT))


def events_lines_whole(root, data, result):
    text = (data / 'events.jsonl').read_text()
    assert text.endswith('\n'), 'the last line is cut'
    for line in text.splitlines():
        json.loads(line)
    count_lines('Analytics: writing', 1)(root, data, result)
    levels = [line for line in result.stdout.splitlines() if line.startswith('level ')]
    assert len(levels) == 5, f'levels played: {levels}'


def events_linked(target):
    """Setup: data/events.jsonl a link to root/elsewhere/`target`; kept.jsonl exists, new.jsonl not."""
    def setup(root, data):
        (root / 'elsewhere').mkdir()
        (root / 'elsewhere' / 'kept.jsonl').write_text('kept\n')
        (data / 'events.jsonl').symlink_to(root / 'elsewhere' / target)
    return setup


def link_target_kept(root, data, result):
    assert (root / 'elsewhere' / 'kept.jsonl').read_text() == 'kept\n', 'written through the link'
    assert not (root / 'elsewhere' / 'new.jsonl').exists(), 'created through the link'


def nan_setting(variable):
    return {'name': f'ad setting {variable} of nan', 'program': 'velmo', 'env': {variable: 'nan'},
            'args': HEADLESS, 'exit': 0, 'timeout': 30,
            'message': f'ad network settings: {variable} is not valid, the value from the file is kept'}


CASES = [nan_setting(variable) for variable in ('VELMO_ADS_FILL_RATE', 'VELMO_ADS_ERROR_RATE',
                                                'VELMO_ADS_BANNER_HEIGHT_FRACTION')] + [
    {
        'name': 'record to a fifo',
        'program': 'velmo',
        'setup': fifo('session.log'),
        'args': ['--headless', '--frames', '5', '--record', '{root}/session.log', '--data-dir', '{data}'],
        'exit': 2,
        'message': r"cannot save the recording .*session\.log: cannot write input log '.*session\.log': "
                   r"it is not a regular file",
        'timeout': 20,
    },
    {
        'name': 'rewarded video of a minute under autoplay',
        'program': 'velmo',
        'env': {'VELMO_ADS_VIDEO_LENGTH_MS': '60000'},
        'args': ['--headless', '--autoplay', '12', '--data-dir', '{data}'],
        'exit': 1,
        'message': r'autoplay stopped after \d+ of 12 levels: the rewarded video did not end within 50 s of play',
        'timeout': 120,
    },
    {
        'name': 'analytics key holding a line break',
        'program': 'velmo',
        'setup': INJECTING_SERVER[0],
        'args': ['--headless', '--autoplay', '2', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'Analytics: upload of \d+ events failed \(a header holds a control character\)',
        'check': INJECTING_SERVER[1],
        'timeout': 30,
    },
    {
        'name': 'analytics events file is a symbolic link',
        'program': 'velmo',
        'setup': events_linked('kept.jsonl'),
        'args': ['--headless', '--autoplay', '2', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'Analytics: cannot write .*/data/events\.jsonl: it is a symbolic link; events are not recorded',
        'check': link_target_kept,
        'timeout': 30,
    },
    {
        'name': 'analytics events file is a dangling link',
        'program': 'velmo',
        'setup': events_linked('new.jsonl'),
        'args': ['--headless', '--autoplay', '2', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'Analytics: cannot write .*/data/events\.jsonl: it is a symbolic link; events are not recorded',
        'check': link_target_kept,
        'timeout': 30,
    },
    {
        'name': 'analytics events file on a full disk',
        'program': 'velmo',
        'setup': events_near_the_limit,
        'preexec': events_size_limit,
        'args': ['--headless', '--autoplay', '5', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'Analytics: [0-9]+ event\(s\) of this run could not be written to .*events\.jsonl and are lost',
        'check': events_lines_whole,
        'timeout': 60,
    },
    {
        'name': 'two instances on one folder',
        'program': 'velmo',
        'setup': first_game,
        'args': ['--headless', '--autoplay', '3', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'the data folder .*/data is in use by another game \(process \d+\)',
        'check': names_first_process,
        'may_write': ['data/**', 'first.pid'],
    },
    {
        'name': 'second game after the lock file was deleted',
        'program': 'velmo',
        'setup': first_game_lock_deleted,
        'args': HEADLESS,
        'exit': 2,
        'message': r'the data folder .*/data is in use by another game',
        'timeout': 30,
    },
    {
        'name': 'folder locked by another process',
        'program': 'velmo',
        'setup': lock_holder,
        'args': ['--headless', '--autoplay', '3', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'the data folder .*/data is in use by another game \(process \d+\)',
        'check': names_first_process,
        'may_write': [],
    },
    {
        'name': 'empty data folder name',
        'program': 'velmo',
        'args': ['--headless', '--frames', '5', '--data-dir', ''],
        'exit': 2,
        'message': r'--data-dir wants a folder \(leave the flag out for the default one\), got \'\'',
        'may_write': [],
    },
    {
        'name': 'frames beyond 64 bits',
        'program': 'velmo',
        'args': ['--headless', '--frames', '99999999999999999999999', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--frames wants 1 to 1000000000 frames, got \'99999999999999999999999\'\n',
        'check': output_shorter_than(200),
        'may_write': [],
    },
    {
        'name': 'autoplay of no level',
        'program': 'velmo',
        'args': ['--headless', '--autoplay', '0', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--autoplay wants 1 to 1000000000 levels, got \'0\'\n',
        'check': output_shorter_than(200),
        'may_write': [],
    },
    {
        'name': 'clock that is not a local time',
        'program': 'velmo',
        'args': ['--headless', '--autoplay', '1', '--clock', 'tomorrow 9am', '--data-dir', '{data}'],
        'exit': 2,
        'message': r"--clock wants a local date and time like 2027-01-01T09:00, got 'tomorrow 9am'",
        'check': output_shorter_than(400),
        'may_write': [],
    },
    {
        'name': 'clock on a day that does not exist',
        'program': 'velmo',
        'args': ['--headless', '--autoplay', '1', '--clock', '2027-02-30T09:00', '--data-dir', '{data}'],
        'exit': 2,
        'message': r"--clock wants a date and time that exist, got '2027-02-30T09:00'",
        'check': output_shorter_than(400),
        'may_write': [],
    },
    {
        'name': 'screenshot to a device',
        'program': 'velmo',
        'setup': null_device,
        'args': ['--screenshot', '{root}/null.png', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--screenshot wants a file it can write: .*/null\.png is not a regular file',
        'check': still_a_device,
        'may_write': [],
    },
    {
        'name': 'screenshot to a folder',
        'program': 'velmo',
        'setup': folder('shot.png'),
        'args': ['--screenshot', '{root}/shot.png', '--data-dir', '{data}'],
        'exit': 2,
        'message': r'--screenshot wants a file it can write: .*/shot\.png is not a regular file',
        'check': still_a_folder,
        'may_write': [],
    },
    {
        'name': 'headless SIGTERM while recording',
        'program': 'velmo',
        'args': ['--headless', '--autoplay', '100000', '--record', '{root}/session.log', '--data-dir', '{data}'],
        'interrupt': (signal.SIGTERM, lambda root, data, out: 'level 2 ' in out),
        'exit': 1,
        'message': r'autoplay stopped on request after \d+ of 100000 levels',
        'check': recording_saved,
        'may_write': ['data/**', 'session.log'],
    },
    {
        'name': 'headless SIGINT while recording',
        'program': 'velmo',
        'args': ['--headless', '--frames', '100000000', '--record', '{root}/session.log', '--data-dir', '{data}'],
        'interrupt': (signal.SIGINT, lambda root, data, out: (root / 'session.log').exists()),
        'exit': 0,
        'message': r'headless: \d+ frames, .*stopped by signal 2',
        'may_write': ['data/**', 'session.log'],
    },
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
        'name': 'remote configuration cache in the data folder',
        'program': 'velmo',
        'setup': remote_config_server,
        # The fetch runs beside the frames: play on until it has landed, however slow the machine.
        'args': ['--headless', '--autoplay', '100000', '--data-dir', '{data}'],
        'interrupt': (signal.SIGTERM, lambda root, data, out: (data / 'remote_config.json').is_file()),
        'exit': 1,
        'message': r'autoplay stopped on request',
        'check': cache_in_data,
    },
    {
        'name': 'remote configuration cache is a FIFO',
        'program': 'velmo',
        'setup': fifo('data/remote_config.json'),
        'env': {'VELMO_REMOTE_CONFIG_URL': 'http://127.0.0.1:9/config'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'Remote config cache ignored: .*/data/remote_config\.json ' + NOT_REGULAR.format('a FIFO'),
        'timeout': 20,
    },
    {
        'name': 'named remote configuration cache is a FIFO',
        'program': 'velmo',
        'setup': fifo('cache.json'),
        'env': {'VELMO_REMOTE_CONFIG_URL': 'http://127.0.0.1:9/config',
                'VELMO_REMOTE_CONFIG_CACHE_FILE': '{root}/cache.json'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'Remote config cache ignored: .*/cache\.json ' + NOT_REGULAR.format('a FIFO'),
        'timeout': 20,
    },
    {
        'name': 'remote configuration address without a scheme',
        'program': 'velmo',
        'env': {'VELMO_REMOTE_CONFIG_URL': '127.0.0.1:9/private-config'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'remoteConfigUrl does not start with http:// or https://; simulated service',
        'check': address_not_shown,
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
    {
        'name': 'analytics events file is a FIFO',
        'program': 'velmo',
        'setup': fifo('data/events.jsonl'),
        'args': ['--headless', '--autoplay', '1', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'Analytics: cannot write .*/data/events\.jsonl: it is not a regular file; events are not recorded',
        'timeout': 30,
    },
    {
        'name': 'analytics events file is a folder',
        'program': 'velmo',
        'setup': folder('data/events.jsonl'),
        'args': ['--headless', '--autoplay', '1', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'Analytics: cannot write .*/data/events\.jsonl: it is not a regular file; events are not recorded',
        'timeout': 30,
    },
    {
        'name': 'analytics upload queue is a FIFO',
        'program': 'velmo',
        'setup': fifo('data/analytics-queue.jsonl'),
        'env': {'VELMO_ANALYTICS_SINK': 'http', 'VELMO_ANALYTICS_URL': 'http://127.0.0.1:9/private-config'},
        'args': ['--headless', '--autoplay', '1', '--data-dir', '{data}'],
        'exit': 0,
        'message': r'the upload queue cannot be read: .*/data/analytics-queue\.jsonl ' + NOT_REGULAR.format('a FIFO'),
        'check': address_not_shown,
        'timeout': 30,
    },
    {
        'name': 'analytics upload address without a scheme',
        'program': 'velmo',
        'env': {'VELMO_ANALYTICS_SINK': 'http', 'VELMO_ANALYTICS_URL': '127.0.0.1:9/private-config'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'Analytics: analyticsUrl is not an http:// or https:// address',
        'check': address_not_shown,
    },
    {
        'name': 'unknown analytics sink',
        'program': 'velmo',
        'env': {'VELMO_ANALYTICS_SINK': 'carrier-pigeon'},
        'args': HEADLESS,
        'exit': 0,
        'message': r'Analytics: unknown analyticsSink "carrier-pigeon" \(file, http, log or off\)',
    },
    {
        'name': 'events summary without recorded events',
        'program': 'velmo',
        'args': ['--events', '--data-dir', '{data}'],
        'exit': 1,
        'message': r'no recorded events in .*/data/events\.jsonl',
        'may_write': [],
    },
    {
        'name': 'events summary of an events file that is a FIFO',
        'program': 'velmo',
        'setup': fifo('data/events.jsonl'),
        'args': ['--events', '--data-dir', '{data}'],
        'exit': 1,
        'message': r'skipped: .*/data/events\.jsonl ' + NOT_REGULAR.format('a FIFO'),
        'may_write': [],
        'timeout': 20,
    },
]
