#!/usr/bin/env python3
"""Builds the game's assets from the sources under assets/ into the folder the game loads.

Steps: scenes are copied, the shipped fonts are cut to the characters of the game's texts (and
checked to hold them all), SVG art is rasterised to PNG with only the listed fonts visible and cut
to a palette where that keeps its look, and sound recipes are synthesised and encoded to OGG
Vorbis. Only outputs whose source (or the tool that makes them) changed are rebuilt; outputs of
removed sources are deleted. See assets/PIPELINE.md.
"""
import argparse
import concurrent.futures as cf
import os
import pathlib
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from pipeline import pictures, steps, texts  # noqa: E402
from pipeline.manifest import Manifest, hash_bytes  # noqa: E402


def parse_args():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source", required=True, help="the assets/ folder")
    ap.add_argument("--out", required=True, help="where the game loads its assets from")
    ap.add_argument("--work", help="scratch folder for generated config (default: beside --out)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--quiet", action="store_true", help="print only errors and the summary")
    return ap.parse_args()


def remove_output(out, rel):
    path = out / rel
    if path.exists():
        path.unlink()
    parent = path.parent
    while parent != out and parent.exists() and not any(parent.iterdir()):
        parent.rmdir()
        parent = parent.parent


def main():
    args = parse_args()
    started = time.monotonic()
    src, out = pathlib.Path(args.source), pathlib.Path(args.out)
    work = pathlib.Path(args.work) if args.work else out.parent / "asset-work"
    out.mkdir(parents=True, exist_ok=True)
    manifest = Manifest(out)
    errors = []

    fonts = steps.font_list(src, errors)
    characters = texts.characters(src)
    copy_jobs = list(steps.scene_jobs(src, manifest))
    art_jobs = list(steps.art_jobs(src, manifest, steps.fonts_hash(fonts, manifest)))
    # Fonts are cut in the worker processes with the sounds, the biggest first.
    process_jobs = list(steps.font_jobs(fonts, characters, manifest)) + list(steps.sound_jobs(src, manifest))
    for path in steps.stray_sound_sources(src):
        errors.append(f"{path}: not a sound source (recipes are .sfx in stage/ and anime/, "
                      ".tune in bgm/, .inc in lib/)")
    wanted = {j.rel: j for j in copy_jobs + art_jobs + process_jobs}
    if len(wanted) != len(copy_jobs) + len(art_jobs) + len(process_jobs):
        seen = {}
        for j in copy_jobs + art_jobs + process_jobs:
            if j.rel in seen:
                errors.append(f"{j.source}: makes {j.rel}, which {seen[j.rel]} makes too")
            seen[j.rel] = j.source

    built = {}  # rel -> key of every output now in place
    for rel, job in wanted.items():
        if manifest.is_current(rel, job.key, out):
            built[rel] = job.key
    todo = [j for j in wanted.values() if j.rel not in built]

    removed = [rel for rel in manifest.outputs if rel not in wanted]
    for rel in removed:
        remove_output(out, rel)
        if not args.quiet:
            print(f"removed {rel}")

    def done(job, error):
        if error:
            errors.append(error)
            remove_output(out, job.rel)  # no stale output may outlive a broken source
        else:
            built[job.rel] = job.key
            if not args.quiet:
                print(f"{job.step:5} {job.rel}")

    for job in (j for j in todo if j.step == "copy"):
        try:
            steps.run_copy(job, out)
            done(job, None)
        except OSError as e:
            done(job, f"{job.source}: cannot copy: {e.strerror}")

    art_todo = [j for j in todo if j.step == "art"]
    process_todo = sorted((j for j in todo if j.step in ("font", "sound")), key=lambda j: -j.cost)
    if art_todo or process_todo:
        conf = pictures.fontconfig_file(work, fonts)
        with cf.ThreadPoolExecutor(max_workers=args.jobs) as threads:
            procs = cf.ProcessPoolExecutor(max_workers=min(args.jobs, len(process_todo))) if process_todo else None
            try:
                futures = {(procs.submit(steps.run_font, j, out, characters) if j.step == "font"
                            else procs.submit(steps.run_sound, j, out)): j for j in process_todo}
                if art_todo:
                    pictures.prepare_fonts(conf)
                    futures.update({threads.submit(pictures.run_art, j, out, conf): j
                                    for j in sorted(art_todo, key=lambda j: -j.cost)})
                for future in cf.as_completed(futures):
                    job = futures[future]
                    try:
                        done(job, future.result())
                    except Exception as e:  # a crash in a worker still names its source
                        done(job, f"{job.source}: {type(e).__name__}: {e}")
            finally:
                if procs:
                    procs.shutdown()

    manifest.save(built)
    elapsed = time.monotonic() - started
    print(f"assets: {len(todo) - sum(1 for j in todo if j.rel not in built)} built, "
          f"{len(wanted) - len(todo)} up to date, {len(removed)} removed, "
          f"{len(errors)} errors in {elapsed:.2f} s")
    for e in errors:
        print(f"error: {e}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
