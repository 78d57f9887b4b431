#!/usr/bin/env python3
"""Checks that the built assets hold every sound effect of the game's table and every tune.

Usage: check_assets.py --assets <build>/assets   (exit code 0 when all are there and valid)
"""
import argparse
import pathlib
import sys

# The sound-effect table in table order: (folder, name). The six special-stage keys that end in a
# blank in the table have no blank in their file names.
STAGE = ("s_thunder s_balloon s_booo s_boss s_camera s_cat s_cl1 s_cl2 s_cl3 s_cl4 s_cl5 s_cl6_7_11 "
         "s_cl8 s_cl9 s_cl10 s_cl12 s_close s_dog s_dont_open s_door_open s_escape s_get s_go1_4 s_go2 "
         "s_go3_12 s_go5 s_go6_8 s_go7 s_go9 s_go10 s_go11 s_hummer s_key_drop s_locker s_mat s_mouse s_OK "
         "s_open s_poster s_rain s_rock s_rod").split()
ANIME = "s_ani10 s_ani1 s_ani2 s_ani3_4 s_ani5_6 s_ani7 s_ani8 s_ani9".split()
STAGE_LATE = ("s_STstart s_exclam s_x s_set s_damage s_dead s_guitar s_TV s_pond s_SP_OK s_SP_cl s_SP_cursor "
              "s_SP_damage s_SP_escape s_SP_start s_SP_hole s_SP_ban s_scream").split()
EFFECTS = ([("Sound/SE/stage", n) for n in STAGE] + [("Sound/SE/anime", n) for n in ANIME]
           + [("Sound/SE/stage", n) for n in STAGE_LATE])
TUNES = ["BGM192_take2", "s_SP_dungeon", "s_SP_battle", "s_END"]
EXPECTED = [f"{folder}/{name}.ogg" for folder, name in EFFECTS] + [f"Audio/BGM/{t}.ogg" for t in TUNES]


def problems(assets):
    for rel in EXPECTED:
        path = assets / rel
        if not path.exists():
            yield f"missing {rel}"
            continue
        with open(path, "rb") as f:
            head = f.read(64)
        if not head.startswith(b"OggS") or b"vorbis" not in head:
            yield f"{rel} is not an OGG Vorbis file"
        elif path.stat().st_size < 1000:
            yield f"{rel} is suspiciously small ({path.stat().st_size} bytes)"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True, help="the built asset folder")
    args = ap.parse_args()
    assert len(EFFECTS) == 68 and len(set(EFFECTS)) == 68
    found = list(problems(pathlib.Path(args.assets)))
    for p in found:
        print(p)
    print(f"{len(EXPECTED) - len(found)} passed, {len(found)} failed")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
