#!/usr/bin/env python3
"""Kills the game with SIGKILL while it plays, again and again on one data folder, and checks what
survived against what the game had confirmed.

Each run plays the progress playscripts (a clear, an item got, a hint unlocked, ...) on the same data
folder with --trace, so that every `expect store KEY VALUE` line the game finished is a value the store
had confirmed, and every `start` line finished confirms the `store` lines before it. The run is killed:
  write    just before the line that makes a confirmed write (the tap that clears, that gets the item),
           after a random moment of it
  random   at a random time of the whole run
  startup  within the launch
  app      the game itself, no playscript: launched on the select screen in a window, killed at a
           random time (windowed series only)
After each kill the store must open as a sound database holding every confirmed value, nothing may
have been moved aside as unreadable, and every finished line of analytics.jsonl must be JSON (a last
line the kill cut short is cut off by the next launch, which the next run checks).

    tools/kill_game.py --game build/debug/clockout-caper --runs 1000 [--windowed] [--seed S]

Prints one line per failed check and a summary; exit code 1 when any check failed, 77 when a windowed
series has no display.
"""

import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "tests" / "play"
# Scripts whose store values only ever rise, so that a value once confirmed must stay. On a folder
# with progress some fail late (the select screen opens on another page): what they confirmed on the
# way counts all the same.
SCRIPTS = ["stage1_solution", "stage2_solution", "hint_unlock_english", "stage16_solution", "stage18_solution"]
SKIPPED = 77


