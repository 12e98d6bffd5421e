"""What can be told from the sources alone: the pack matches the game's names, and includes point one way."""

import plistlib
import re
import sys
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
PACK = Path(sys.argv.pop(1)) / "assets"
LAYERS = ["engine", "state", "bridge", "toolkit", "levels", "shell", "app", "platform", "android", "desktop"]
WRITTEN_NOT_READ = {"screenshot.png", "Tamsel1.png", "Tamsel2.png", "Tamsel3.png"}


def code():
    return {path.relative_to(SOURCES): re.sub(r"^\s*//.*", "", path.read_text(), flags=re.M)
            for path in SOURCES.rglob("*") if path.suffix in (".cpp", ".h")}


def pattern_of(name):
    return re.compile(re.sub(r"%\d*[di]", r"\\d+", re.escape(name)))


class Sources(unittest.TestCase):
    def test_the_pack_has_what_the_game_names_and_nothing_else(self):
        texts = {text for source in code().values() for text in re.findall(r'"([^"\n]+)"', source)}
        packed = {str(path.relative_to(PACK)) for path in PACK.rglob("*") if path.is_file()}

        files = {text for text in texts if re.search(r"\.(png|mp3|plist|ttf)$", text)} - WRITTEN_NOT_READ
        self.assertEqual([name for name in files if not any(map(pattern_of(name).fullmatch, packed))], [])

        patterns = [pattern_of(text) for text in texts if "%" in text]
        wanted = {"fonts/LICENCE.txt"}
        for name in packed:
            asked_as = name.removesuffix(".atlas")
            if asked_as in texts or any(pattern.fullmatch(asked_as) for pattern in patterns):
                wanted.add(name)
                if name.endswith(".atlas"):
                    wanted |= {f"{asked_as}.json", (PACK / name).read_text().splitlines()[0]}
                if name.endswith(".plist"):
                    wanted.add(plistlib.loads((PACK / name).read_bytes())["textureFileName"])
        self.assertEqual(sorted(packed ^ wanted), [])

    def test_includes_point_down(self):
        for path, source in code().items():
            layer = LAYERS.index(path.parts[0])
            for included in map(Path, re.findall(r'#include "(.*)"', source)):
                with self.subTest(f"{path} includes {included}"):
                    self.assertLessEqual(LAYERS.index(included.parts[0]), layer)
                    if path.parts[0] == included.parts[0] == "levels":
                        self.assertIn(included.parent, (path.parent, path.parent.parent / "common"))
            if LAYERS.index("state") <= layer <= LAYERS.index("app"):
                with self.subTest(f"{path} keeps to the engine"):
                    self.assertNotRegex(source, r"#include <(SDL|GLES|jni|chrono|random|fstream|filesystem|thread|fmt)")


unittest.main()
