#!/usr/bin/env python3
"""Copies the built assets for the browser build, with the pictures cut to 256 colours.

The page downloads every asset before the game starts, and the pictures are most of it: pngquant
makes each PNG a palette picture (a third of the size; the flat, outlined art keeps its look), and
one whose colours do not fit keeps its original. Only what changed since the last run is redone;
files gone from the source are removed.

    tools/web/shrink_assets.py --source build/web/assets --out build/web/site-assets
"""

import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys

QUALITY = "70-95"  # pngquant's range: below 70 it keeps the original picture


def shrink(source, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    if source.suffix == ".png":
        result = subprocess.run(["pngquant", "--quality=" + QUALITY, "--speed", "3", "--strip", "--force",
                                 "--output", str(target), "--", str(source)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode == 0:
            return True
        if result.returncode not in (98, 99):  # 98, 99: it would not be smaller or good enough
            raise RuntimeError("pngquant failed on %s: %s" % (source, result.stderr.strip()))
    shutil.copyfile(source, target)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    if not shutil.which("pngquant"):
        sys.exit("shrink_assets: pngquant is missing (tools/install-deps.sh --web)")

    wanted = {path.relative_to(args.source) for path in args.source.rglob("*") if path.is_file()}
    for path in sorted(args.out.rglob("*"), reverse=True):
        relative = path.relative_to(args.out)
        if path.is_file() and relative not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()
    stale = [name for name in sorted(wanted)
             if not (args.out / name).is_file()
             or os.stat(args.out / name).st_mtime < os.stat(args.source / name).st_mtime]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        shrunk = sum(pool.map(lambda name: shrink(args.source / name, args.out / name), stale))
    before = sum((args.source / name).stat().st_size for name in wanted)
    after = sum((args.out / name).stat().st_size for name in wanted)
    print("shrink_assets: %d redone (%d pictures cut), %.1f MB -> %.1f MB" % (
        len(stale), shrunk, before / 1048576, after / 1048576))


if __name__ == "__main__":
    main()
