"""Tests of the asset pipeline and the synthesiser: python3 -m unittest discover -s tests/tools -p '*_test.py'"""
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))

from pipeline import texts  # noqa: E402
from synth import dsp, recipe, render, score  # noqa: E402

COMFORTAA = pathlib.Path("/usr/share/fonts/truetype/comfortaa")


def write_recipe(folder, name, text):
    path = pathlib.Path(folder) / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(textwrap.dedent(text))
    return path


class RecipeErrors(unittest.TestCase):
    """A broken recipe must name its file and line, and say what is wrong."""

    CASES = [
        ("layer\n  wave sqare\n", 2, "unknown wave 'sqare'"),
        ("layer\n  freq 440>C9x\n", 2, "'C9x' is not a number"),
        ("layer\n  amp 0@0>1\n", 2, "give a time to every point or to none"),
        ("# a stray indented line\n  wave sine\n", 2, "indented line outside any block"),
        ("tempo 120\ntrack t\n  use lead\n", 3, "no instrument 'lead'"),
        ("instrument i\ntrack t\n  use i\n  | C4:4 D4 E4 |\n", 4, "bar line at beat 3"),
        ("instrument i\ntrack t\n  use i\n  | C4:5 |\n", 4, "bad length ':5'"),
        ("instrument i\ntrack t\n  use i\n  | @nothing |\n", 4, "no phrase 'nothing'"),
        ("include missing\n", 1, "no library file"),
        ("bogus 1\n", 1, "unknown setting 'bogus'"),
    ]

    def test_errors_name_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            for text, line, message in self.CASES:
                with self.subTest(message=message):
                    path = write_recipe(tmp, "stage/s_x.sfx", text)
                    with self.assertRaises(recipe.RecipeError) as ctx:
                        r = recipe.load(path, "effect")
                        for t in r.tracks:
                            score.events(t, r.phrases, r.beats_per_bar, r.path)
                    self.assertIn(f"{path}:{line}: ", str(ctx.exception))
                    self.assertIn(message, str(ctx.exception))


class Scores(unittest.TestCase):
    def parse(self, body, header="instrument i\ntrack t\n  use i\n"):
        with tempfile.TemporaryDirectory() as tmp:
            r = recipe.load(write_recipe(tmp, "stage/s.sfx", header + body), "effect")
            return score.events(r.tracks[0], r.phrases, r.beats_per_bar, r.path)

    def test_lengths_are_sticky_and_ties_extend(self):
        evs, end = self.parse("  | C4:8 D4 E4:4. ~:8 r:4 |\n")
        self.assertEqual([(e.beat, e.beats) for e in evs], [(0.0, 0.5), (0.5, 0.5), (1.0, 2.0)])
        self.assertEqual(end, 4.0)

    def test_phrases_repeats_chords_and_transpose(self):
        header = "instrument i\nphrase riff\n  | C4+E4:2 G4:2 |\ntrack t\n  use i\n  transpose 12\n"
        evs, end = self.parse("  | [ @riff ]x2 |\n", header)
        self.assertEqual(end, 8.0)
        self.assertEqual([e.keys for e in evs], [[72, 76], [79], [72, 76], [79]])

    def test_triplets_fill_a_bar(self):
        evs, end = self.parse("  | [ C4:8t ]x12 |\n")
        self.assertEqual(len(evs), 12)
        self.assertAlmostEqual(end, 4.0)


class Rendering(unittest.TestCase):
    def render(self, name, text, kind="effect"):
        with tempfile.TemporaryDirectory() as tmp:
            return render.render(recipe.load(write_recipe(tmp, name, text), kind))

    def test_envelope_starts_and_ends_at_zero(self):
        env = dsp.adsr(2000, 0.0, 0.01, 0.5, 0.05)
        self.assertEqual(env[0], 0.0)
        self.assertEqual(env[-1], 0.0)
        self.assertLess(max(abs(a - b) for a, b in zip(env, env[1:])), 0.05)  # at most a 1 ms ramp, even when asked for none

    def test_effects_of_different_levels_come_out_equally_loud(self):
        quiet = self.render("stage/q.sfx", "layer\n  wave saw\n  freq 220\n  dur 0.5\n  gain 0.05\n")
        loud = self.render("stage/l.sfx", "layer\n  wave noise\n  dur 0.5\n  gain 3\n")
        levels = [render.loudness(c, False) for c in (quiet, loud)]
        self.assertAlmostEqual(levels[0], levels[1], delta=1.0)
        for c in (quiet, loud):
            self.assertLessEqual(max(abs(x) for x in c[0]), render.db(render.PEAK_DB) + 1e-9)
            self.assertLess(abs(c[0][0]) + abs(c[0][-1]), 1e-3)  # faded: no click at the edges

    def test_music_loop_has_no_jump_at_the_seam(self):
        tune = """
        tempo 150
        bars 1
        instrument pad
          wave saw
          env 0.01 0.1 0.7 0.6
        track t
          use pad
          | C4:2 E4:2 |
        """
        left, right = self.render("bgm/t.tune", textwrap.dedent(tune), "music")
        self.assertEqual(len(left), round(4 * 60 / 150 * dsp.SR))
        for ch in (left, right):
            steps = sorted(abs(a - b) for a, b in zip(ch, ch[1:]))
            typical = steps[int(len(steps) * 0.99)]
            self.assertLessEqual(abs(ch[-1] - ch[0]), typical)  # the seam is no bigger than a normal step


