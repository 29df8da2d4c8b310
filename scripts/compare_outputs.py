#!/usr/bin/env python3
"""Runs random command lines through two builds of mwvcalgen-cli and compares
what they write: the files they leave behind, standard output and the exit
code. Used to show that a change keeps every output byte for byte.

  scripts/compare_outputs.py OLD_CLI NEW_CLI [--count 2000] [--seed 1] [--jobs 2]

OLD_CLI is typically a release build of an earlier commit:
  git worktree add /tmp/old <commit>
  (cd /tmp/old && cmake --preset release && cmake --build --preset release --target mwvcalgen-cli)
  scripts/compare_outputs.py /tmp/old/build/release/cli/mwvcalgen-cli build/release/cli/mwvcalgen-cli

Both run with LC_ALL=C.UTF-8 and TZ=UTC in an empty folder of their own.
Messages on standard error are compared too, but only counted: a reworded
message is not a changed output. So is the --help text, which documents the
options rather than being an output. Exits 1 when any output differs.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICS_FIXTURES = ["family.ics", "school.ics", "travel.ics"]
FORMATS = ["txt", "mwv", "opml", "org", "org-datetree", "md", "mm"]
EXTENSIONS = [".txt", ".mwv", ".opml", ".org", ".md", ".mm", ".TXT", ".Mwv", ".out"]
WEEKDAYS = ["mon", "tue", "wed", "thu", "fri", "sat", "sun"]
LANGUAGES = ["de", "fr", "pl", "pt-BR", "ja", "ru", "ar", "he", "en", "en-GB", "es", "fi", "zh-Hant-TW", "sr-Latn",
             "el", "hu", "th", "und", "i-klingon", "xx", "de-u-ca-hebrew", "not a tag"]
TITLES = ["Diary", "Planner", "", " ", "Zoë's year", "<html>notes</html>", "=1+1", "*bold* and /italic/",
          "TODO list", "COMMENT", "Work :tag:", "$x$ and $y$", "a & b < c > d \"quoted\"", "# heading", "- item",
          "1. first", "[link](x)", "back\\slash", "日記", "tab\there", "\u200b", "x" * 255, "x" * 256, "y" * 1022,
          "y" * 1023, "\ufffe", "emoji 🎉", "under_score^up", "call_me src_x", "ends with blank "]
SEPARATORS = ["-", ".", " ", "/", "é", ":", "–", "|"]
BAD_SEPARATORS = ["", "ab", "\t"]
PLAIN_LIST = """# family and work
08-06 Birthday *party*
02-29 Leap day
12-25 Christmas & <dinner>
2027-01-01 New year's day, once
2028-07-04 =SUM(A1)
03-15 {} 
""".format("z" * 300)
BAD_PLAIN_LIST = "08-06 Fine\n13-45 Not a date\n"


def pick(rng, values):
    return values[rng.randrange(len(values))]


def maybe(rng, chance):
    return rng.random() < chance


def random_command_line(rng, fixtures):
    """One command line: mostly valid, now and then a wrong value."""
    args = []
    fmt = None
    if maybe(rng, 0.8):
        fmt = pick(rng, FORMATS)
        args += [pick(rng, ["-f", "--format"]), fmt]
    elif maybe(rng, 0.1):
        args += ["--format", pick(rng, ["TXT", "html", ""])]
    output = rng.random()
    if output < 0.4:
        args += ["-o", "-"]
    elif output < 0.8:
        args += [pick(rng, ["-o", "--output"]), "out" + pick(rng, EXTENSIONS)]
    if maybe(rng, 0.85):
        year = rng.randint(1753, 2199) if maybe(rng, 0.95) else pick(rng, [1752, 2200, 0, -5, "abc", "２０２７", "+2027"])
        args += [pick(rng, ["-y", "--year"]), str(year)]
    if maybe(rng, 0.5):
        title = pick(rng, TITLES)
        args += ["--title=" + title] if title.startswith("-") or maybe(rng, 0.2) else ["-t", title]
    elif maybe(rng, 0.2):
        args += ["--no-title"]
    if maybe(rng, 0.5):
        args += ["--weekday", pick(rng, ["none", "short-before", "long-before", "short-after", "long-after"])]
    if maybe(rng, 0.3):
        args += ["--comma"]
    if maybe(rng, 0.5):
        args += ["--layout", pick(rng, ["day", "dmy", "mdy", "ymd"])]
    if maybe(rng, 0.4):
        args += ["--day-format", pick(rng, ["none", "plain", "two-digit"])]
    if maybe(rng, 0.4):
        args += ["--month-format", pick(rng, ["none", "plain", "two-digit", "short", "long"])]
    if maybe(rng, 0.4):
        args += ["--year-format", pick(rng, ["none", "two-digit", "four-digit"])]
    if maybe(rng, 0.5):
        args += ["--heading", str(rng.randint(0, 11) if maybe(rng, 0.95) else pick(rng, [12, -1, "x"]))]
    if maybe(rng, 0.5):
        choice = rng.random()
        if choice < 0.2:
            value = pick(rng, ["none", "weekend"])
        else:
            value = ",".join(rng.sample(WEEKDAYS, rng.randint(1, 4)))
        if maybe(rng, 0.03):
            value = pick(rng, ["mon,,tue", "funday", "MON"])
        args += ["--highlight", value]
    if maybe(rng, 0.4):
        colour = "".join(rng.choice("0123456789abcdefABCDEF") for _ in range(6))
        if maybe(rng, 0.3):
            colour = "#" + colour
        if maybe(rng, 0.03):
            colour = pick(rng, ["12345", "GGGGGG", "#1234567"])
        args += ["--colour", colour]
    if maybe(rng, 0.35):
        args += ["--language", pick(rng, LANGUAGES)]
    if maybe(rng, 0.35):
        args += ["--start-month", str(rng.randint(1, 12) if maybe(rng, 0.95) else pick(rng, [0, 13, "x"]))]
    if maybe(rng, 0.3):
        args += ["--week-numbers"]
    if maybe(rng, 0.35):
        for _ in range(rng.randint(1, 3)):
            args += ["--dates", pick(rng, fixtures[:-2] if maybe(rng, 0.95) else fixtures[-2:])]
        if maybe(rng, 0.5):
            args += ["--dates-colour", "".join(rng.choice("0123456789ABCDEF") for _ in range(6))]
    if maybe(rng, 0.35):
        args += ["--separator", pick(rng, SEPARATORS if maybe(rng, 0.95) else BAD_SEPARATORS)]
    if maybe(rng, 0.08):
        args += ["--preview"]
    if maybe(rng, 0.01):
        args += pick(rng, [["--no-such-option"], ["stray"], ["-y"]])
    return args


def run(cli, args, workdir):
    """What one run leaves: exit code, standard output and error, and the files it wrote."""
    if os.path.exists(workdir):
        shutil.rmtree(workdir)
    os.makedirs(workdir)
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "TZ": "UTC", "HOME": workdir}
    done = subprocess.run([cli] + args, cwd=workdir, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=120)
    files = {}
    for name in sorted(os.listdir(workdir)):
        with open(os.path.join(workdir, name), "rb") as f:
            files[name] = f.read()
    return done.returncode, done.stdout, done.stderr, files


def compare(case, old_cli, new_cli, scratch):
    number, args = case
    old = run(old_cli, args, os.path.join(scratch, f"old-{number % 64}"))
    new = run(new_cli, args, os.path.join(scratch, f"new-{number % 64}"))
    same_output = old[0] == new[0] and old[1] == new[1] and old[3] == new[3]
    return number, args, same_output, old[2] == new[2], old, new


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old_cli")
    parser.add_argument("new_cli")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()
    old_cli, new_cli = os.path.abspath(options.old_cli), os.path.abspath(options.new_cli)

    scratch = tempfile.mkdtemp(prefix="compare-outputs-")
    fixtures = [os.path.join(REPO, "tests", "dates", "fixtures", name) for name in ICS_FIXTURES]
    for name, text in [("special.txt", PLAIN_LIST), ("bad.txt", BAD_PLAIN_LIST)]:  # bad.txt stops a run
        path = os.path.join(scratch, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        fixtures.append(path)
    fixtures.append(os.path.join(scratch, "missing.ics"))  # the last two cannot be read

    rng = random.Random(options.seed)
    cases = [(number, random_command_line(rng, fixtures)) for number in range(options.count)]
    identical, stderr_differs, exit_codes = 0, 0, {}
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for number, args, same, same_stderr, old, new in pool.map(
                    lambda case: compare(case, old_cli, new_cli, scratch), cases):
                exit_codes[old[0]] = exit_codes.get(old[0], 0) + 1
                if same:
                    identical += 1
                else:
                    print(f"DIFFERS #{number}: {args!r}\n  exit {old[0]} / {new[0]}, files {sorted(old[3])} / "
                          f"{sorted(new[3])}", file=sys.stderr)
                if not same_stderr:
                    stderr_differs += 1
                    if stderr_differs <= 5:
                        print(f"message differs #{number}: {args!r}\n  old: {old[2][:300]!r}\n  new: {new[2][:300]!r}",
                              file=sys.stderr)
        same_help = (run(old_cli, ["--help"], os.path.join(scratch, "old-help"))[1] ==
                     run(new_cli, ["--help"], os.path.join(scratch, "new-help"))[1])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    codes = ", ".join(f"exit {code}: {count}" for code, count in sorted(exit_codes.items()))
    print(f"{identical} of {options.count} identical ({codes}); messages differ in {stderr_differs}; "
          f"the --help text {'is identical' if same_help else 'differs'}")
    return 0 if identical == options.count else 1


if __name__ == "__main__":
    sys.exit(main())
