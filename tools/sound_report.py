#!/usr/bin/env python3
"""Lists every built sound with its length, channels, peak and loudness, to check they are even.

Usage: sound_report.py --assets <build>/assets [--sort loud|name]
Columns: peak (dBFS), RMS over the whole clip, and the loudest 50 ms window, as sox measures them.
"""
import argparse
import concurrent.futures as cf
import pathlib
import re
import subprocess
import sys


def measure(path):
    res = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, text=True)
    if res.returncode != 0:
        return path, None
    stats = {}
    for line in res.stderr.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|RMS Pk dB|Length s|Num samples)\s+(\S+)", line)
        if m:
            stats[m.group(1)] = m.group(2)
    info = subprocess.run(["soxi", "-D", str(path)], capture_output=True, text=True)
    chans = subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True)
    stats["Length s"] = info.stdout.strip()
    stats["channels"] = chans.stdout.strip()
    return path, stats


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--sort", choices=("name", "loud"), default="name")
    args = ap.parse_args()
    root = pathlib.Path(args.assets)
    files = sorted(list(root.glob("Sound/**/*.ogg")) + list(root.glob("Audio/**/*.ogg")))
    if not files:
        print(f"no sounds under {root}")
        return 1
    with cf.ThreadPoolExecutor() as pool:
        rows = list(pool.map(measure, files))
    if args.sort == "loud":
        rows.sort(key=lambda r: float(r[1]["RMS Pk dB"]) if r[1] else 0.0)
    print(f"{'sound':40} {'secs':>6} {'ch':>2} {'peak':>6} {'rms':>6} {'rmsPk':>6}")
    bad = 0
    for path, s in rows:
        rel = path.relative_to(root).as_posix()
        if s is None:
            print(f"{rel:40} unreadable")
            bad += 1
            continue
        print(f"{rel:40} {float(s['Length s']):6.2f} {s['channels']:>2} {s['Pk lev dB']:>6} "
              f"{s['RMS lev dB']:>6} {s['RMS Pk dB']:>6}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
