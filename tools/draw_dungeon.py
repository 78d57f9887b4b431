"""Draws the special stage's dungeon from its map, so that the pictures and the floor layer agree.

    python3 tools/draw_dungeon.py [--map assets/Levels/map.tmx] [--out assets/art/special/dungeon]

The map's floor layer decides where the player can walk; this draws exactly those cells as
carpet, and every wall cell as an office partition: the face of the partition where a floor
cell lies below it (with a lit window, a desk, a plant or a notice board on it), its top
elsewhere. The picture is cut into blocks of BLOCK x BLOCK cells, one SVG each, named by the
block's column and row ("floor_2_11.svg"); blocks with nothing in them are left out. Run it
again after changing the map; tests/tools/dungeon_test.py fails while the pictures are stale.
"""
import argparse
import pathlib
import re
import sys

CELL = 64  # canvas pixels a cell
BLOCK = 8  # cells a picture block is wide and high
PX = 4  # the retro look's pixel

INK = "#2B2A33"
CARPET = "#8C96A8"
CARPET_SHADOW = "#6B7486"
CARPET_TINT = "#A3ABBA"
WALL_TOP = "#F6EBD9"
WALL_TOP_SHADOW = "#E6D3B8"
WOOD = "#C98F5A"
WOOD_SHADOW = "#A06C3F"
SKY = "#8FD3F4"
SUN = "#FFCF3A"
SUN_SHADOW = "#E8A91F"
LEAF = "#5DBB63"
LEAF_SHADOW = "#3F9446"
WHITE = "#FFFDF7"
RED = "#E2483D"
BLUE = "#3A6FD8"


def read_layers(text):
    """The map's layers by name: lists of rows of tile numbers."""
    layers = {}
    for name, csv in re.findall(r'<layer[^>]*\bname="(\w+)"[^>]*>\s*<data[^>]*>(.*?)</data>', text, re.S):
        rows = [[int(v) for v in line.split(",") if v.strip()] for line in csv.split("\n") if line.strip()]
        layers[name] = rows
    return layers


