#!/usr/bin/env python3
"""The game beside its floor, measured from outside under Xvfb: see bench/compare.sh."""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -br"]
# The splash's designed timing from its first frame to the title: fade in, dim, the hide delay.
SPLASH_SECONDS = 1.5 + 1.2 + 0.2
# A swipe across the middle of the 540x960 window, right to left, as a finger pages.
SWIPE = "3:450,480:90,480:120"
# Frames further apart than this end an animation.
ANIMATION_GAP_MS = 100


class Run:
    """One program under the probe: what the probe printed and the frames the program logged."""

    def __init__(self, probe_output, frame_log):
        self.values = dict(line.split("=", 1) for line in probe_output.splitlines() if "=" in line)
        t0 = float(self.values["t0_us"])
        lines = [line.split() for line in (frame_log.read_text() if frame_log.exists() else "").splitlines()]
        # The floor logs each drawn frame's end; the game each frame's end, beginning and whether it
        # drew. All in ms after the exec.
        self.frames = [(int(f[0]) - t0) / 1000 for f in lines if len(f) == 1 or f[2] == "1"]
        self.passes = [((int(f[1]) - t0) / 1000, (int(f[0]) - t0) / 1000) for f in lines if len(f) == 3]

    def number(self, key):
        v = float(self.values.get(key, -1))
        return None if v < 0 else v

    def cpu_percent(self):
        cpu, window = self.number("cpu_ms"), self.number("cpu_window_ms")
        return 100 * cpu / window if cpu is not None and window else None

    def main_thread_ms(self):
        """The CPU of the program's own first thread (the game loop), the rest being the renderer's."""
        first = self.values.get("threads", "").split(",", 1)[0].rsplit(":", 1)
        return float(first[1]) if len(first) == 2 else None

    def frames_between(self, start_ms, end_ms):
        return [t for t in self.frames if start_ms <= t <= end_ms]

    def longest_pass(self, start_ms, end_ms):
        """The longest frame's own time (ms) from its beginning to its end, drawn or not: a screen
        that stays still between two drawn frames (a designed pause) is not a frame."""
        spans = [end - begin for begin, end in self.passes if start_ms <= end <= end_ms]
        return max(spans) if spans else None

    def animation(self, start_ms, end_ms):
        """fps and the longest gap (ms) of the frames drawn in the window, and CPU ms per frame drawn
        (all threads, and the main thread alone)."""
        frames = self.frames_between(start_ms, end_ms)
        if len(frames) < 2:
            return None
        gaps = [b - a for a, b in zip(frames, frames[1:])]
        moving = [g for g in gaps if g < ANIMATION_GAP_MS]
        fps = 1000 * len(moving) / sum(moving) if moving else 0
        cpu, main = self.number("cpu_ms"), self.main_thread_ms()
        return {"fps": fps, "max_ms": max(gaps), "cpu_per_frame": cpu / len(frames) if cpu else None,
                "main_per_frame": main / len(frames) if main is not None else None}


