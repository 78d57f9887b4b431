"""Tests of the asset reference check: python3 -m unittest discover -s tests/tools -p '*_test.py'"""
import contextlib
import io
import pathlib
import sys
import tempfile
import textwrap
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))

import check_asset_refs  # noqa: E402

# A tiny game: the shapes of the real constants, sound table, picture field and scene files.
SOURCES = {
    "text/Const.h": """\
        struct Const {
            static constexpr std::string_view POP_ITEM_KEY = "m05_key_POP";
            static constexpr std::string_view SCENE_TITLE = "title";
            static constexpr std::string_view PATH_POP_ITEM = "newimages/popitem/";
            static constexpr std::string_view PATH_SE_STAGE = "Sound/SE/stage/";
        };
        """,
    "sound/SEConst.h": """\
        struct SEConst {
            static constexpr std::string_view s_door_open = "s_door_open";
            static constexpr std::string_view s_SP_OK = "s_SP_OK ";
            static constexpr std::string_view BGM1 = "BGM192_take2";
        };
        """,
    "sound/SoundControl.cpp": """\
        constexpr std::string_view STAGE = Const::PATH_SE_STAGE;
        constexpr std::array<TableEntry, 2> SE_TABLE{{
            {SEConst::s_door_open, STAGE},
            {SEConst::s_SP_OK, STAGE},
        }};
        """,
    "stages/Stage1Action.cpp": """\
        void Stage1Action::onTapDoor() {
            playSE("s_door_open"); // was "ui/old/door" and /* "s_gone" */: comments name nothing
            playSE("s_SP_OK ");
            std::string(Const::PATH_POP_ITEM).append(Const::POP_ITEM_KEY);
        }
        """,
    "engine/ui/Image.h": """\
        class Image {
            Sprite sprite;
            static void describe(TypeBuilder<Image>& t) { t.field("sprite", &Image::sprite); }
        };
        """,
    "screens/TitleLogo.h": """\
        class TitleLogo {
            engine::Sprite logo_JP, logo_EN;
            static void describe(TypeBuilder<TitleLogo>& t) {
                t.field("logo_JP", &TitleLogo::logo_JP).field("logo_EN", &TitleLogo::logo_EN);
            }
        };
        """,
    "assets/scenes/title.json": """\
        {"objects": [
          {"name": "Logo", "components": [{"type": "Image", "sprite": "ui/title/logo"}]},
          {"prefab": "Hud", "name": "Hud"}
        ]}
        """,
    "assets/scenes/prefabs/Hud.json": """\
        {"name": "Hud", "children": [
          {"name": "Bar", "components": [{"type": "Image", "sprite": "/ui/common/bar.png"}]}]}
        """,
}
BUILT = ["ui/title/logo.png", "ui/common/bar.png", "newimages/popitem/m05_key_POP.png",
         "Sound/SE/stage/s_door_open.ogg", "Sound/SE/stage/s_SP_OK.ogg", "Audio/BGM/BGM192_take2.ogg",
         "scenes/title.json", "scenes/prefabs/Hud.json"]


class Tree:
    """The tiny game in a temporary folder, with its built assets; extra sources and lacking
    built files vary it."""

    def __init__(self, extra=None, lacking=()):
        self.tmp = tempfile.TemporaryDirectory()
        base = pathlib.Path(self.tmp.name)
        self.source, self.assets = base / "src", base / "built"
        for rel, text in {**SOURCES, **(extra or {})}.items():
            path = self.source / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text))
        for rel in BUILT:
            if rel not in lacking:
                (self.assets / rel).parent.mkdir(parents=True, exist_ok=True)
                (self.assets / rel).write_bytes(b"x")

    def check(self, pending=None):
        args = ["--source", str(self.source), "--assets", str(self.assets)]
        if pending is not None:
            listing = pathlib.Path(self.tmp.name) / "pending.txt"
            listing.write_text("# still to be made\n" + "".join(p + "\n" for p in pending))
            args += ["--pending", str(listing)]
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = check_asset_refs.main(args)
        return code, out.getvalue(), err.getvalue()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.tmp.cleanup()


class CompleteTree(unittest.TestCase):
    def test_every_reference_is_present(self):
        with Tree() as tree:
            code, out, err = tree.check()
            refs = check_asset_refs.collect(tree.source)
        self.assertEqual((code, err), (0, ""), out)
        self.assertRegex(out, r"^\d+ references checked, 0 missing\n$")
        targets = {(r.where, r.target) for r in refs}
        # the keys that end in a blank name files that do not, in the table and where played
        self.assertIn(("sound/SoundControl.cpp:4", "Sound/SE/stage/s_SP_OK.ogg"), targets)
        self.assertIn(("stages/Stage1Action.cpp:3", "Sound/SE/stage/s_SP_OK.ogg"), targets)
        # a prefix constant expands with the identifiers it is joined with
        self.assertIn(("text/Const.h:2", "newimages/popitem/m05_key_POP.png"), targets)
        # "/a/b.png" is the same picture as "a/b"
        self.assertIn(("assets/scenes/prefabs/Hud.json:2", "ui/common/bar.png"), targets)
        self.assertNotIn("ui/old/door.png", {t for _, t in targets})


