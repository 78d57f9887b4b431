#!/usr/bin/env python3
"""Checks that the code's folders form layers: a file includes only from its own layer or one below.

Usage: check_layers.py [--source <repository>]

    engine                   our own engine: it knows nothing of the game
    text sound ads run       the game's texts, sound, ads and the run's state
    core                     the current stage, items, the clear and game-over flows, transitions
    screens                  the screens around the stages: title, select, menu, hints, sharing
    stages special           the stage scripts and the special stage
    app                      main(): the command line, the platform services, the frame loop

Prints each include that reaches up, as file:line, and each exception below that no longer
occurs; exit code 1 when there is one of either, else 0.
"""
import argparse
import pathlib
import re
import sys

LAYERS = (("engine",), ("text", "sound", "ads", "run"), ("core",), ("screens",), ("stages", "special"),
          ("app",))
LAYER_OF = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

# Includes allowed to reach up for a while, as ("folder/File.cpp", "folder/Included.h"), each with
# a comment on why and until when; the check says when one no longer occurs.
EXCEPTIONS = set()

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def upward_includes(source):
    """(file, line number, included path) of every include that reaches a higher layer."""
    found = []
    for folder in LAYER_OF:
        for path in sorted((source / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = path.relative_to(source).as_posix()
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                top = included.split("/", 1)[0]
                if "/" in included and top in LAYER_OF and LAYER_OF[top] > LAYER_OF[folder]:
                    found.append((name, number, included))
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--source", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[1])
    args = parser.parse_args(argv)
    found = upward_includes(args.source)
    problems = 0
    for name, number, included in found:
        if (name, included) in EXCEPTIONS:
            continue
        print(f"{name}:{number}: includes {included}, a folder above its own")
        problems += 1
    still = {(name, included) for name, _, included in found}
    for name, included in sorted(EXCEPTIONS - still):
        print(f"{name} no longer includes {included}: take it out of EXCEPTIONS in tools/check_layers.py")
        problems += 1
    print(f"{len(found) - len(EXCEPTIONS & still)} includes reaching up, {problems} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