class Harness:
    def __init__(self, build, runs, scratch):
        self.build, self.runs, self.scratch = build, runs, scratch
        self.game = build / "clockout-caper"
        self.probe = build / "bench" / "xprobe"
        self.floor = build / "bench" / "floor"
        self.picture = build / "assets" / "ui" / "title" / "title_bg.png"
        self.count = 0

    def probe_run(self, probe_args, command):
        self.count += 1
        log = self.scratch / f"frames-{self.count}.log"
        cmd = XVFB + [str(self.probe)] + probe_args + ["--"] + command + ["--frame-log", str(log)]
        out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
        return Run(out, log)

    def game_run(self, probe_args, game_args):
        data = self.scratch / f"data-{self.count}"
        return self.probe_run(probe_args, [str(self.game), "--data-dir", str(data), "--quiet"] + game_args)

    def floor_run(self, probe_args, floor_args=()):
        return self.probe_run(probe_args, [str(self.floor), str(self.picture)] + list(floor_args))

    def reference_title(self):
        ref = self.scratch / "title.ppm"
        self.game_run(["--until", "4", "--capture", f"3.5:{ref}"], ["--scene", "title"])
        return ref

    def every_scene_peak_mib(self):
        """Peak RSS of one process that starts every scene in turn in a window."""
        script = self.scratch / "every-scene.play"
        names = sorted(p.stem for p in (self.build / "assets" / "scenes").glob("*.json") if p.stem != "start")
        script.write_text("start\nwait 4\n" + "".join(f"start {n}\nwait 1\n" for n in names))
        out = self.scratch / "time"
        subprocess.run(XVFB + ["/usr/bin/time", "-f", "%M", "-o", str(out), str(self.game), "--quiet",
                               "--play", str(script)], capture_output=True, check=True)
        return int(out.read_text().split()[-1]) / 1024

    def measure(self):
        ref = self.reference_title()
        rows = {}

        def add(key, value):
            rows.setdefault(key, []).append(value)

        for _ in range(self.runs):
            floor = self.floor_run(["--until", "6", "--cpu", "2:5"])
            add("floor first", floor.number("first_frame_ms"))
            add("floor anim", floor.animation(2000, 5000))
            add("floor rss", floor.number("hwm_kib") / 1024)
            add("floor cpu", floor.cpu_percent())
            still = self.floor_run(["--until", "11.5", "--cpu", "3:11"], ["--still", "--audio"])
            add("floor still", still.cpu_percent())

            # the splash's fade in, away from its first and last frames, then the title to idle
            launch = self.game_run(["--until", "8", "--cpu", "0.6:1.8", "--ref", str(ref)], [])
            first = launch.number("first_frame_ms")
            add("game first", first)
            shown = launch.number("ref_ms")
            add("title late", shown - first - 1000 * SPLASH_SECONDS if shown and first else None)
            add("game rss", launch.number("hwm_kib") / 1024)
            add("splash", launch.animation(600, 1800))
            still = self.game_run(["--until", "11.5", "--cpu", "3:11"], ["--scene", "title"])
            add("game still", still.cpu_percent())

            swipe = self.game_run(["--until", "4.4", "--cpu", "3:4", "--drag", SWIPE], ["--scene", "select"])
            add("select swipe", swipe.animation(3000, 4000))
            glide = self.game_run(["--until", "4.4", "--cpu", "3:4", "--drag", SWIPE], ["--scene", "stage5"])
            add("room glide", glide.animation(3000, 4000))
            stage1 = self.game_run(["--until", "2"], ["--scene", "stage1"])
            add("stage1 first", stage1.number("first_frame_ms"))
            # select → stage 1 through the stage-title fade
            change = self.game_run(["--until", "7", "--cpu", "3:6", "--click", STAGE1_BUTTON],
                                   ["--scene", "select"])
            add("scene change", change.animation(3000, 6000))
            add("scene change pass", change.longest_pass(3000, 6000))
        rows.update(self.measure_every_scene(1))
        return rows

    def measure_every_scene(self, runs):
        return {"every scene rss": [self.every_scene_peak_mib() for _ in range(runs)]}


# Stage 1's button on the first select page, in window points.
STAGE1_BUTTON = "3:105,255"


def spread(values, fmt="{:.0f}"):
    values = sorted(v for v in values if v is not None)
    if not values:
        return "–"
    med = statistics.median(values)
    if len(values) == 1:
        return fmt.format(med)
    return f"{fmt.format(med)} ({fmt.format(values[0])}–{fmt.format(values[-1])})"


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def ratio(a, b):
    return f"{a / b:.2f}×" if a is not None and b else "–"