def commands(script):
    """(line number, words) of each command line of a playscript (these scripts quote nothing)."""
    for number, line in enumerate(script.read_text().splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if words:
            yield number, words


class Script:
    """What finishing each line of one playscript confirms, and where its writes happen."""

    def __init__(self, path):
        self.path = path
        self.confirms = {}  # line -> [(key, value)]
        self.before_writes = []  # lines after which a confirmed write begins
        pending = []
        previous, action = None, None
        for number, words in commands(path):
            if words[0] == "store":
                pending.append((words[1], int(words[2])))
            elif words[0] == "start":
                self.confirms[number], pending = pending, []
            elif words[:2] == ["expect", "store"] and int(words[3]) != 0:
                self.confirms.setdefault(number, []).append((words[2], int(words[3])))
                if action is not None:
                    self.before_writes.append(action)
            if words[0] != "expect":
                action = previous
            previous = number


class Series:
    def __init__(self, args):
        self.args = args
        self.random = random.Random(args.seed)
        self.data = Path(tempfile.mkdtemp(prefix="cc-kill-"))
        # in a window the scripts play in real time: the first two make a run of seconds, not minutes
        names = SCRIPTS[:2] if args.windowed else SCRIPTS
        self.scripts = [Script(PLAY / f"{name}.play") for name in names]
        self.confirmed = {}
        self.failures = 0
        self.kills = {}
        self.full_run_seconds = None  # of the latest run that ended by itself
        self.writes = {str(s.path): set(s.before_writes) for s in self.scripts}
        self.reached_writes = set()

    def game(self, extra):
        command = [str(self.args.game), "--data-dir", str(self.data)]
        if self.args.assets:
            command += ["--assets", str(self.args.assets)]
        if not self.args.windowed:
            command.append("--headless")
        return command + extra

    def play_command(self):
        command = ["--trace", "--quiet"]
        for script in self.scripts:
            command += ["--play", str(script.path)]
        return self.game(command)

    def fail(self, run, what):
        self.failures += 1
        print(f"kill_game: run {run}: {what}", flush=True)

    # ---- one run ----

    def run(self, number, mode):
        app = mode == "app"
        command = self.game(["--quiet", "--scene", "select"]) if app else self.play_command()
        started = time.monotonic()
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        done = []  # (script path, line) in the order the game finished them
        reached = threading.Event()
        target = None
        if mode == "write":
            # a line the scripts reach on this folder (some fail earlier once it holds progress)
            target = self.random.choice(sorted(self.reached_writes))

        def read():
            for line in game.stdout:
                file, _, rest = line.rpartition(":")[0].rpartition(":")
                if rest.strip().isdigit() and line.rstrip().endswith(": done"):
                    done.append((file, int(rest)))
                    if (file, int(rest)) == target:
                        reached.set()

        reader = threading.Thread(target=read)
        reader.start()
        if mode == "write":
            reached.wait(timeout=self.full_run_seconds * 2 + 1)
            # headless, a tap's frames take well under a millisecond; in a window each lasts 1/60 s
            time.sleep(self.random.uniform(0, 0.1 if self.args.windowed else 0.002))
        elif mode == "startup":
            time.sleep(self.random.uniform(0, 0.4))
        elif mode == "app":
            time.sleep(self.random.uniform(0, 4.0))
        elif mode == "random":
            time.sleep(self.random.uniform(0, self.full_run_seconds))
        else:
            game.wait()
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
        game.wait()
        reader.join()
        if killed:
            self.kills[mode] = self.kills.get(mode, 0) + 1
        elif not app:
            self.full_run_seconds = time.monotonic() - started
        if not killed and (game.returncode not in (0, 1) or app):
            self.fail(number, f"{mode}: the game ended by itself with code {game.returncode} (a crash?)")
        for file, line in done:
            if line in self.writes.get(file, ()):
                self.reached_writes.add((file, line))
            for script in self.scripts:
                if str(script.path) == file:
                    for key, value in script.confirms.get(line, []):
                        self.confirmed[key] = value
        self.check(number, mode)
        return time.monotonic() - started

    # ---- what survived ----

    def check(self, run, mode):
        store = self.data / "progress.db"
        moved = [p.name for p in self.data.iterdir() if p.name.endswith((".corrupt", ".foreign")) or ".corrupt." in p.name]
        if moved:
            self.fail(run, f"{mode}: set aside after the kill: {', '.join(moved)}")
        if store.exists():
            try:
                database = sqlite3.connect(f"file:{store}?mode=ro", uri=True)
                integrity = database.execute("PRAGMA integrity_check").fetchone()[0]
                values = dict(database.execute("SELECT key, value FROM store").fetchall())
                database.close()
            except sqlite3.Error as error:
                self.fail(run, f"{mode}: the store does not open: {error}")
                return
            if integrity != "ok":
                self.fail(run, f"{mode}: the store is damaged: {integrity}")
            for key, value in self.confirmed.items():
                if values.get(key) != value:
                    self.fail(run, f"{mode}: {key} confirmed {value}, the store holds {values.get(key)}")
        elif self.confirmed:
            self.fail(run, f"{mode}: the store is gone after {len(self.confirmed)} confirmed values")
        events = self.data / "analytics.jsonl"
        if events.exists():
            lines = events.read_bytes().split(b"\n")
            # the last piece is empty after a whole line, or a line the kill cut short
            for index, line in enumerate(lines[:-1]):
                try:
                    json.loads(line)
                except ValueError:
                    self.fail(run, f"{mode}: analytics.jsonl line {index + 1} is not JSON: {line[:80]!r}")

    def go(self):
        print(f"kill_game: data folder {self.data}", flush=True)
        # one whole run first: how long a run lasts, where the writes are, and that the scripts pass
        # on a fresh folder
        self.full_run_seconds = 0
        self.run(0, "whole")
        if not self.reached_writes:
            self.fail(0, "the scripts reached none of their writes")
            return
        modes = ["write", "write", "random", "random", "startup"] + (["app"] if self.args.windowed else [])
        for run in range(1, self.args.runs + 1):
            self.run(run, self.random.choice(modes))
            if run % 100 == 0:
                print(f"kill_game: {run} runs, {sum(self.kills.values())} kills, {self.failures} failed", flush=True)
        # the last kill may have cut a line short: the next launch cuts it off, and all is JSON again
        self.run(self.args.runs + 1, "startup")
        kills = ", ".join(f"{count} {mode}" for mode, count in sorted(self.kills.items()))
        print(f"kill_game: {sum(self.kills.values())} kills ({kills}) in {self.args.runs} runs, "
              f"{len(self.confirmed)} values confirmed, {self.failures} failed checks", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", required=True, type=Path)
    parser.add_argument("--assets", type=Path)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--windowed", action="store_true", help="in a window (needs a display)")
    parser.add_argument("--keep", action="store_true", help="keep the data folder")
    args = parser.parse_args()
    if args.windowed and not os.environ.get("DISPLAY"):
        print("kill_game: no display for a windowed series; skipped")
        return SKIPPED
    series = Series(args)
    try:
        series.go()
    finally:
        if not args.keep:
            for path in sorted(series.data.rglob("*"), reverse=True):
                path.rmdir() if path.is_dir() else path.unlink()
            series.data.rmdir()
    return 1 if series.failures else 0


if __name__ == "__main__":
    sys.exit(main())
