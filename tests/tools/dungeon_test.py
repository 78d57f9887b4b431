"""Tests of the dungeon's pictures: python3 -m unittest discover -s tests/tools -p '*_test.py'"""
import json
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

import draw_dungeon  # noqa: E402

ART = ROOT / "assets/art/special/dungeon"
MAP = ROOT / "assets/Levels/map.tmx"
SHARED = [f"{draw_dungeon.OFFICE}.svg"] + [f"city_{side}.svg" for side in draw_dungeon.CITY]


def block_cell(name):
    """(column, row) of a block picture named "floor_C_R.svg"."""
    _, column, row = pathlib.Path(name).stem.split("_")
    return int(column), int(row)


class DungeonPictures(unittest.TestCase):
    def test_the_pictures_are_drawn_from_the_map_as_it_is(self):
        blocks = draw_dungeon.draw(MAP.read_text(encoding="utf-8"))
        shipped = {p.name: p.read_text(encoding="utf-8") for p in ART.glob("floor_*.svg")}
        shipped.update({name: (ART / name).read_text(encoding="utf-8") for name in SHARED if (ART / name).exists()})
        self.assertEqual(sorted(shipped), sorted(blocks), "run tools/draw_dungeon.py after changing the map")
        for name, svg in blocks.items():
            self.assertEqual(shipped[name], svg, f"{name} is stale: run tools/draw_dungeon.py")

    def test_the_scene_lays_every_block_where_the_map_has_it(self):
        scene = json.loads((ROOT / "assets/scenes/sp.json").read_text(encoding="utf-8"))
        canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
        floor = next(o for o in canvas["children"] if o["name"] == "floor")
        laid = {c["name"]: (c["rect"]["pos"], c["components"][0]["sprite"]) for c in floor["children"]
                if c["name"].startswith(("floor_", "beyond_"))}
        map_text = MAP.read_text(encoding="utf-8")
        size = draw_dungeon.BLOCK * draw_dungeon.CELL
        expected = {}
        for name in draw_dungeon.draw(map_text):
            if name.startswith("floor_"):
                column, row = block_cell(name)
                expected[pathlib.Path(name).stem] = ([column * size, -row * size],
                                                     "special/dungeon/" + pathlib.Path(name).stem)
        for (column, row), picture in draw_dungeon.beyond(map_text).items():
            expected[f"beyond_{column}_{row}"] = ([column * size, -row * size], "special/dungeon/" + picture)
        self.assertEqual(laid, expected)

    def test_the_signs_hang_on_bare_partition_faces_where_the_scene_has_them(self):
        layers = draw_dungeon.read_layers(MAP.read_text(encoding="utf-8"))
        floor, wall = layers["floor"], layers["wall"]
        for name, (x, y) in draw_dungeon.SIGNS.items():
            for cx in range(x, x + draw_dungeon.SIGN_CELLS):
                self.assertTrue(wall[y][cx] and not floor[y][cx] and floor[y + 1][cx], f"{name}: ({cx}, {y}) is no face")
                picture, _ = draw_dungeon.cell_picture(floor, wall, cx, y, 0)
                px, py = (cx % draw_dungeon.BLOCK) * draw_dungeon.CELL, (y % draw_dungeon.BLOCK) * draw_dungeon.CELL
                self.assertEqual(picture, draw_dungeon.wall_face(px, py, None), f"{name}: something on ({cx}, {y})")
            top = y * draw_dungeon.CELL + draw_dungeon.SIGN_DROP
            self.assertLessEqual(top + draw_dungeon.SIGN_SIZE[1], (y + 1) * draw_dungeon.CELL, f"{name} hangs below its face")
        # every language's copy of the sign, where the tool says
        scene = json.loads((ROOT / "assets/scenes/sp.json").read_text(encoding="utf-8"))
        canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
        floor_root = next(o for o in canvas["children"] if o["name"] == "floor")
        groups = [o for o in floor_root["children"] if o["name"] in ("Signs", "Map_EN", "Map_KO", "Map_ZH")]
        self.assertEqual(len(groups), 4)
        for group in groups:
            for sign in group["children"]:
                if sign["name"] in draw_dungeon.SIGNS:
                    self.assertEqual(sign["rect"]["pos"], draw_dungeon.sign_place(sign["name"]), group["name"])
                    self.assertEqual(sign["rect"]["size"], list(draw_dungeon.SIGN_SIZE))

    def test_the_rings_close_round_the_map_without_gaps_or_overlaps(self):
        map_text = MAP.read_text(encoding="utf-8")
        columns, rows = draw_dungeon.block_count(map_text)
        ring = draw_dungeon.RING
        drawn = {block_cell(n) for n in draw_dungeon.draw(map_text) if n.startswith("floor_")}
        shared = draw_dungeon.beyond(map_text)
        self.assertFalse(drawn & shared.keys())
        self.assertEqual(drawn | shared.keys(),
                         {(c, r) for c in range(-ring, columns + ring) for r in range(-ring, rows + ring)})
        # the city only on the outermost ring, offices everywhere inside it
        for (column, row), picture in shared.items():
            outer = column in (-ring, columns + ring - 1) or row in (-ring, rows + ring - 1)
            self.assertEqual(picture.startswith("city_"), outer, (column, row))

    def test_floor_cells_are_carpet_and_only_they_are(self):
        # a two-by-two map: one floor cell, one wall cell below it, two empty cells
        tmx = ('<map><layer name="wall" width="2" height="2"><data encoding="csv">\n0,0,\n2,0\n</data></layer>'
               '<layer name="floor" width="2" height="2"><data encoding="csv">\n1,0,\n0,0\n</data></layer></map>')
        svg = draw_dungeon.draw(tmx)["floor_0_0.svg"]
        self.assertEqual(svg.count(f'fill="{draw_dungeon.CARPET}"'), 1)
        self.assertIn(f'fill="{draw_dungeon.WALL_TOP}"', svg)
        # the closed offices around them carry none of the corridor's carpet
        self.assertNotIn(f'fill="{draw_dungeon.CARPET}"', draw_dungeon.office_picture())

    def test_a_map_block_with_no_floor_or_wall_is_left_to_the_shared_office(self):
        tmx = ('<map><layer name="wall" width="9" height="1"><data encoding="csv">\n0,0,0,0,0,0,0,0,2\n</data></layer>'
               '<layer name="floor" width="9" height="1"><data encoding="csv">\n0,0,0,0,0,0,0,0,0\n</data></layer></map>')
        pictures = draw_dungeon.draw(tmx)
        self.assertIn("floor_1_0.svg", pictures)
        self.assertNotIn("floor_0_0.svg", pictures)
        self.assertEqual(draw_dungeon.beyond(tmx)[0, 0], draw_dungeon.OFFICE)


if __name__ == "__main__":
    unittest.main()
