#!/usr/bin/env python3
"""Builds the game's assets from the sources under assets/ (placeholder until the pipeline lands)."""
import argparse, pathlib, shutil

ap = argparse.ArgumentParser()
ap.add_argument("--source", required=True)
ap.add_argument("--out", required=True)
args = ap.parse_args()
src, out = pathlib.Path(args.source), pathlib.Path(args.out)
out.mkdir(parents=True, exist_ok=True)
for scene in (src / "scenes").glob("*.json"):
    dest = out / "scenes" / scene.name
    dest.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(scene, dest)