def rect(x, y, w, h, fill):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def carpet(x, y):
    """A carpet tile: two tones in a checker of tiles, a seam on its lower right."""
    tone = CARPET if (x // CELL + y // CELL) % 2 == 0 else CARPET_TINT
    return "".join([
        rect(x, y, CELL, CELL, tone),
        rect(x + CELL - PX, y, PX, CELL, CARPET_SHADOW),
        rect(x, y + CELL - PX, CELL, PX, CARPET_SHADOW),
        rect(x + 4 * PX, y + 4 * PX, PX, PX, CARPET_SHADOW),
        rect(x + 11 * PX, y + 10 * PX, PX, PX, CARPET_SHADOW),
    ])


def wall_top(x, y, open_sides):
    """The top of a partition, with an ink edge towards every floor cell beside it."""
    parts = [rect(x, y, CELL, CELL, WALL_TOP), rect(x + 2 * PX, y + 2 * PX, 12 * PX, 12 * PX, WALL_TOP_SHADOW),
             rect(x + 3 * PX, y + 3 * PX, 10 * PX, 10 * PX, WALL_TOP)]
    edges = {"left": (x, y, PX * 2, CELL), "right": (x + CELL - 2 * PX, y, 2 * PX, CELL),
             "up": (x, y, CELL, 2 * PX), "down": (x, y + CELL - 2 * PX, CELL, 2 * PX)}
    parts += [rect(*edges[side], INK) for side in open_sides]
    return "".join(parts)


def wall_face(x, y, decoration):
    """The face of a partition seen from the room below it, and what hangs or stands on it."""
    parts = [rect(x, y, CELL, 4 * PX, WALL_TOP), rect(x, y + 4 * PX, CELL, 2 * PX, INK),
             rect(x, y + 6 * PX, CELL, 10 * PX, WOOD), rect(x, y + 13 * PX, CELL, 3 * PX, WOOD_SHADOW),
             rect(x, y + 15 * PX, CELL, PX, INK)]
    if decoration == "window":  # lit at night: the office never sleeps
        parts += [rect(x + 2 * PX, y + 5 * PX, 12 * PX, 9 * PX, INK), rect(x + 3 * PX, y + 6 * PX, 10 * PX, 7 * PX, SUN),
                  rect(x + 7 * PX, y + 6 * PX, PX, 7 * PX, INK), rect(x + 3 * PX, y + 9 * PX, 10 * PX, PX, INK),
                  rect(x + 8 * PX, y + 10 * PX, 5 * PX, 3 * PX, SUN_SHADOW), rect(x + 4 * PX, y + 7 * PX, 2 * PX, PX, WHITE)]
    elif decoration == "desk":  # a desk pushed against the partition, its screen still on
        parts += [rect(x + PX, y + 9 * PX, 14 * PX, 6 * PX, INK), rect(x + 2 * PX, y + 10 * PX, 12 * PX, 4 * PX, WOOD),
                  rect(x + 2 * PX, y + 13 * PX, 12 * PX, PX, WOOD_SHADOW),
                  rect(x + 4 * PX, y + 5 * PX, 7 * PX, 5 * PX, INK), rect(x + 5 * PX, y + 6 * PX, 5 * PX, 3 * PX, SKY),
                  rect(x + 11 * PX, y + 10 * PX, 2 * PX, 2 * PX, WHITE)]
    elif decoration == "plant":
        parts += [rect(x + 4 * PX, y + 3 * PX, 8 * PX, 7 * PX, INK), rect(x + 5 * PX, y + 4 * PX, 6 * PX, 5 * PX, LEAF),
                  rect(x + 8 * PX, y + 6 * PX, 3 * PX, 3 * PX, LEAF_SHADOW), rect(x + 3 * PX, y + 5 * PX, 2 * PX, 3 * PX, INK),
                  rect(x + 11 * PX, y + 5 * PX, 2 * PX, 3 * PX, INK),
                  rect(x + 5 * PX, y + 10 * PX, 6 * PX, 5 * PX, INK), rect(x + 6 * PX, y + 10 * PX, 4 * PX, 4 * PX, RED)]
    elif decoration == "door":  # the head office: double doors in the company's red
        parts += [rect(x + PX, y + 2 * PX, 14 * PX, 14 * PX, INK), rect(x + 2 * PX, y + 3 * PX, 12 * PX, 13 * PX, RED),
                  rect(x + 7 * PX, y + 3 * PX, 2 * PX, 13 * PX, INK), rect(x + 9 * PX, y + 4 * PX, 5 * PX, 12 * PX, "#B8322A"),
                  rect(x + 5 * PX, y + 9 * PX, PX, 2 * PX, SUN), rect(x + 10 * PX, y + 9 * PX, PX, 2 * PX, SUN)]
    elif decoration == "board":  # the notice board with this quarter's targets
        parts += [rect(x + 2 * PX, y + 6 * PX, 12 * PX, 8 * PX, INK), rect(x + 3 * PX, y + 7 * PX, 10 * PX, 6 * PX, WHITE),
                  rect(x + 4 * PX, y + 11 * PX, 2 * PX, PX, BLUE), rect(x + 7 * PX, y + 9 * PX, 2 * PX, 3 * PX, BLUE),
                  rect(x + 10 * PX, y + 8 * PX, 2 * PX, 4 * PX, RED)]
    return "".join(parts)


DECORATIONS = ("window", "desk", "window", "plant", "board")
COMPANY = 4  # the floor tile of the battle cell: the head office's door is above it


def cell_picture(floor, wall, x, y, face_count):
    """The picture of one cell at its place in the block, and whether it drew a partition face."""
    height, width = len(floor), len(floor[0])

    def is_floor(cx, cy):
        return 0 <= cx < width and 0 <= cy < height and floor[cy][cx] != 0

    px, py = (x % BLOCK) * CELL, (y % BLOCK) * CELL
    if is_floor(x, y):
        return carpet(px, py), False
    if wall[y][x] == 0:
        return "", False
    if 0 <= y + 1 < height and floor[y + 1][x] == COMPANY:
        return wall_face(px, py, "door"), False
    if is_floor(x, y + 1):
        return wall_face(px, py, DECORATIONS[face_count % len(DECORATIONS)]), True
    open_sides = [side for side, (dx, dy) in {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}.items()
                  if is_floor(x + dx, y + dy)]
    return wall_top(px, py, open_sides), False


def draw(map_text):
    """The dungeon's blocks: {file name: SVG text}."""
    layers = read_layers(map_text)
    wall, floor = layers["wall"], layers["floor"]
    height, width = len(floor), len(floor[0])
    blocks = {}
    face_count = 0
    for by in range((height + BLOCK - 1) // BLOCK):
        for bx in range((width + BLOCK - 1) // BLOCK):
            parts = []
            for y in range(by * BLOCK, min((by + 1) * BLOCK, height)):
                for x in range(bx * BLOCK, min((bx + 1) * BLOCK, width)):
                    picture, face = cell_picture(floor, wall, x, y, face_count)
                    face_count += face
                    if picture:
                        parts.append(picture)
            if parts:
                size = BLOCK * CELL
                blocks[f"floor_{bx}_{by}.svg"] = (
                    f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                    f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n' + "\n".join(parts) + "\n</svg>\n")
    return blocks


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[1]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--map", type=pathlib.Path, default=root / "assets/Levels/map.tmx")
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets/art/special/dungeon")
    args = parser.parse_args(argv)
    blocks = draw(args.map.read_text(encoding="utf-8"))
    args.out.mkdir(parents=True, exist_ok=True)
    for old in args.out.glob("floor_*.svg"):
        if old.name not in blocks:
            old.unlink()
    for name, svg in blocks.items():
        (args.out / name).write_text(svg, encoding="utf-8")
    print(f"{len(blocks)} blocks in {args.out}")


if __name__ == "__main__":
    main(sys.argv[1:])
