#!/usr/bin/env python3
"""The manual pages list what --help lists: the same options, command by command, and the keys and
environment variables that --help ends with; man reads them without a warning.

Usage: manpage_test.py MAN_FOLDER PROGRAM...

The pages are the built MAN_FOLDER/<program>.6; each program's --help, and each of its commands'
--help, is the other side. Nothing here names an option: a new one is compared as soon as it is in
a table.
"""
import os
import re
import shutil
import subprocess
import sys

SECTION = re.compile(r"^([A-Z][a-z]+):$")
ENTRY = re.compile(r"^  (\S+)")


def run(args):
    return subprocess.run(args, capture_output=True, text=True, timeout=30, check=True).stdout


def help_sections(text):
    """{section title: [first word of each entry]} of a --help text."""
    sections, current = {}, None
    for line in text.splitlines():
        title = SECTION.match(line)
        if title:
            current = sections.setdefault(title.group(1), [])
        elif not line.strip():
            current = None
        elif current is not None and ENTRY.match(line):
            current.append(ENTRY.match(line).group(1))
    return sections


def help_names(sections):
    names = set()
    for word in sections.get("Options", []) + sections.get("Positionals", []):
        names.update(word.split(","))
    return names


def page_scopes(page):
    """{command or "": set of option names} and the KEYS and ENVIRONMENT terms of a roff page."""
    scopes, terms, scope, section = {"": set()}, {}, "", None
    lines = page.splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".SH "):
            section, scope = line[4:].strip('"'), ""
        elif line.startswith(".SS "):
            scope = line[4:].strip('"').split()[-1]
            scopes[scope] = set()
        elif line == ".TP" and i + 1 < len(lines):
            head = lines[i + 1].replace("\\-", "-")
            if section in ("OPTIONS", "COMMANDS"):
                names = re.match(r"\\fB(\S+?)\\fR", head)
                assert names, f"no option name in {head!r}"
                scopes[scope].update(names.group(1).split(","))
            else:
                terms.setdefault(section, []).append(head.removeprefix(".B ").replace("\\e", "\\"))
    return scopes, terms


def check(man_folder, program):
    name = os.path.basename(program)
    with open(os.path.join(man_folder, name + ".6"), encoding="utf-8") as file:
        page = file.read()
    scopes, terms = page_scopes(page)
    top = run([program, "--help"])
    sections = help_sections(top)
    problems = []
    helps = {"": help_names(sections)}
    for command in sections.get("Subcommands", []):
        helps[command] = help_names(help_sections(run([program, command, "--help"])))
    if set(helps) != set(scopes):
        problems.append(f"commands: --help {sorted(helps)}, page {sorted(scopes)}")
    for scope in sorted(set(helps) & set(scopes)):
        if helps[scope] != scopes[scope]:
            where = f"{name} {scope}".strip()
            problems.append(f"{where}: only in --help {sorted(helps[scope] - scopes[scope])}, "
                            f"only in the page {sorted(scopes[scope] - helps[scope])}")
    for section in ("KEYS", "ENVIRONMENT"):
        problems += [f"{section} {term!r} is not in --help" for term in terms.get(section, []) if term not in top]
    if "ENVIRONMENT" not in terms:
        problems.append("the page has no ENVIRONMENT section")
    if len(helps[""]) < 2:
        problems.append(f"--help listed almost nothing: {top!r}")
    if shutil.which("man"):
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
        shown = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                os.path.join(man_folder, name + ".6")],
                               capture_output=True, text=True, env=env, timeout=30)
        if shown.returncode != 0 or shown.stderr.strip():
            problems.append(f"man warns: {shown.stderr.strip()}")
    return problems


def main():
    man_folder, programs = sys.argv[1], sys.argv[2:]
    problems = [f"{os.path.basename(p)}: {problem}" for p in programs for problem in check(man_folder, p)]
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(programs)} manual pages list what --help lists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
