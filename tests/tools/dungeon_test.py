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


class DungeonPictures(unittest.TestCase):
    def test_the_pictures_are_drawn_from_the_map_as_it_is(self):
        blocks = draw_dungeon.draw(MAP.read_text(encoding="utf-8"))
        shipped = {p.name: p.read_text(encoding="utf-8") for p in ART.glob("floor_*.svg")}
        self.assertEqual(sorted(shipped), sorted(blocks), "run tools/draw_dungeon.py after changing the map")
        for name, svg in blocks.items():
            self.assertEqual(shipped[name], svg, f"{name} is stale: run tools/draw_dungeon.py")

    def test_the_scene_lays_every_block_where_the_map_has_it(self):
        scene = json.loads((ROOT / "assets/scenes/sp.json").read_text(encoding="utf-8"))
        canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
        floor = next(o for o in canvas["children"] if o["name"] == "floor")
        laid = {c["name"]: c["rect"]["pos"] for c in floor["children"] if c["name"].startswith("floor_")}
        blocks = draw_dungeon.draw(MAP.read_text(encoding="utf-8"))
        size = draw_dungeon.BLOCK * draw_dungeon.CELL
        expected = {}
        for name in blocks:
            _, column, row = pathlib.Path(name).stem.split("_")
            expected[pathlib.Path(name).stem] = [int(column) * size, -int(row) * size]
        self.assertEqual(laid, expected)

    def test_floor_cells_are_carpet_and_only_they_are(self):
        # a two-by-two map: one floor cell, one wall cell below it, two empty cells
        tmx = ('<map><layer name="wall" width="2" height="2"><data encoding="csv">\n0,0,\n2,0\n</data></layer>'
               '<layer name="floor" width="2" height="2"><data encoding="csv">\n1,0,\n0,0\n</data></layer></map>')
        (svg,) = draw_dungeon.draw(tmx).values()
        self.assertEqual(svg.count(f'fill="{draw_dungeon.CARPET}"'), 1)
        self.assertIn(f'fill="{draw_dungeon.WALL_TOP}"', svg)


if __name__ == "__main__":
    unittest.main()
