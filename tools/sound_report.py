#!/usr/bin/env python3
"""Lists every built sound with its length, channels, peak and loudness, to check they are even.

Usage: sound_report.py --assets <build>/assets [--sort name|loud]
Columns: length (s), channels, peak (dBFS), RMS of the whole clip, and the RMS of its loudest
400 ms window: the measure the pipeline normalises effects by (tunes go by the whole RMS).
"""
import argparse
import array
import concurrent.futures as cf
import math
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from synth.render import loudness  # noqa: E402

RATE = 44100


def measure(path):
    info = subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True)
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-r", str(RATE), "-"], capture_output=True)
    if info.returncode != 0 or raw.returncode != 0:
        return path, None
    n_ch = int(info.stdout.strip())
    data = array.array("f")
    data.frombytes(raw.stdout)
    channels = [list(data[c::n_ch]) for c in range(n_ch)]
    peak = max(max(abs(x) for x in c) for c in channels)
    return path, {
        "secs": len(channels[0]) / RATE,
        "channels": n_ch,
        "peak": 20 * math.log10(max(peak, 1e-10)),
        "rms": loudness(channels, True),
        "loud": loudness(channels, False),
    }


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
    with cf.ProcessPoolExecutor() as pool:
        rows = list(pool.map(measure, files))
    if args.sort == "loud":
        rows.sort(key=lambda r: r[1]["loud"] if r[1] else 0.0)
    print(f"{'sound':40} {'secs':>6} {'ch':>2} {'peak':>6} {'rms':>6} {'loud400':>7}")
    bad = 0
    for path, s in rows:
        rel = path.relative_to(root).as_posix()
        if s is None:
            print(f"{rel:40} unreadable")
            bad += 1
            continue
        print(f"{rel:40} {s['secs']:6.2f} {s['channels']:>2} {s['peak']:6.1f} {s['rms']:6.1f} {s['loud']:7.1f}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
