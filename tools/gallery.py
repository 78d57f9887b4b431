#!/usr/bin/env python3
"""Screenshots of every screen on every screen shape, drawn as contact sheets: <dest>/<run>-page-N.png.

Usage: gallery.py --game <build>/clockout-caper --assets <build>/assets --dest <build>/gallery

The game plays a tour (a playscript: splash, title, select, item library, each stage scene and the
special stage's dungeon as it opens, and stage 1's item pop-up, menu, hint panel, how-to, clear and
game-over panels and the offline cover) on the phone, the tall phone and the tablet in English, and
on the phone in the other three languages. The shots
are kept in <dest>/shots/<run>/, named in the order the tour takes them; each run (English-phone,
English-tall, English-tablet, Japanese-phone, ...) gets its own sheet.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

from contact_sheet import write_pages

SHAPES = {"phone": "1080x1920", "tall": "1080x2400", "tablet": "1536x2048"}
LANGUAGES = ["English", "Japanese", "Korean", "ChineseSimplified"]

# Stage 1's panels, reached as a player reaches them.
STAGE1_PANELS = """start stage1
seek @onTapPot
tap @onTapPot
tap @onTapKey
wait 1
shot stage1-item-popup
tap @onTapItemGetOk
tap MenuButton
wait 1
shot stage1-menu
tap @onTapHint
wait 1
shot stage1-hint
tap btnHintClose
tap @onTapHowTo
wait 1.35
shot stage1-howto-tap
tap @onTapNext
tap @onTapNext
tap btnClose
seek @onTapDoor
drag tag:item/key to @onTapDoor
tap @onTapDoor
wait 2
shot stage1-clear
start stage1
tap @onTapBoss
wait 2
shot stage1-game-over
network off
wait 1.1
shot stage1-offline
network on
"""


def stage_scenes(assets):
    names = [p.stem for p in (assets / "scenes").glob("stage*.json")]
    return sorted(names, key=lambda n: [int(part) if part.isdigit() else part for part in n[5:].split("-")])


def tour(language, shots, stages):
    lines = [f"device-lang {language}", "store SHOW_HOWTO 1", "store CLEARED_SCENE_1 1", "start", "wait 1.5",
             "shot splash", "wait 2.5", "shot title", "start select", "wait 2", "shot select", "start items", "wait 2",
             "shot items"]
    for stage in stages + ["sp"]:
        lines += [f"start {stage}", "wait 2", f"shot {stage}"]
    lines += STAGE1_PANELS.splitlines()
    numbered, count = [], 0
    for line in lines:
        if line.startswith("shot "):
            count += 1
            line = f'screenshot "{shots / f"{count:02d}-{line[5:]}.png"}"'
        numbered.append(line)
    return "\n".join(numbered) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--dest", required=True)
    ap.add_argument("--per-page", type=int, default=24)
    args = ap.parse_args()
    assets, dest = pathlib.Path(args.assets), pathlib.Path(args.dest)
    shots_root = dest / "shots"
    shutil.rmtree(shots_root, ignore_errors=True)
    for old in dest.glob("*-page-*.png"):
        old.unlink()
    runs = [("English", shape) for shape in SHAPES] + [(language, "phone") for language in LANGUAGES[1:]]
    stages = stage_scenes(assets)
    fonts_conf = assets.parent / "asset-work" / "fonts.conf"
    with tempfile.TemporaryDirectory() as work:
        for language, shape in runs:
            run = f"{language}-{shape}"
            shots = shots_root / run
            shots.mkdir(parents=True)
            script = pathlib.Path(work) / f"{run}.play"
            script.write_text(tour(language, shots, stages), encoding="utf-8")
            res = subprocess.run([args.game, "--headless", "--quiet", "--assets", str(assets), "--screen",
                                  SHAPES[shape], "--play", str(script)], capture_output=True, text=True)
            if res.returncode != 0:
                print(f"error: the tour of {run}:\n{res.stdout}{res.stderr}", file=sys.stderr)
                return 1
            sheets = pathlib.Path(work) / run
            if write_pages(sorted(shots.glob("*.png")), shots, sheets, args.per_page, fonts_conf) != 0:
                return 1
            for page in sorted(sheets.glob("page-*.png")):
                page.replace(dest / f"{run}-{page.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
