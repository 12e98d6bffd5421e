"""Saved progress through the real programs: a data folder that fails as it is listed, and two games on one folder."""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
DRIVER = BUILD / "bin" / "brambleway-drive"
GAME = BUILD / "bin" / "brambleway"
OPTIONS = ["--scene", "View2", "--seed", "7", "--size", "300x500"]
# The leak checker cannot run under a tracer.
TRACEABLE = {**os.environ, "ASAN_OPTIONS": "detect_leaks=0"}


def start(data):
    return subprocess.Popen([DRIVER, "--data", data, *OPTIONS], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def answer(game):
    """Its answer to a line, or nothing once it has ended."""
    try:
        game.stdin.write("wait 0.5\n")
        game.stdin.flush()
    except BrokenPipeError:
        pass
    return game.stdout.readline()


def said(game):
    """The lines on standard error, once it has ended."""
    return game.communicate()[1].splitlines()


def names(folder):
    return sorted(name for name in os.listdir(folder) if name != ".lock")


class DataFolder(unittest.TestCase):
    def test_a_listing_that_fails_costs_the_start_nothing(self):
        for error in ("EIO", "EROFS"):
            for read in (1, 2):
                with self.subTest(error=error, read=read), tempfile.TemporaryDirectory() as data:
                    # Enough names that the listing takes more than one read.
                    for number in range(600):
                        Path(data, f"a picture with a name long enough to fill the listing {number}.png").touch()
                    injected = ["strace", "-f", "-o", "/dev/null", "-P", data, "-e", "trace=getdents64",
                                "-e", f"inject=getdents64:error={error}:when={read}"]
                    run = subprocess.run([*injected, DRIVER, "--data", data, *OPTIONS], input="wait 1\nstate\n",
                                         capture_output=True, text=True, env=TRACEABLE)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertLessEqual(len(run.stderr.splitlines()), 1, run.stderr)
                    self.assertIn('"MAINLEVEL7_OPEN": true', Path(data, "settings.json").read_text())

    def test_a_second_game_is_turned_away_and_saves_nothing(self):
        with tempfile.TemporaryDirectory() as data:
            first = start(data)
            answer(first)
            saved = Path(data, "settings.json").read_text()
            # Each says so before it opens a window: the desktop game needs no display for it.
            for second in ([DRIVER, "--data", data, *OPTIONS], [GAME, "--data", data]):
                with self.subTest(second[0].name):
                    run = subprocess.run(second, input="tap 86 36\nwait 1\n", capture_output=True, text=True,
                                         env={**os.environ, "DISPLAY": ":97", "SDL_AUDIODRIVER": "dummy"})
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(run.stderr.splitlines(), [f"{second[0].name}: the data folder {data} is in use "
                                                               "by another game"])
                    self.assertEqual(Path(data, "settings.json").read_text(), saved)
            self.assertEqual(said(first), [])
            self.assertEqual(first.returncode, 0)
            self.assertEqual(names(data), ["settings.json"])

    def test_of_two_games_started_together_one_plays_and_the_other_is_turned_away(self):
        for apart in (0, 0, 0, 0.02, 0.06, 0.12, 0.18):
            with self.subTest(apart=apart), tempfile.TemporaryDirectory() as data:
                first = start(data)
                time.sleep(apart)
                games = [first, start(data)]
                # Each answers, or has ended, while the other still runs.
                for game in games:
                    answer(game)
                lines = [said(game) for game in games]
                self.assertEqual(sorted(game.returncode for game in games), [0, 1], lines)
                self.assertEqual(sorted(map(len, lines)), [0, 1], lines)
                self.assertIn("is in use by another game", " ".join(sum(lines, [])))
                self.assertEqual(names(data), ["settings.json"])
                self.assertIn('"MAINLEVEL7_OPEN": true', Path(data, "settings.json").read_text())


unittest.main()
