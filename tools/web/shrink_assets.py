#!/usr/bin/env python3
"""Copies the built assets for the browser build, with the pictures cut to 256 colours.

The page downloads every asset before the game starts, and the pictures are most of it: pngquant
makes each PNG a palette picture (a third of the size; the flat, outlined art keeps its look), and
one whose colours do not fit keeps its original. Only what changed since the last run is redone;
files gone from the source are removed. Cut pictures are also kept in a cache folder by their
source's contents, so that a fresh build folder (a CI run) does not cut them again.

    tools/web/shrink_assets.py --source build/web/assets --out build/web/site-assets [--cache DIR]
"""

import argparse
import concurrent.futures
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys

QUALITY = "70-95"  # pngquant's range: below 70 it keeps the original picture
PNGQUANT = ["pngquant", "--quality=" + QUALITY, "--speed", "3", "--strip", "--force"]


def cut(source, cache):
    """The cached cut of a picture, made when missing; None when it keeps its original."""
    key = hashlib.sha256(" ".join(PNGQUANT).encode() + source.read_bytes()).hexdigest()
    cut_picture, kept = cache / (key + ".png"), cache / (key + ".original")
    if not cut_picture.is_file() and not kept.is_file():
        cache.mkdir(parents=True, exist_ok=True)
        partial = cache / (key + ".partial.png")
        result = subprocess.run(PNGQUANT + ["--output", str(partial), "--", str(source)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode == 0:
            os.replace(partial, cut_picture)
        elif result.returncode in (98, 99):  # it would not be smaller, or not good enough
            kept.touch()
        else:
            raise RuntimeError("pngquant failed on %s: %s" % (source, result.stderr.strip()))
    return cut_picture if cut_picture.is_file() else None


def shrink(source, target, cache):
    target.parent.mkdir(parents=True, exist_ok=True)
    picture = cut(source, cache) if source.suffix == ".png" else None
    shutil.copyfile(picture or source, target)
    return picture is not None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--cache", type=pathlib.Path,
                        default=pathlib.Path(os.environ.get("CC_WEB_CACHE") or
                                             pathlib.Path(os.environ.get("XDG_CACHE_HOME") or
                                                          pathlib.Path.home() / ".cache") / "clockout-web")
                        / "pictures")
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
        shrunk = sum(pool.map(lambda name: shrink(args.source / name, args.out / name, args.cache), stale))
    before = sum((args.source / name).stat().st_size for name in wanted)
    after = sum((args.out / name).stat().st_size for name in wanted)
    print("shrink_assets: %d redone (%d pictures cut), %.1f MB -> %.1f MB" % (
        len(stale), shrunk, before / 1048576, after / 1048576))


if __name__ == "__main__":
    main()
