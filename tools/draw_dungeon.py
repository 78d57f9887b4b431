"""Draws the special stage's dungeon from its map, so that the pictures and the floor layer agree.

    python3 tools/draw_dungeon.py [--map assets/Levels/map.tmx] [--out assets/art/special/dungeon]

The map's floor layer decides where the player can walk; this draws exactly those cells as
carpet (lighter in pools under the ceiling lamps), and every wall cell as an office partition:
the face of the partition where a floor cell lies below it (with a lit window, a desk, a plant
or a notice board on it), its top elsewhere, with a dark face and a cast shadow where it stands
over the rest of the floor. Everything else is the office building at night: closed offices
seen from above (desk islands with dim monitors under the ceiling's beams and ducts), one
picture of BLOCK x BLOCK cells that repeats, so that a block with a corridor in it and the
empty block beside it join up. Around the map lie two rings of blocks: offices, then the
building's glass wall with the night city far below.

The picture is cut into blocks of BLOCK x BLOCK cells, one SVG each, named by the block's
column and row ("floor_2_11.svg"); blocks of the map with no floor or wall cell in them, and
the rings, are the shared pictures (OFFICE and the four CITY sides), laid by `beyond()`.
The signs that hang on partition faces (SIGNS) get bare faces, and their places in the scene come
from here too (`sign_place`). Run it again after changing the map; tests/tools/dungeon_test.py
fails while the pictures or the scene's layout (blocks and signs) are stale.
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
CARPET_LIT = "#C5CAD3"  # office grey, half-way to white: right under a lamp
NIGHT = "#4B3F72"
NIGHT_SHADOW = "#352B55"
CHARCOAL = "#4A4E5A"
CHARCOAL_SHADOW = "#363945"
SKY_SHADOW = "#5FB4E0"
LAMP_EVERY = 5  # cells between the corridor's ceiling lamps
RING = 2  # blocks of building and city drawn around the map
OFFICE = "office"
CITY = {"north": 0, "east": 90, "south": 180, "west": 270}  # side of the building: turn of the picture


def read_layers(text):
    """The map's layers by name: lists of rows of tile numbers."""
    layers = {}
    for name, csv in re.findall(r'<layer[^>]*\bname="(\w+)"[^>]*>\s*<data[^>]*>(.*?)</data>', text, re.S):
        rows = [[int(v) for v in line.split(",") if v.strip()] for line in csv.split("\n") if line.strip()]
        layers[name] = rows
    return layers