def sizes(build, scratch):
    stripped = scratch / "stripped"
    subprocess.run(["strip", "-o", str(stripped), str(build / "clockout-caper")], check=True)
    assets = sum(p.stat().st_size for p in (build / "assets").rglob("*")
                 if p.is_file() and p.name != ".pipeline-manifest.json")
    return stripped.stat().st_size / 2**20, assets / 2**20


def table(rows, build, scratch):
    program, assets = sizes(build, scratch)
    floor_anim = rows["floor anim"]
    floor_per_frame = median([a["cpu_per_frame"] for a in floor_anim if a])
    out = ["| figure | floor | game | game ÷ floor | aim |", "|---|---|---|---|---|"]
    out.append(f"| exec → first visible frame (ms) | {spread(rows['floor first'])} | {spread(rows['game first'])} "
               f"| {ratio(median(rows['game first']), median(rows['floor first']))} | ≤ 1.1× |")
    out.append(f"| `--scene stage1` exec → first frame (ms) | – | {spread(rows['stage1 first'])} | – | ≤ 300 |")
    out.append(f"| title shown after the splash's designed end (ms) | – | {spread(rows['title late'])} | – | ≈ 0 |")
    out.append(f"| CPU while the floor redraws every frame (% of a core) | {spread(rows['floor cpu'])} | – | – | – |")
    out.append(f"| CPU at a still screen (% of a core; floor with audio open) | "
               f"{spread(rows['floor still'], '{:.2f}')} | {spread(rows['game still'], '{:.2f}')} | – | "
               f"≤ floor + 0.1 |")

    def animated(name, key):
        def cell(runs, longest):
            text = (f"{spread([a['cpu_per_frame'] for a in runs], '{:.1f}')} ms "
                    f"(main thread {spread([a['main_per_frame'] for a in runs], '{:.1f}')}) at "
                    f"{spread([a['fps'] for a in runs], '{:.1f}')} fps")
            return text + (f", longest frame {spread([a['max_ms'] for a in runs])} ms" if longest else "")

        runs = [a for a in rows[key] if a]
        per_frame = median([a["cpu_per_frame"] for a in runs])
        out.append(f"| {name}: CPU per frame, fps | {cell([a for a in floor_anim if a], False)} | "
                   f"{cell(runs, True)} | {ratio(per_frame, floor_per_frame)} | 60 fps, ≤ 20 ms, ≤ 1.5× |")

    animated("splash fade", "splash")
    animated("select screen swipe", "select swipe")
    animated("room page glide (stage 5)", "room glide")
    change = [a for a in rows["scene change"] if a]
    out.append(f"| scene change select → stage 1: longest frame (ms) | – | "
               f"{spread(rows['scene change pass'])} | – | ≤ 33 |")
    out.append(f"| scene change select → stage 1: longest time between drawn frames (ms) | – | "
               f"{spread([a['max_ms'] for a in change])} | – | – |")
    out.append(f"| peak RSS, launch → title → idle (MiB) | {spread(rows['floor rss'])} | "
               f"{spread(rows['game rss'])} | {ratio(median(rows['game rss']), median(rows['floor rss']))} | – |")
    out.append(f"| peak RSS, every scene started in turn (MiB) | – | {spread(rows['every scene rss'])} | – | ≤ 130 |")
    out.append(f"| program (stripped) + assets (MiB) | – | {program + assets:.1f} "
               f"(program {program:.1f}, assets {assets:.1f}) | – | ≤ 20 |")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=pathlib.Path, default=pathlib.Path("build/release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--every-scene", action="store_true",
                        help="only the peak RSS of every scene started in turn, RUNS times")
    args = parser.parse_args()
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as tmp:
        scratch = pathlib.Path(tmp)
        harness = Harness(args.build, args.runs, scratch)
        if args.every_scene:
            print(f"peak RSS, every scene started in turn (MiB): "
                  f"{spread(harness.measure_every_scene(args.runs)['every scene rss'])}")
            return
        print(table(harness.measure(), args.build, scratch))


if __name__ == "__main__":
    sys.exit(main())
