"""The driver's protocol, through the real program."""

import json
import os
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

DRIVER = Path(sys.argv.pop(1)).resolve() / "bin" / "brambleway-drive"


def drive(*lines, options=("--scene", "View2")):
    command = [DRIVER, *options, "--seed", "7", "--size", "300x500"]
    output = subprocess.run(command, input="\n".join(lines), capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in output.splitlines()]


class Driver(unittest.TestCase):
    def test_the_same_lines_give_the_same_run(self):
        lines = ["state", "events", "wait 1", "down 652 35", "move 280 316", "up 280 316", "wait 8", "state", "events"]
        first, *_, state, events = answers = drive(*lines)
        self.assertEqual(answers, drive(*lines))

        self.assertEqual((first["scene"], first["time"], first["depth"], first["quit"]), ("View2", 0, 1, False))
        self.assertAlmostEqual(state["time"], 9.05)
        tray = next(node for node in state["nodes"] if node["image"] == "KVD_120621_V2Tray.png")
        self.assertEqual(tray["box"], [452, -36, 400, 170])
        mother = next(node for node in state["nodes"] if node.get("skeleton") == "KVD_20419_mom_clinic")
        self.assertEqual(mother["slots"]["D_1"], 1)
        self.assertEqual({event["kind"] for event in events["events"]}, {"sound", "stop", "host", "particle"})

    def test_every_kind_of_event_and_node_is_described(self):
        start, first, _, later, _, home = drive("state", "events", "wait 7", "events", "tap 86 36", "events", options=())
        self.assertEqual(start["loops"], ["KVD_31719_UI_BackgroundSound.mp3"])
        self.assertIsInstance(start["live"], int)
        of = lambda kind, field: [node[field] for node in start["nodes"] if node["kind"] == kind]  # noqa: E731
        self.assertIn("%", of("label", "text"))
        self.assertEqual(of("bar", "percent"), [0])
        self.assertEqual(of("skeleton", "animation"), ["Random_2"])

        events = first["events"] + later["events"] + home["events"]
        described = {(event["kind"], event["name"]): event for event in events}
        self.assertEqual(described["store", "MAINLEVEL1_OPEN"]["value"], True)
        self.assertEqual(described["sound", "KVD_31719_UI_BackgroundSound.mp3"]["loop"], True)
        self.assertEqual(described["host", "Show_Level_call"]["args"], [0])
        self.assertIn(("screen", "MainScreen"), described)
        self.assertIn("url", [kind for kind, _ in described])

        with tempfile.TemporaryDirectory() as pack:
            for asset in DRIVER.parents[1].joinpath("assets").iterdir():
                if asset.name != "KVD_120621_LoadBG.png":
                    Path(pack, asset.name).symlink_to(asset)
            state, events = drive("state", "events", options=("--assets", pack))
            self.assertIn("KVD_120621_LoadBG.png", [node["image"] for node in state["nodes"]])
            missing = [event["name"] for event in events["events"] if event["kind"] == "missing"]
            self.assertEqual(missing, ["KVD_120621_LoadBG.png"])

    def test_no_time_passes_in_the_background(self):
        *_, state = drive("background", "wait 5", "foreground", "reward earned", "back", "state")
        self.assertEqual((state["scene"], state["depth"]), ("Ad_Popup", 2))
        self.assertLess(state["time"], 0.1)

    def test_a_shot_is_a_picture_of_the_screen(self):
        with tempfile.NamedTemporaryFile(suffix=" shot.png") as file:
            self.assertEqual(drive(f"shot {file.name}"), [{}])
            picture = Image.open(file.name)
            self.assertEqual(picture.size, (300, 500))
            self.assertGreater(len(picture.getcolors(1 << 24)), 1000)

    def test_a_shot_is_only_ever_a_regular_file_in_a_folder_that_exists(self):
        with tempfile.TemporaryDirectory() as folder:
            pipe, link, target, inside = (Path(folder, name) for name in ("pipe", "link", "target", "folder"))
            os.mkfifo(pipe)
            target.write_text("kept")
            link.symlink_to(target)
            inside.mkdir()
            refused = [pipe, link, inside, Path(folder, "absent", "shot.png")]
            answers = drive(*(f"shot {file}" for file in refused))
            self.assertEqual([list(answer) for answer in answers], [["error"]] * len(refused))
            self.assertTrue(stat.S_ISFIFO(pipe.lstat().st_mode))
            self.assertTrue(link.is_symlink())
            self.assertEqual(target.read_text(), "kept")
            self.assertTrue(inside.is_dir())
            self.assertFalse(Path(folder, "absent").exists())
            self.assertEqual(sorted(os.listdir(folder)), ["folder", "link", "pipe", "target"])

    def test_a_sprite_tells_its_flip(self):
        (state,) = drive("state", options=("--scene", "PartyView"))
        arrow = next(node for node in state["nodes"] if node["image"] == "TQB_Arrow.png")
        self.assertEqual((arrow["x"], arrow["y"], arrow["flipX"], arrow["flipY"]), (260, 725, False, True))
        self.assertTrue(all("flipY" in node for node in state["nodes"] if node["kind"] == "sprite"))

    def test_a_bad_line_is_answered_and_changes_nothing(self):
        bad = ["", "bark", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "reward maybe", "shot /dev/null/x.png"]
        *errors, state = drive(*bad, "state")
        self.assertEqual([list(error) for error in errors], [["error"]] * len(bad))
        self.assertEqual(state["time"], 0)


unittest.main()