class MissingAssets(unittest.TestCase):
    # (built file taken away or source added, a line the report must hold)
    CASES = [
        ({"lacking": ["ui/title/logo.png"]},
         "assets/scenes/title.json:2: missing ui/title/logo.png"),
        ({"lacking": ["scenes/prefabs/Hud.json"]},
         "assets/scenes/title.json:3: missing scenes/prefabs/Hud.json"),
        ({"lacking": ["Sound/SE/stage/s_door_open.ogg"]},
         'stages/Stage1Action.cpp:2: missing Sound/SE/stage/s_door_open.ogg (sound "s_door_open")'),
        ({"lacking": ["Sound/SE/stage/s_door_open.ogg"]},
         "sound/SoundControl.cpp:3: missing Sound/SE/stage/s_door_open.ogg"),
        ({"lacking": ["newimages/popitem/m05_key_POP.png"]},
         "text/Const.h:2: missing newimages/popitem/m05_key_POP.png"),
        ({"lacking": ["scenes/title.json"]},
         'text/Const.h:3: missing scenes/title.json (scene "title")'),
        ({"extra": {"ads/Ads.cpp": 'void f() {\n    playSE("s_SP_OK");\n}\n'}},
         'ads/Ads.cpp:2: "s_SP_OK" is no effect of the sound table'),
        ({"extra": {"ads/Ads.cpp": 'void f() { picture(card, "common/button_green"); }\n'}},
         "ads/Ads.cpp:1: missing common/button_green.png"),
        ({"extra": {"ads/Ads.cpp": 'void f() { BgmManager::Play("s_END"); }\n'}},
         "ads/Ads.cpp:1: missing Audio/BGM/s_END.ogg"),
        # a picture field's value is a picture whatever it starts with
        ({"extra": {"assets/scenes/x.json": '{"objects": [{"components": [{"type": "Image", "sprite": "t/a"}]}]}'}},
         "assets/scenes/x.json:1: missing t/a.png"),
        ({"extra": {"assets/scenes/x.json": '{"objects": [\n  {"components": [{"type": "TitleLogo", "logo_EN": "a"}]}'
                                            ']}'}},
         "assets/scenes/x.json:2: missing a.png"),
        ({"extra": {"assets/settings/deployment.json": '{"apps": [\n  {"icon": "ui/icons/promo/x"}\n]}\n'}},
         "assets/settings/deployment.json:2: missing ui/icons/promo/x.png"),
    ]

    def test_a_missing_asset_is_named_with_its_referrer(self):
        for variation, line in self.CASES:
            with self.subTest(line=line), Tree(**variation) as tree:
                code, out, _ = tree.check()
                self.assertEqual(code, 1, out)
                self.assertTrue(any(found.startswith(line) for found in out.splitlines()[:-1]), out)
                self.assertRegex(out.splitlines()[-1], r"^\d+ references checked, [1-9]\d* missing$")


class PendingAssets(unittest.TestCase):
    def test_a_pending_asset_may_be_missing_until_it_exists(self):
        with Tree(lacking=["scenes/title.json"]) as tree:
            code, out, _ = tree.check(pending=["scenes/title.json"])
            self.assertEqual(code, 0, out)
            self.assertRegex(out, r"0 missing, 1 pending\n$")
        with Tree() as tree:
            code, out, _ = tree.check(pending=["scenes/title.json"])
            self.assertEqual(code, 1, out)
            self.assertIn("scenes/title.json exists now: take it off the pending list", out)


class UnknownPrefixes(unittest.TestCase):
    # Names built from a prefix that the checker has no family for must stop it, not pass unchecked.
    CASES = [
        'static constexpr std::string_view PATH_HINT_FACE = "ui/hint/hint";',
        'static constexpr std::string_view FACES = "ui/hint/";',
        'std::string face(int n) { return "ui/hint/hint" + std::to_string(n); }',
        'std::string jingle(int n) { return "s_go" + std::to_string(n); }',
        'std::string scene(int n) { return std::string(Const::SCENE_TITLE) + std::to_string(n); }',
    ]

    def test_an_unknown_prefix_fails_loudly(self):
        for text in self.CASES:
            with self.subTest(text=text), Tree(extra={"screens/Hint.cpp": "\n" + text + "\n"}) as tree:
                code, out, err = tree.check()
                self.assertEqual(code, 2, out + err)
                where = "text/Const.h:3" if "SCENE_TITLE" in text else "screens/Hint.cpp:2"
                self.assertIn(where, err)
                self.assertIn("FAMILIES", err)

    def test_a_scene_file_that_is_not_json_fails_loudly(self):
        with Tree(extra={"assets/scenes/bad.json": '{"objects": [\n  {"name": "A",}\n]}\n'}) as tree:
            code, _, err = tree.check()
        self.assertEqual(code, 2)
        self.assertIn("assets/scenes/bad.json:2: not valid JSON", err)


if __name__ == "__main__":
    unittest.main()
