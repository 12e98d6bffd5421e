"""The baker on a small tree of its own, and the sounds of the real pack."""

import json
import re
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
PACK = Path(sys.argv.pop(1)) / "assets"
sys.path.insert(0, str(ROOT / "tools/baker"))
import oven  # noqa: E402
import preview  # noqa: E402
import sounds  # noqa: E402
from sources import Sources  # noqa: E402

MODEL = Path("/usr/share/pocketsphinx/model/en-us")

SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">{}</svg>'


class Baker(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("common/palette.svg", (ROOT / "assets/common/palette.svg").read_text())
        self.write("a/box.svg", SVG.format('<rect id="lid" width="20" height="10" fill="#ff0000"/>'))
        self.write("a/toy.svg", SVG.format('<use href="box.svg#lid"/>'))
        self.write("a/dot.svg", SVG.format('<circle r="4"/>'))
        self.write("a/manifest.yaml", "images: {Toy.png: toy.svg, Dot.png: dot.svg}")

    def write(self, name, text):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def bake(self, *options, on=()):
        command = [sys.executable, "-B", ROOT / "tools/baker", "--sources", "sources", "--pack", "pack", "bake",
                   *options]
        return subprocess.run([*on, *command], cwd=self.folder, capture_output=True, text=True)

    def test_bakes_on_the_processors_it_may_use_or_as_many_at_once_as_asked(self):
        for options, on, at_once in [((), ("taskset", "-c", "0"), 1), (("--jobs", "1"), (), 1), (("-j", "2"), (), 2)]:
            with self.subTest(options=options, on=on):
                (self.folder / "pack.json").unlink(missing_ok=True)
                self.assertIn(f"2 of 2 assets, {at_once} at a time", self.bake(*options, on=on).stdout)

    def test_starts_with_what_took_longest_and_then_with_the_slow_kinds(self):
        known = {"images:A.png": {"took": 0.1}, "images:B.png": {"took": 2.0}, "sounds:C.mp3": {"took": 0.5}}
        keys = ["images:A.png", "images:B.png", "sounds:C.mp3", "images:New.png", "skeletons:New"]
        self.assertEqual(oven.longest_first(keys, known),
                         ["skeletons:New", "images:New.png", "images:B.png", "sounds:C.mp3", "images:A.png"])
        self.bake()
        ledger = json.loads((self.folder / "pack.json").read_text())
        self.assertTrue(all(record["took"] > 0 for record in ledger.values()))

    def test_bakes_only_what_changed_and_clears_out_the_rest(self):
        self.assertIn("2 of 2", self.bake().stdout)
        self.assertEqual(self.bake().stdout, "")
        self.write("a/box.svg", SVG.format('<rect id="lid" width="20" height="10" fill="#0000ff"/>'))
        self.assertIn("1 of 2", self.bake().stdout)
        self.assertEqual(Image.open(self.folder / "pack/Toy.png").getpixel((5, 5)), (0, 0, 255, 255))
        self.write("a/manifest.yaml", "images: {Toy.png: toy.svg}")
        self.bake()
        pack = self.folder / "pack"
        self.assertEqual(sorted(path.name for path in pack.iterdir()), ["Toy.png", "picture_sizes.json"])
        self.assertEqual(json.loads((pack / "picture_sizes.json").read_text()), {"Toy.png": [20, 10]})

    def test_a_faulty_source_fails_by_name(self):
        self.write("b/cut.svg", "<svg")
        self.write("b/unpainted.svg", SVG.format('<circle r="4" fill="url(#puce)"/>'))
        for manifest, named in [
            ("images: {Toy.png: ../a/dot.svg}", "a/manifest.yaml"),
            ("images: {New.png: ../a/dot.svg, New.png: ../a/dot.svg}", "New.png"),
            ("images: {New.png: cut.svg}", "cut.svg"),
            ("images: {New.png: unpainted.svg}", "puce"),
            ("images: {New.png: {drawing: ../a/box.svg, parts: [hinge]}}", "hinge"),
            ("sounds: {New.mp3: moo}", "moo"),
            ("sounds: {New.mp3: {sweep: 70, length: 0.5}}", "small speaker"),  # A hum that a phone cannot play.
            ("sounds: {New.mp3: {level: 0.1, layers: {sweep: 900, length: 0.5}}}", "small speaker"),
        ]:
            with self.subTest(manifest):
                self.write("b/manifest.yaml", manifest)
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("b/manifest.yaml", result.stderr)
                self.assertIn(named, result.stderr)


class Preview(unittest.TestCase):
    """scripts/preview, as a newcomer calls it."""

    def preview(self, *arguments):
        return subprocess.run([ROOT / "scripts/preview", *arguments], capture_output=True, text=True)

    def test_explains_itself_under_its_own_name(self):
        for arguments, said in [
            ((), r"usage: scripts/preview .*\n(.*\n)*  PICTURE +the PNG file to draw the sheet into"),
            (("Nope", "sheet.png"), r"^scripts/preview: Nope is no skeleton, no rig and no folder"),
        ]:
            with self.subTest(arguments):
                result = self.preview(*arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, said)
                self.assertNotIn("baker", result.stderr)

    def test_draws_a_rig_with_each_of_its_motions(self):
        sheet = Path(self.enterContext(tempfile.TemporaryDirectory())) / "rig.png"
        result = self.preview("sitting_dog", sheet)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("crown:", result.stdout)
        # Two poses of each motion, eight to a row of 260 by 260.
        motions = Sources(ROOT / "assets").entry("rigs", "sitting_dog").recipe["motions"]
        self.assertGreaterEqual(Image.open(sheet).height, -(-2 * len(motions) // 8) * 260)

    def test_keeps_a_long_caption_whole_within_its_cell(self):
        draw = ImageDraw.Draw(Image.new("RGB", (1, 1)))
        for caption in ["KVD_120621_LevelLvlTool2Obj.png 232x120", "KVD_20419_mom_clinic_sweat_and_tears 0.25"]:
            with self.subTest(caption):
                lines = preview.wrapped(caption, 176, draw)
                self.assertGreater(len(lines), 1)
                self.assertTrue(all(draw.textlength(line) <= 176 for line in lines), lines)
                self.assertEqual("".join(lines).replace(" ", ""), caption.replace(" ", ""))


class Pack(unittest.TestCase):
    def test_no_sound_clips_is_silent_or_is_much_louder_than_the_rest(self):
        def measure(path):
            decoded = subprocess.run(["lame", "--quiet", "--decode", "-t", path, "-"], capture_output=True)
            samples = np.frombuffer(decoded.stdout, "<i2") / 32768
            tenths = np.pad(samples, (0, -len(samples) % 4410)).reshape(-1, 4410)
            return path.name, np.abs(samples).max(), np.sqrt((tenths**2).mean(axis=1).max())

        sounds = list(ThreadPoolExecutor().map(measure, PACK.glob("*.mp3")))
        usual = np.median([loudest for *_, loudest in sounds])
        for name, peak, loudest in sounds:
            with self.subTest(name):
                self.assertLess(peak, 0.99)
                self.assertTrue(usual / 4 < loudest < usual * 2, f"{loudest:.3f} against {usual:.3f}")

    def test_every_sound_is_in_its_kind_s_range_on_a_small_speaker(self):
        """As a phone plays them, through a high-pass at 300 Hz, so that none is lost there and each kind has its
        place: voices over effects over music."""

        def measure(entry):
            decoded = subprocess.run(["lame", "--quiet", "--decode", PACK / entry.name, "-"], capture_output=True)
            played = subprocess.run(["sox", "-V1", "-t", "wav", "-", "-t", "f32", "-", "highpass", "-2",
                                     str(sounds.SMALL_SPEAKER)], input=decoded.stdout, capture_output=True)
            samples = np.frombuffer(played.stdout, np.float32)
            twentieths = (np.pad(samples, (0, -len(samples) % 2205)).reshape(-1, 2205) ** 2).mean(axis=1)
            heard = twentieths[twentieths > twentieths.max() / 30].mean()
            return entry.name, sounds.kind_of(entry.recipe), 10 * np.log10(heard), 20 * np.log10(np.abs(samples).max())

        entries = [entry for entry in Sources(ROOT / "assets").entries.values() if entry.kind == "sounds"]
        measured = list(ThreadPoolExecutor().map(measure, entries))
        for kind, (_, (quietest, loudest), least_peak) in sounds.KINDS.items():
            levels = [(heard, peak) for _, of, heard, peak in measured if of == kind]
            print(f"\n{len(levels)} {kind} at {min(levels)[0]:.1f} to {max(levels)[0]:.1f} dB, peaks from "
                  f"{min(peak for _, peak in levels):.1f} dB", end="", file=sys.stderr)
        for name, kind, heard, peak in measured:
            (quietest, loudest), least_peak = sounds.KINDS[kind][1:]
            with self.subTest(name, kind=kind):
                self.assertTrue(quietest <= heard <= loudest, f"at {heard:.1f} dB, not {quietest} to {loudest}")
                self.assertGreaterEqual(peak, least_peak)



def spoken_lines(recipe):
    """The lines that a sound's `say` layers speak, each once, in order."""
    if isinstance(recipe, dict):
        return list(dict.fromkeys([*([recipe["say"]] if "say" in recipe else []),
                                   *(line for value in recipe.values() for line in spoken_lines(value))]))
    if isinstance(recipe, list):
        return list(dict.fromkeys(line for value in recipe for line in spoken_lines(value)))
    return []


def words(text):
    return re.sub(r"[^a-z' ]", " ", text.lower()).split()


def word_errors(said, heard):
    """The words left out, put in or heard wrong, by the edit distance between the two."""
    distances = list(range(len(heard) + 1))
    for row, word in enumerate(said, 1):
        diagonal, distances[0] = distances[0], row
        for column, other in enumerate(heard, 1):
            diagonal, distances[column] = distances[column], min(
                distances[column] + 1, distances[column - 1] + 1, diagonal + (word != other))
    return distances[-1]


class Voices(unittest.TestCase):
    """A speech recogniser stands in for a child who cannot read: it must catch at least as many of the pack's words
    as it catches of the synthesiser's own plain voice saying the same lines. It decodes both after the same silence.
    Its errors on one line swing with small changes to the voice, so the pack is judged as a whole."""

    def test_the_recogniser_gets_the_pack_s_words_at_least_as_well_as_the_plain_voice_s(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        sources = Sources(ROOT / "assets")
        lines = {entry.name: " ".join(spoken_lines(entry.recipe)) for entry in sources.entries.values()
                 if entry.kind == "sounds" and spoken_lines(entry.recipe)}

        def for_the_recogniser(wav, name):
            subprocess.run(["sox", "-V1", "-D", wav, "-r", "16000", "-b", "16", "-c", "1", "-e", "signed", "-t", "raw",
                            folder / f"{name}.raw", "pad", "0.3", "0.3"], check=True)

        def prepare(number, name, line):
            subprocess.run(["lame", "--quiet", "--decode", PACK / name, folder / f"baked{number}.wav"], check=True)
            for_the_recogniser(folder / f"baked{number}.wav", f"baked{number}")
            subprocess.run(["flite", "-voice", "slt", "-t", line, "-o", folder / f"plain{number}.wav"], check=True)
            for_the_recogniser(folder / f"plain{number}.wav", f"plain{number}")

        list(ThreadPoolExecutor().map(prepare, range(len(lines)), lines, lines.values()))
        (folder / "list").write_text("".join(f"{voice}{number}\n" for number in range(len(lines))
                                             for voice in ("baked", "plain")))
        subprocess.run(["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl",
                        folder / "list", "-hyp", folder / "heard", "-hmm", MODEL / "en-us", "-lm",
                        MODEL / "en-us.lm.bin", "-dict", MODEL / "cmudict-en-us.dict", "-logfn", "/dev/null"],
                       check=True)
        heard = dict(re.fullmatch(r"(.*) \((\w+) -?\d+\)", line).group(2, 1)
                     for line in (folder / "heard").read_text().splitlines())

        said = sum(len(words(line)) for line in lines.values())
        errors = {voice: sum(word_errors(words(line), words(heard.get(f"{voice}{number}", "")))
                             for number, line in enumerate(lines.values())) for voice in ("baked", "plain")}
        baked, plain = errors["baked"] / said, errors["plain"] / said
        figures = f"{baked:.1%} of the pack's words wrong, {plain:.1%} of the plain voice's"
        print(f"\n{len(lines)} voices, {said} words: {figures}", file=sys.stderr)
        self.assertLessEqual(errors["baked"], errors["plain"], figures)


unittest.main()