class IncrementalBuild(unittest.TestCase):
    def build(self, src, out):
        res = subprocess.run([sys.executable, str(TOOLS / "build_assets.py"), "--source", str(src), "--out",
                              str(out)], capture_output=True, text=True)
        return res.returncode, res.stdout + res.stderr

    def test_rebuilds_only_what_changed_and_removes_what_went(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, out = pathlib.Path(tmp) / "src", pathlib.Path(tmp) / "out"
            write_recipe(src, "scenes/title.json", "{}")
            write_recipe(src, "sound/stage/s_a.sfx", "layer\n  wave sine\n  freq 440\n  dur 0.1\n")
            b = write_recipe(src, "sound/stage/s_b.sfx", "layer\n  wave sine\n  freq 660\n  dur 0.1\n")
            write_recipe(src, "art/ui/dot.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">'
                                                '<rect width="8" height="6" fill="red"/></svg>')
            code, log = self.build(src, out)
            self.assertEqual(code, 0, log)
            self.assertIn("4 built, 0 up to date", log)
            self.assertTrue((out / "Sound/SE/stage/s_a.ogg").exists())
            self.assertTrue((out / "ui/dot.png").exists())

            code, log = self.build(src, out)
            self.assertIn("0 built, 4 up to date", log)

            b.write_text("layer\n  wave sine\n  freq 990\n  dur 0.1\n")
            (src / "art/ui/dot.svg").unlink()
            code, log = self.build(src, out)
            self.assertIn("1 built, 2 up to date, 1 removed", log)
            self.assertIn("Sound/SE/stage/s_b.ogg", log)
            self.assertFalse((out / "ui").exists())

            b.write_text("layer\n  wave sine\n  freq 990\n  filter lowpass 500 q\n")
            code, log = self.build(src, out)
            self.assertEqual(code, 1)
            self.assertIn(f"{b}:4: 'q' is not a number", log)
            self.assertFalse((out / "Sound/SE/stage/s_b.ogg").exists())


def png_colour_type(path):
    return pathlib.Path(path).read_bytes()[25]


def table_copies(collection_path, tag):
    """How many distinct copies of a table a font collection file holds."""
    import struct
    data = pathlib.Path(collection_path).read_bytes()
    count = struct.unpack(">I", data[8:12])[0]
    offsets = set()
    for face in struct.unpack(f">{count}I", data[12:12 + 4 * count]):
        for k in range(struct.unpack(">H", data[face + 4:face + 6])[0]):
            entry = data[face + 12 + 16 * k:face + 28 + 16 * k]
            if entry[:4] == tag:
                offsets.add(struct.unpack(">I", entry[8:12])[0])
    return len(offsets)


class Pictures(unittest.TestCase):
    def test_flat_art_becomes_a_palette_picture_and_a_noisy_one_keeps_its_colours(self):
        import random
        rng = random.Random(3)
        noise = "".join(f'<rect x="{i % 48}" y="{i // 48}" width="1" height="1" fill="#{rng.randrange(1 << 24):06x}"/>'
                        for i in range(48 * 48))
        with tempfile.TemporaryDirectory() as tmp:
            src, out = pathlib.Path(tmp) / "src", pathlib.Path(tmp) / "out"
            svg = '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">{}</svg>'
            write_recipe(src, "art/flat.svg", svg.format('<circle cx="24" cy="24" r="20" fill="#e8a" stroke="#333"/>'))
            write_recipe(src, "art/noise.svg", svg.format(noise))
            code, log = IncrementalBuild.build(self, src, out)
            self.assertEqual(code, 0, log)
            self.assertEqual(png_colour_type(out / "flat.png"), 3)  # indexed colour
            self.assertIn(png_colour_type(out / "noise.png"), (2, 6))  # below the floor: all its colours


class ShippedFonts(unittest.TestCase):
    """Fonts ship cut to the game's texts, keep their face numbers, and a character that a text
    uses but its font lacks fails the build, naming the character and the file using it."""

    def build(self, src, out):
        return IncrementalBuild.build(self, src, out)

    def test_texts_are_the_string_values_and_literals_not_keys_or_comments(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = pathlib.Path(tmp) / "assets"
            write_recipe(src, "text/t.json", '{"名前": {"Japanese": "猫", "list": ["犬"]}}')
            write_recipe(tmp, "text/T.cpp", '// 鳥 in a comment\nauto a = "魚"; /* "虫" */ char c = \'"\';\n')
            used = texts.characters(src)
            self.assertTrue({"猫", "犬", "魚", "A", "~"} <= used.keys())
            self.assertFalse({"名", "前", "鳥", "虫"} & used.keys())
            self.assertEqual(used["魚"], str(pathlib.Path(tmp) / "text/T.cpp"))

    def test_a_collection_keeps_its_first_faces_cut_and_a_missing_glyph_fails(self):
        from fontTools.ttLib import TTCollection, TTFont
        with tempfile.TemporaryDirectory() as tmp:
            tmp = pathlib.Path(tmp)
            src, out = tmp / "src", tmp / "out"
            collection = TTCollection()
            collection.fonts = [TTFont(COMFORTAA / name) for name in
                                ("Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf", "Comfortaa-Light.ttf")]
            collection.save(tmp / "three.ttc")
            write_recipe(src, "fonts/fonts.list", f"{tmp / 'three.ttc'} faces 2 texts\n")
            write_recipe(src, "text/t.json", '{"a": "Café"}')
            code, log = self.build(src, out)
            self.assertEqual(code, 0, log)
            shipped = TTCollection(out / "fonts/three.ttc")
            self.assertEqual([f["name"].getDebugName(2) for f in shipped.fonts], ["Bold", "Regular"])
            self.assertLess((out / "fonts/three.ttc").stat().st_size, (tmp / "three.ttc").stat().st_size / 2)
            self.assertIn(ord("é"), shipped.fonts[1].getBestCmap())
            self.assertNotIn(ord("ß"), shipped.fonts[1].getBestCmap())

            write_recipe(src, "text/t.json", '{"a": "Café 猫"}')
            code, log = self.build(src, out)
            self.assertEqual(code, 1, log)
            self.assertIn(f"fonts/three.ttc face 0 has no glyph for '猫' (U+732B), used in {src / 'text/t.json'}", log)
            self.assertIn("face 1 has no glyph for '猫'", log)
            self.assertFalse((out / "fonts/three.ttc").exists())

            write_recipe(src, "fonts/fonts.list", f"{tmp / 'three.ttc'} faces 2\n")  # a font not for texts
            code, log = self.build(src, out)
            self.assertEqual(code, 0, log)

    def test_faces_sharing_outlines_still_share_them_cut(self):
        """As the faces of a language family do, where one character has another glyph in each face."""
        from fontTools.ttLib import TTCollection, TTFont
        with tempfile.TemporaryDirectory() as tmp:
            tmp = pathlib.Path(tmp)
            src, out = tmp / "src", tmp / "out"
            faces = [TTFont(COMFORTAA / "Comfortaa-Bold.ttf") for _ in range(2)]
            for table in faces[1]["cmap"].tables:  # the second face draws "a" as the first draws "b"
                if ord("a") in table.cmap:
                    table.cmap[ord("a")] = faces[1].getBestCmap()[ord("b")]
            collection = TTCollection()
            collection.fonts = faces
            collection.save(tmp / "family.ttc")
            self.assertEqual(table_copies(tmp / "family.ttc", b"glyf"), 1)
            write_recipe(src, "fonts/fonts.list", f"{tmp / 'family.ttc'} texts\n")
            write_recipe(src, "text/t.json", '{"a": "a"}')
            code, log = self.build(src, out)
            self.assertEqual(code, 0, log)
            self.assertEqual(table_copies(out / "fonts/family.ttc", b"glyf"), 1)
            first, second = TTCollection(out / "fonts/family.ttc").fonts
            glyph = lambda face, ch: face.getGlyphID(face.getBestCmap()[ord(ch)])  # noqa: E731
            self.assertEqual(glyph(second, "a"), glyph(first, "b"))
            self.assertNotEqual(glyph(first, "a"), glyph(first, "b"))


if __name__ == "__main__":
    unittest.main()
