#!/usr/bin/env python3
"""Runs the programs against bad input and checks what they answer and what they leave behind.

Usage: run_faults.py VELMO VELMO_LEVELS [-k SUBSTRING] [-j JOBS]

Every tests/faults/cases_*.py module holds a CASES list of dicts:
  name      unique, short
  program   "velmo" or "velmo-levels"
  args      list; "{root}" and "{data}" are replaced by the case's folders
  setup     fn(root, data) -> optional cleanup callable, run before the first snapshot
  env       dict added to the environment (values substituted like args)
  stdin     bytes
  preexec   fn() run in the child before the program starts
  interrupt (signal number, fn(root, data, stdout so far) -> bool): the signal is sent once fn
            is true
  exit      expected exit code
  message   regex that must match somewhere in stdout + stderr
  check     fn(root, data, result) raising AssertionError; result has returncode, stdout, stderr
  may_write globs relative to root that may change (default ["data/**"])
  timeout   seconds (default 60)

A setup that starts a program itself finds it in $VELMO_FAULTS_VELMO or $VELMO_FAULTS_VELMO_LEVELS.

Each case runs in a fresh root with root/data and a HOME whose XDG folders lie under root/home,
without DISPLAY and without the caller's VELMO_* variables. A case fails when it hangs, crashes, exits otherwise than expected, does not say
the message, or creates, changes or removes anything outside may_write.
"""
import argparse
import concurrent.futures
import importlib.util
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
CRASH_MARKERS = ('AddressSanitizer', 'LeakSanitizer', 'ThreadSanitizer', 'runtime error:', 'terminate called')
DEFAULT_TIMEOUT = 60


class Result:
    def __init__(self, returncode, stdout, stderr):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr


def load_cases():
    cases = []
    for module_path in sorted(HERE.glob('cases_*.py')):
        spec = importlib.util.spec_from_file_location(module_path.stem, module_path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for case in module.CASES:
            cases.append(dict(case, source=module_path.name))
    names = [case['name'] for case in cases]
    duplicates = sorted({name for name in names if names.count(name) > 1})
    if duplicates:
        raise SystemExit('duplicate case names: ' + ', '.join(duplicates))
    return cases


def glob_regex(pattern):
    """'**' spans folders, '*' and '?' do not; 'x/**' also matches the folder x itself."""
    out = ''
    i = 0
    while i < len(pattern):
        if pattern.startswith('/**', i) and i + 3 == len(pattern):
            out += '(/.*)?'
            i += 3
        elif pattern.startswith('**', i):
            out += '.*'
            i += 2
        elif pattern[i] == '*':
            out += '[^/]*'
            i += 1
        elif pattern[i] == '?':
            out += '[^/]'
            i += 1
        else:
            out += re.escape(pattern[i])
            i += 1
    return re.compile(out + r'\Z')


def snapshot(root):
    """(type, size, mtime) of every entry under root, by relative path. A folder's own size and
    time change with its entries, which are listed themselves, so only its type counts."""
    entries = {}
    for folder, subfolders, files in os.walk(root):
        for name in subfolders + files:
            path = Path(folder) / name
            try:
                info = path.lstat()
            except FileNotFoundError:
                continue
            kind = stat.S_IFMT(info.st_mode)
            relative = path.relative_to(root).as_posix()
            if stat.S_ISDIR(info.st_mode):
                entries[relative] = (kind, 0, 0)
            else:
                entries[relative] = (kind, info.st_size, info.st_mtime_ns)
    return entries


def changes(before, after, may_write):
    allowed = [glob_regex(pattern) for pattern in may_write]
    found = []
    for path in sorted(set(before) | set(after)):
        if before.get(path) == after.get(path) or any(regex.match(path) for regex in allowed):
            continue
        what = 'created' if path not in before else 'removed' if path not in after else 'changed'
        found.append(f'{path} {what}')
    return found


def substitute(text, root, data):
    return text.replace('{root}', str(root)).replace('{data}', str(data))


def environment(case, root, data):
    # The game reads VELMO_* settings from the environment: only the case's own may count.
    env = {k: v for k, v in os.environ.items()
           if k not in ('DISPLAY', 'WAYLAND_DISPLAY') and not k.startswith('VELMO_')}
    env['VELMO_ASSETS'] = os.environ['VELMO_FAULTS_ASSETS']
    home = root / 'home'
    folders = {'HOME': home, 'XDG_DATA_HOME': home / '.local' / 'share', 'XDG_CACHE_HOME': home / '.cache',
               'XDG_CONFIG_HOME': home / '.config'}
    for name, folder in folders.items():
        folder.mkdir(parents=True, exist_ok=True)
        env[name] = str(folder)
    for name, value in case.get('env', {}).items():
        env[name] = substitute(value, root, data)
    return env


def start_child(preexec):
    def run():
        os.setsid()
        if preexec:
            preexec()
    return run


def relay(pipe, file):
    """Copies what the program writes to `pipe` into `file` as it comes, on a thread of its own."""
    def copy():
        for chunk in iter(lambda: pipe.read1(65536), b''):
            file.write(chunk)
            file.flush()
        pipe.close()
    thread = threading.Thread(target=copy, daemon=True)
    thread.start()
    return thread


def communicate(process, case, root, data, stdout_file):
    """Waits for the process, sending the case's interrupt when its condition holds; True when it
    had to be killed at its timeout."""
    timeout = case.get('timeout', DEFAULT_TIMEOUT)
    deadline = time.monotonic() + timeout
    interrupt = case.get('interrupt')
    if interrupt:
        number, condition = interrupt
        while process.poll() is None and time.monotonic() < deadline:
            if condition(root, data, Path(stdout_file).read_text(errors='replace')):
                process.send_signal(number)
                break
            time.sleep(0.02)
    try:
        process.wait(timeout=max(0.1, deadline - time.monotonic()))
        return False
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return True


def run_case(case, programs):
    root = Path(tempfile.mkdtemp(prefix='velmo-fault-'))
    data = root / 'data'
    data.mkdir()
    cleanup = None
    failures = []
    result = Result(None, '', '')
    try:
        env = environment(case, root, data)
        if case.get('setup'):
            cleanup = case['setup'](root, data)
        before = snapshot(root)
        args = [programs[case['program']]] + [substitute(arg, root, data) for arg in case['args']]
        # The output goes to files outside the root, so the root's snapshot does not see them.
        with tempfile.TemporaryDirectory(prefix='velmo-fault-output-') as output:
            stdout_file, stderr_file = Path(output) / 'stdout', Path(output) / 'stderr'
            with open(stdout_file, 'wb') as out, open(stderr_file, 'wb') as err:
                # Through pipes: a case that limits the size of the files the program writes must not
                # cut its output short.
                process = subprocess.Popen(args, env=env, cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, preexec_fn=start_child(case.get('preexec')))
                relays = [relay(process.stdout, out), relay(process.stderr, err)]
                try:
                    process.stdin.write(case.get('stdin', b''))
                    process.stdin.close()
                except BrokenPipeError:
                    pass
                hung = communicate(process, case, root, data, stdout_file)
                for thread in relays:
                    thread.join()
            result = Result(process.returncode, stdout_file.read_text(errors='replace'),
                            stderr_file.read_text(errors='replace'))
        after = snapshot(root)
        output = result.stdout + result.stderr
        if hung:
            failures.append(f'hung (killed after {case.get("timeout", DEFAULT_TIMEOUT)} s)')
        elif result.returncode < 0:
            failures.append(f'crashed (signal {-result.returncode})')
        failures += [f'crashed ({marker})' for marker in CRASH_MARKERS if marker in output]
        if not hung and result.returncode != case['exit']:
            failures.append(f'exit code {result.returncode}, expected {case["exit"]}')
        if not re.search(case['message'], output):
            failures.append(f'no message matching {case["message"]!r}')
        failures += changes(before, after, case.get('may_write', ['data/**']))
        if case.get('check') and not hung:
            try:
                case['check'](root, data, result)
            except AssertionError as error:
                failures.append(f'check: {error}')
    finally:
        if cleanup:
            cleanup()
        shutil.rmtree(root, ignore_errors=True)
    return result, failures


def run_guarded(case, programs):
    """A case whose own setup or check breaks fails alone, with the reason."""
    try:
        return run_case(case, programs)
    except Exception as error:  # noqa: BLE001 - reported as the case's failure
        return Result(None, '', ''), [f'runner error: {type(error).__name__}: {error}']


def message_line(case, result):
    """The line the expected message is on, else the first line of output, without its time stamp."""
    lines = [line.strip() for line in (result.stderr + '\n' + result.stdout).splitlines() if line.strip()]
    matching = [line for line in lines if re.search(case['message'], line)]
    line = (matching or lines or [''])[0]
    return re.sub(r'^\[[0-9:.]+\] ', '', line)[:100]


def reachable(programs, shared):
    """The programs and the assets where a case run as another user can reach them: a build or a
    clone often sits below a folder only its owner may enter."""
    shared.chmod(0o755)
    placed = {}
    for name, path in programs.items():
        target = shared / name
        try:
            os.link(path, target)
        except OSError:
            shutil.copy2(path, target)
        placed[name] = str(target)
    assets = shared / 'assets'
    shutil.copytree(Path(__file__).resolve().parents[2] / 'assets', assets)
    for folder, _, files in os.walk(assets):
        os.chmod(folder, 0o755)
        for file in files:
            os.chmod(os.path.join(folder, file), 0o644)
    return placed, assets


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('velmo')
    parser.add_argument('velmo_levels')
    parser.add_argument('-k', dest='only', default='', help='run only the cases whose name holds this')
    parser.add_argument('-j', dest='jobs', type=int, default=4, help='cases run at once')
    arguments = parser.parse_args()
    built = {'velmo': os.path.abspath(arguments.velmo), 'velmo-levels': os.path.abspath(arguments.velmo_levels)}
    cases = [case for case in load_cases() if arguments.only in case['name']]
    with tempfile.TemporaryDirectory(prefix='velmo-faults-programs-') as shared:
        programs, assets = reachable(built, Path(shared))
        os.environ['VELMO_FAULTS_VELMO'] = programs['velmo']
        os.environ['VELMO_FAULTS_VELMO_LEVELS'] = programs['velmo-levels']
        os.environ['VELMO_FAULTS_ASSETS'] = str(assets)
        with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
            outcomes = list(pool.map(lambda case: run_guarded(case, programs), cases))

    width = max([len(case['name']) for case in cases] + [4])
    print(f'{"case":<{width}}  exit  message')
    for case, (result, _) in zip(cases, outcomes):
        print(f'{case["name"]:<{width}}  {str(result.returncode):>4}  {message_line(case, result)}')
    failed = [(case, failures) for case, (_, failures) in zip(cases, outcomes) if failures]
    for case, failures in failed:
        print(f'FAILED {case["name"]} ({case["source"]}):')
        for failure in failures:
            print(f'    {failure}')
    print(f'{len(cases) - len(failed)} of {len(cases)} cases passed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
