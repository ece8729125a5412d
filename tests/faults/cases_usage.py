"""Usage errors of both programs: each exits 2 with one line on standard error that names the
option and what it wants, then the usage line, and nothing else; nothing runs, nothing is written."""

import re

WEEKS = "1000000000"


def usage(program, args, line, usage_line=None):
    name = program.split()[0]
    expected_usage = usage_line or f"Usage: {program} [OPTIONS]"

    def two_lines(root, data, result):
        lines = result.stderr.splitlines()
        assert lines == [f"{name}: {line.replace('{root}', str(root))}", expected_usage], lines
        assert result.stdout == "", result.stdout

    return {
        "name": f"usage: {name} {' '.join(args)}",
        "program": name,
        "args": args,
        "exit": 2,
        "message": re.escape(line.split("{root}")[0]),
        "check": two_lines,
        "may_write": [],
    }


def game(args, line):
    return usage("velmo", ["--data-dir", "{data}"] + args, line)


def tool(command, args, line, usage_line=None):
    return usage(f"velmo-levels {command}", [command] + args, line, usage_line)


CASES = [
    game(["--headless", "--autoplay", "abc"], "--autoplay wants a whole number of levels, got 'abc'"),
    game(["--headless", "--autoplay", "0"], f"--autoplay wants 1 to {WEEKS} levels, got '0'"),
    game(["--headless", "--frames", "99999999999999999999999"],
         f"--frames wants 1 to {WEEKS} frames, got '99999999999999999999999'"),
    game(["--headless", "--frames"], "--frames wants a whole number"),
    game(["--bogus"], "--bogus is not an option"),
    game(["--bogus\nline\x1b[2J"], "--bogus?line?[2J is not an option"),
    game(["stray"], "unexpected argument 'stray'"),
    game(["--json"], "--json goes with --stats"),
    game(["--headless", "--frame-report"], "--frame-report goes with --autoplay"),
    game(["--headless", "--autoplay", "1", "--frames", "3"], "--frames cannot go with --autoplay"),
    game(["--window", "12"], "--window wants WIDTHxHEIGHT, for example 540x960, got '12'"),
    game(["--window", "540x20000"], "--window wants sides from 100 to 10000, got '540x20000'"),
    game(["--window", "540x960", "--safe-area=400,0"],
         "--safe-area wants bands from 0 to a third of the window's height (320), got '400,0'"),
    game(["--clock", "tomorrow"], "--clock wants a local date and time like 2027-01-01T09:00, got 'tomorrow'"),
    game(["--open", "zzz"], "--open wants a level code: a level code has 11 letters and digits, this one has 3, "
                            "got 'zzz'"),
    game(["--replay", "{root}/none.txt"], "--replay wants a recording file that exists, got '{root}/none.txt'"),
    game(["--headless", "--screenshot", "{root}/shot.png"], "--screenshot needs a window, and there is --headless"),
    usage("velmo-levels", [], "a command is missing: board, count, screen, build, check, code or report",
          "Usage: velmo-levels [OPTIONS] SUBCOMMAND"),
    usage("velmo-levels", ["--bogus"], "--bogus is not an option", "Usage: velmo-levels [OPTIONS] SUBCOMMAND"),
    tool("board", ["--size", "5x5", "--holes", "2,5"], "--seed is required"),
    tool("board", ["--seed", "x", "--size", "5x5", "--holes", "2,5"], "--seed wants a whole number, got 'x'"),
    tool("board", ["--seed", "1", "--size", "5by5", "--holes", "2,5"],
         "--size wants two whole numbers joined by 'x' (e.g. 5x6), got '5by5'"),
    tool("board", ["--seed", "1", "--size", "0x5", "--holes", "2,5"], "--size wants 1 to 1048576 cells, got '0x5'"),
    tool("board", ["--seed", "1", "--size", "3x3", "--holes", "5,2"],
         "--holes wants the fewest holes from 0 to the most, got '5,2'"),
    tool("count", ["--max", "-3"], "--max wants a whole number from 0 up, got '-3'"),
    tool("count", ["--full", "4x4", "--start", "9,9"], "--start wants a cell of the 4x4 board, got '9,9'"),
    tool("count", ["--start", "0,0"], "--start goes with --full"),
    tool("count", ["--method", "guess"], "--method wants frontier or backtrack, got 'guess'"),
    tool("count", ["--full", "4x4", "--memory", "0"], "--memory wants 1 to 1073741824 MB, got '0'"),
    tool("count", ["--full", "4x4", "--threads", "many"], "--threads wants a whole number of threads, got 'many'"),
    tool("screen", ["--from", "0", "--to", "10"], "screen wants --definition and --item, or --size and --holes"),
    tool("screen", ["--size", "3x3", "--holes", "1,2", "--from", "zero", "--to", "10"],
         "--from wants a whole number, got 'zero'"),
    tool("code", [], "code wants codes to decode, --seed to encode one, or --list",
         "Usage: velmo-levels code [OPTIONS] [codes...]"),
    tool("code", ["--bogus"], "--bogus is not an option of code", "Usage: velmo-levels code [OPTIONS] [codes...]"),
    tool("code", ["--item", "1"], "--item goes with --seed", "Usage: velmo-levels code [OPTIONS] [codes...]"),
    tool("check", ["--pool", "0"], "--pool wants 1 to 2147483647 cells, got '0'"),
]
