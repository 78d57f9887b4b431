"""Tests of the include-layer check: python3 -m unittest discover -s tests/tools -p '*_test.py'"""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))

import check_layers  # noqa: E402


class LayersTest(unittest.TestCase):
    def check(self, files, exceptions=frozenset()):
        with tempfile.TemporaryDirectory() as root, mock.patch.object(check_layers, "EXCEPTIONS", exceptions):
            for name, text in files.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                code = check_layers.main(["--source", root])
            return code, out.getvalue()

    def test_an_include_from_a_lower_folder_to_a_higher_one_fails_naming_the_line(self):
        code, out = self.check({
            "ads/AdManager.cpp": '#include "ads/AdManager.h"\n#include "core/GameOverManager.h"\n',
            "engine/Engine.cpp": '#include "engine/Engine.h"\n#include <SDL.h>\n',
            "text/LocalizeUtil.h": '#include "core/SingletonComponent.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("ads/AdManager.cpp:2: includes core/GameOverManager.h", out)
        self.assertIn("text/LocalizeUtil.h:1: includes core/SingletonComponent.h", out)
        self.assertNotIn("engine/Engine.cpp", out)

    def test_includes_within_a_layer_and_downwards_pass(self):
        code, out = self.check({
            "engine/scene/Scene.cpp": '#include "engine/core/Log.h"\n',
            "ads/AdManager.cpp": '#include "sound/BgmManager.h"\n#include "run/RunState.h"\n',
            "run/RunState.h": '#include "ads/AdMode.h"\n',
            "stages/Stage7Action.cpp": '#include "stages/StageAction.h"\n#include "screens/MenuManager.h"\n',
            "special/Dungeon.cpp": '#include "stages/StageAction.h"\n',
            "app/main.cpp": '#include "special/Dungeon.h"\n#include "Local.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_a_listed_exception_passes_until_it_no_longer_occurs(self):
        exceptions = {("core/DropObject.cpp", "stages/Stage1Action.h")}
        code, out = self.check({"core/DropObject.cpp": '#include "stages/Stage1Action.h"\n'}, exceptions)
        self.assertEqual(code, 0, out)
        code, out = self.check({"core/DropObject.cpp": '#include "engine/scene/GameObject.h"\n'}, exceptions)
        self.assertEqual(code, 1)
        self.assertIn("core/DropObject.cpp no longer includes stages/Stage1Action.h", out)


if __name__ == "__main__":
    unittest.main()