def rect(x, y, w, h, fill):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def lamp_distance(cx, cy):
    """How many cells the nearest ceiling lamp is away (the larger of across and down)."""
    def along(v):
        off = (v - LAMP_EVERY // 2) % LAMP_EVERY
        return min(off, LAMP_EVERY - off)
    return max(along(cx), along(cy))


def carpet(x, y, cx, cy):
    """A carpet tile with a seam on its lower right: lighter in a lamp's pool, brightest under it."""
    distance = lamp_distance(cx, cy)
    parts = [rect(x, y, CELL, CELL, CARPET if distance > 1 else CARPET_TINT)]
    if distance == 0:
        parts += [rect(x + 2 * PX, y + 3 * PX, 12 * PX, 10 * PX, CARPET_LIT), rect(x + 3 * PX, y + 2 * PX, 10 * PX, 12 * PX, CARPET_LIT),
                  rect(x + 6 * PX, y + 6 * PX, 4 * PX, 4 * PX, WHITE)]
    parts += [rect(x + CELL - PX, y, PX, CELL, CARPET_SHADOW), rect(x, y + CELL - PX, CELL, PX, CARPET_SHADOW),
              rect(x + 4 * PX, y + 4 * PX, PX, PX, CARPET_SHADOW), rect(x + 11 * PX, y + 10 * PX, PX, PX, CARPET_SHADOW)]
    return "".join(parts)


def shade(x, y, w, h):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{INK}" fill-opacity="0.45"/>'


def desk_island(x, y, lit):
    """Four desks pushed together, seen from above: monitors back to back, chairs tucked in."""
    w, h = 4 * CELL, 2 * CELL
    parts = []
    for i in range(4):  # chairs above and below
        cx = x + i * CELL + 5 * PX
        parts += [rect(cx, y - 5 * PX, 6 * PX, 5 * PX, INK), rect(cx + PX, y - 4 * PX, 4 * PX, 3 * PX, CHARCOAL),
                  rect(cx, y + h, 6 * PX, 5 * PX, INK), rect(cx + PX, y + h + PX, 4 * PX, 3 * PX, CHARCOAL)]
    parts += [rect(x - PX, y - PX, w + 2 * PX, h + 2 * PX, INK), rect(x, y, w, h, WOOD_SHADOW),
              rect(x, y + h // 2 - PX // 2, w, PX, INK)]
    for i in range(4):
        dx = x + i * CELL
        parts.append(rect(dx + CELL - PX // 2, y, PX // 2, h, INK))  # the desks' joints
        for row, my in ((0, y + h // 2 - 3 * PX), (1, y + h // 2 + PX)):
            on = lit[(i + 2 * row) % len(lit)]
            parts += [rect(dx + 3 * PX, my, 10 * PX, 2 * PX, INK),
                      rect(dx + 4 * PX, my + (PX if row == 0 else 0), 8 * PX, PX, SKY if on else CHARCOAL)]
            ky = y + 3 * PX if row == 0 else y + h - 5 * PX
            parts += [rect(dx + 5 * PX, ky, 6 * PX, 2 * PX, CARPET_SHADOW)]  # keyboard
            if (i + row) % 3 == 0:
                parts.append(rect(dx + 11 * PX, ky - PX, 3 * PX, 4 * PX, WALL_TOP_SHADOW))  # papers
    return "".join(parts)


def office_picture():
    """A block of the closed offices at night beyond the partitions: it repeats seamlessly."""
    size = BLOCK * CELL
    parts = [rect(0, 0, size, size, NIGHT_SHADOW)]
    for cy in range(BLOCK):  # a carpet of diagonal dots, unlike the corridors' tiles
        for cx in range(BLOCK):
            parts += [rect(cx * CELL + 3 * PX, cy * CELL + 3 * PX, 2 * PX, 2 * PX, NIGHT),
                      rect(cx * CELL + 11 * PX, cy * CELL + 11 * PX, 2 * PX, 2 * PX, NIGHT)]
    parts.append(desk_island(1 * CELL, 1 * CELL, (False, True, False, False)))
    parts.append(desk_island(3 * CELL, 5 * CELL, (False, False, True, False, False)))
    # a potted plant in the corner, and the ceiling: a beam across and a duct down the side
    parts += [rect(6 * CELL + 2 * PX, 1 * CELL + 2 * PX, 12 * PX, 12 * PX, INK), rect(6 * CELL + 3 * PX, 1 * CELL + 3 * PX, 10 * PX, 10 * PX, LEAF_SHADOW),
              rect(6 * CELL + 5 * PX, 1 * CELL + 5 * PX, 4 * PX, 4 * PX, LEAF)]
    beam = 4 * CELL - 4 * PX
    parts += [rect(0, beam + 6 * PX, size, 2 * PX, NIGHT_SHADOW), shade(0, beam + 6 * PX, size, 3 * PX),
              rect(0, beam - PX, size, 7 * PX, INK), rect(0, beam, size, 5 * PX, CHARCOAL), rect(0, beam, size, PX, CARPET_SHADOW)]
    duct = BLOCK * CELL - 5 * PX
    parts += [shade(duct - 2 * PX, 0, 2 * PX, size), rect(duct - PX, 0, 6 * PX, size, INK), rect(duct, 0, 4 * PX, size, CARPET_SHADOW),
              rect(duct, 0, PX, size, CARPET_TINT)]
    parts += [rect(duct - PX, cy * CELL, 6 * PX, PX, INK) for cy in range(0, BLOCK, 2)]  # the duct's bands
    return "".join(parts)


def city_picture(turn):
    """The building's glass wall with the city far below at night; drawn for the north side, turned."""
    size = BLOCK * CELL
    parts = [rect(0, 0, size, size, NIGHT_SHADOW)]
    for i, (rx, ry, rw, rh) in enumerate(((8, 6, 40, 28), (60, 10, 30, 24), (100, 4, 24, 32), (8, 42, 30, 26),
                                          (48, 44, 44, 22), (100, 44, 22, 24))):  # rooftops, in PX
        parts += [rect(rx * PX - PX, ry * PX - PX, rw * PX + 2 * PX, rh * PX + 2 * PX, INK), rect(rx * PX, ry * PX, rw * PX, rh * PX, CHARCOAL),
                  rect(rx * PX + rw * PX - 2 * PX, ry * PX, 2 * PX, rh * PX, CHARCOAL_SHADOW)]
        for wy in range(ry + 3, ry + rh - 2, 5):  # windows still lit on other floors
            for wx in range(rx + 3, rx + rw - 3, 6):
                if (wx * 7 + wy * 3 + i) % 5 < 2:
                    parts.append(rect(wx * PX, wy * PX, 3 * PX, 2 * PX, SUN if (wx + wy) % 3 else SUN_SHADOW))
    for road in (38, 88):  # the streets' lamps and the cars' lights
        parts += [rect(0, road * PX, size, 2 * PX, CHARCOAL_SHADOW)]
        parts += [rect(lx * PX, road * PX, PX, PX, SUN) for lx in range(4, 128, 12)]
        parts += [rect(lx * PX, road * PX + PX, 2 * PX, PX, RED) for lx in (22, 70, 112)]
    parts += [rect(sx * PX, sy * PX, PX, PX, WHITE) for sx, sy in ((30, 36), (94, 40), (56, 86), (122, 90))]
    # the glass wall: mullions over the view, then the sill's lit top and dark face
    glass = 6 * CELL
    parts += [f'<rect x="0" y="0" width="{size}" height="{glass}" fill="{SKY}" fill-opacity="0.12"/>']
    parts += [rect(mx, 0, 2 * PX, glass, CHARCOAL_SHADOW) for mx in range(0, size, 2 * CELL)]
    parts += [rect(0, glass, size, 2 * PX, INK), rect(0, glass + 2 * PX, size, PX, WHITE), rect(0, glass + 3 * PX, size, 14 * PX, WALL_TOP),
              rect(0, glass + 8 * PX, size, 2 * PX, WALL_TOP_SHADOW), rect(0, glass + 17 * PX, size, 2 * PX, INK),
              rect(0, glass + 19 * PX, size, 10 * PX, CHARCOAL), rect(0, glass + 27 * PX, size, 2 * PX, CHARCOAL_SHADOW),
              rect(0, glass + 29 * PX, size, 3 * PX, INK)]
    body = "".join(parts)
    return body if turn == 0 else f'<g transform="rotate({turn} {size // 2} {size // 2})">{body}</g>'


def wall_top(x, y, open_sides, lit_edge):
    """The top of a partition, with an ink edge towards every floor cell beside it."""
    parts = [rect(x, y, CELL, CELL, WALL_TOP), rect(x + 2 * PX, y + 2 * PX, 12 * PX, 12 * PX, WALL_TOP_SHADOW),
             rect(x + 3 * PX, y + 3 * PX, 10 * PX, 10 * PX, WALL_TOP)]
    if lit_edge:  # the lamps catch the top's upper edge
        parts.append(rect(x, y, CELL, PX, WHITE))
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


def outer_face(x, y):
    """A partition over the closed offices: its top, then its dark face down to the floor."""
    return "".join([rect(x, y + 9 * PX, CELL, PX, INK), rect(x, y + 10 * PX, CELL, 5 * PX, CHARCOAL),
                    rect(x, y + 13 * PX, CELL, 2 * PX, CHARCOAL_SHADOW), rect(x, y + 15 * PX, CELL, PX, INK)])


DECORATIONS = ("window", "desk", "window", "plant", "board")
COMPANY = 4  # the floor tile of the battle cell: the head office's door is above it
# The signs that hang on a partition's face, by their scene object: the leftmost of the SIGN_CELLS
# face cells each covers. Those faces are drawn bare, so nothing peeks out from under a sign.
SIGNS = {"sign_exit": (18, 85), "sign_shortcut": (39, 14)}
SIGN_CELLS = 3
SIGN_SIZE = (176, 48)
SIGN_DROP = 12  # canvas pixels from the face's upper edge to the sign's: it hangs on the face


def sign_place(name):
    """The sign's centre in the dungeon's canvas (x right, y up from the map's top left)."""
    x, y = SIGNS[name]
    return [(x + SIGN_CELLS / 2) * CELL, -(y * CELL + SIGN_DROP + SIGN_SIZE[1] / 2)]


def signed(x, y):
    return any(sx <= x < sx + SIGN_CELLS and sy == y for sx, sy in SIGNS.values())


def cell_picture(floor, wall, x, y, face_count):
    """The picture of one cell at its place in the block, and whether it drew a partition face."""
    height, width = len(floor), len(floor[0])

    def is_floor(cx, cy):
        return 0 <= cx < width and 0 <= cy < height and floor[cy][cx] != 0

    def is_wall(cx, cy):
        return 0 <= cx < width and 0 <= cy < height and wall[cy][cx] != 0 and floor[cy][cx] == 0

    px, py = (x % BLOCK) * CELL, (y % BLOCK) * CELL
    if is_floor(x, y):
        return carpet(px, py, x, y), False
    if not is_wall(x, y):  # the offices beyond: only the shadows the partitions cast on them
        shadows = ([shade(px, py, CELL, 5 * PX)] if is_wall(x, y - 1) else []) + (
            [shade(px, py, 3 * PX, CELL)] if is_wall(x - 1, y) else [])
        return "".join(shadows), False
    if 0 <= y + 1 < height and floor[y + 1][x] == COMPANY:
        return wall_face(px, py, "door"), False
    if is_floor(x, y + 1):
        decoration = None if signed(x, y) else DECORATIONS[face_count % len(DECORATIONS)]
        return wall_face(px, py, decoration), True
    open_sides = [side for side, (dx, dy) in {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}.items()
                  if is_floor(x + dx, y + dy)]
    top = wall_top(px, py, open_sides, lit_edge=not is_wall(x, y - 1))
    if not is_wall(x, y + 1) and not is_floor(x, y + 1):
        top += outer_face(px, py)
    return top, False


def svg(parts):
    size = BLOCK * CELL
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n' + "\n".join(parts) + "\n</svg>\n")


def block_count(map_text):
    """How many blocks the map is wide and high."""
    floor = read_layers(map_text)["floor"]
    return (len(floor[0]) + BLOCK - 1) // BLOCK, (len(floor) + BLOCK - 1) // BLOCK


def draw(map_text):
    """The dungeon's pictures: {file name: SVG text}, the blocks with floor or walls and the shared ones."""
    layers = read_layers(map_text)
    wall, floor = layers["wall"], layers["floor"]
    height, width = len(floor), len(floor[0])
    columns, rows = block_count(map_text)
    office = office_picture()
    blocks = {f"{OFFICE}.svg": svg([office])}
    blocks.update({f"city_{side}.svg": svg([city_picture(turn)]) for side, turn in CITY.items()})
    face_count = 0
    for by in range(rows):
        for bx in range(columns):
            parts = []
            cells = [(x, y) for y in range(by * BLOCK, min((by + 1) * BLOCK, height))
                     for x in range(bx * BLOCK, min((bx + 1) * BLOCK, width))]
            if not any(wall[y][x] or floor[y][x] for x, y in cells):
                continue
            for x, y in cells:
                picture, face = cell_picture(floor, wall, x, y, face_count)
                face_count += face
                if picture:
                    parts.append(picture)
            blocks[f"floor_{bx}_{by}.svg"] = svg([office] + parts)
    return blocks


def beyond(map_text):
    """The shared pictures around and between the drawn blocks: {(column, row): picture name}."""
    columns, rows = block_count(map_text)
    drawn = {tuple(int(v) for v in name[len("floor_"):-len(".svg")].split("_"))
             for name in draw(map_text) if name.startswith("floor_")}
    laid = {}
    for row in range(-RING, rows + RING):
        for column in range(-RING, columns + RING):
            if (column, row) in drawn:
                continue
            if row == -RING:
                laid[column, row] = "city_north"
            elif row == rows + RING - 1:
                laid[column, row] = "city_south"
            elif column == -RING:
                laid[column, row] = "city_west"
            elif column == columns + RING - 1:
                laid[column, row] = "city_east"
            else:
                laid[column, row] = OFFICE
    return laid


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[1]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--map", type=pathlib.Path, default=root / "assets/Levels/map.tmx")
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets/art/special/dungeon")
    args = parser.parse_args(argv)
    blocks = draw(args.map.read_text(encoding="utf-8"))
    args.out.mkdir(parents=True, exist_ok=True)
    for old in [*args.out.glob("floor_*.svg"), *args.out.glob("city_*.svg")]:
        if old.name not in blocks:
            old.unlink()
    for name, svg in blocks.items():
        (args.out / name).write_text(svg, encoding="utf-8")
    print(f"{len(blocks)} blocks in {args.out}")


if __name__ == "__main__":
    main(sys.argv[1:])
