"""Sounds: layers of synthesised voices, levelled with each other and encoded as MP3."""

import subprocess
import tempfile
import wave
import zlib

import numpy as np

from sources import BakeError, check_keys
from voices import RATE, VOICES, mix, softened

# How loud each kind of sound is where it is not silent (the root mean square, in dB of full scale), as a phone or a
# tablet plays it: through a small speaker, which gives little below 300 Hz. The baker brings a sound to its kind's
# loudness, times its `level`, and fails if it ends up outside its kind's range: voices over effects over music.
SMALL_SPEAKER = 300
KINDS = {  # loudness, range, and the least peak
    "voices": (-22.5, (-25, -19), -16),
    "effects": (-21, (-28, -18), -20),
    "music": (-21, (-30, -24), -20),
}
MUSIC_FROM = 10  # A loop of so many seconds is music.
PEAK = 0.8  # Of the whole sound, low notes included.


def render_layer(sources, layer, chance):
    settings = dict(layer)
    start, gain, speed = settings.pop("at", 0), settings.pop("gain", 1), settings.pop("speed", 1)
    times, every = settings.pop("times", 1), settings.pop("every", 0)
    voice = next((VOICES[key] for key in settings if key in VOICES), None)
    if not voice and set(settings) != {"like"}:
        raise BakeError(f"a layer is `like` a preset, or has one of the voices {', '.join(VOICES)}")

    def once():
        samples = voice(chance, **settings) if voice else render(sources, sources.entry("presets", layer["like"]).recipe, chance)
        return np.interp(np.arange(0, len(samples), speed), np.arange(len(samples)), samples) * gain

    return mix([(start + done * every, once()) for done in range(times)])


def render(sources, recipe, chance):
    """A recipe is a preset's name, one layer, a list of layers, or `layers` with settings for the whole."""
    if isinstance(recipe, str):
        recipe = {"like": recipe}
    if not (isinstance(recipe, dict) and "layers" in recipe):
        recipe = {"layers": recipe}
    check_keys(recipe, "layers length loop level")
    layers = recipe["layers"] if isinstance(recipe["layers"], list) else [recipe["layers"]]
    samples = mix([(0, render_layer(sources, layer, chance)) for layer in layers])
    if "loop" in recipe:  # What rings on past the end is heard over the start.
        count = round(recipe["loop"] * RATE)
        return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)
    if "length" in recipe:
        return softened(np.resize(samples, round(recipe["length"] * RATE)), release=0.08)
    return samples


def kind_of(recipe):
    def speaks(part):
        if isinstance(part, dict):
            return "say" in part or any(map(speaks, part.values()))
        return isinstance(part, list) and any(map(speaks, part))

    if speaks(recipe):
        return "voices"
    return "music" if isinstance(recipe, dict) and recipe.get("loop", 0) >= MUSIC_FROM else "effects"


def on_a_small_speaker(samples):
    """Through a high-pass of two poles at SMALL_SPEAKER."""
    pitches = np.fft.rfftfreq(len(samples), 1 / RATE) + 1e-9
    return np.fft.irfft(np.fft.rfft(samples) / np.sqrt(1 + (SMALL_SPEAKER / pitches) ** 4), len(samples))


def loudness(samples):
    """The root mean square where the sound is not silent, and the peak, in dB of full scale."""
    window = RATE // 20
    power = (np.pad(samples, (0, -len(samples) % window)).reshape(-1, window) ** 2).mean(axis=1)
    if power.max() == 0:
        raise BakeError("the sound is silent")
    return 10 * np.log10(power[power > power.max() / 30].mean()), 20 * np.log10(np.abs(samples).max())


def levelled(samples, level, kind):
    heard, _ = loudness(on_a_small_speaker(samples))
    wanted = KINDS[kind][0] + 20 * np.log10(level)
    return samples * min(10 ** ((wanted - heard) / 20), PEAK / np.abs(samples).max())


def check_loudness(samples, kind):
    (quietest, loudest), least_peak = KINDS[kind][1:]
    heard, peak = loudness(on_a_small_speaker(samples))
    if not quietest <= heard <= loudest or peak < least_peak:
        raise BakeError(f"on a small speaker it is at {heard:.1f} dB with peaks of {peak:.1f} dB, where {kind} are at "
                        f"{quietest} to {loudest} dB with peaks of {least_peak} dB or more: too much of it is below "
                        f"{SMALL_SPEAKER} Hz, or its level is off")


def bake(sources, entry):
    chance = np.random.default_rng(zlib.crc32(entry.name.encode()))
    level = entry.recipe.get("level", 1) if isinstance(entry.recipe, dict) else 1
    kind = kind_of(entry.recipe)
    samples = levelled(render(sources, entry.recipe, chance), level, kind)
    check_loudness(samples, kind)
    # Only into a file can the encoder write the header that lets a loop go round without a gap.
    with tempfile.NamedTemporaryFile(suffix=".wav") as plain, tempfile.NamedTemporaryFile(suffix=".mp3") as encoded:
        with wave.open(plain.name, "wb") as recording:
            recording.setparams((1, 2, RATE, 0, "NONE", ""))
            recording.writeframes((samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-b", "96", plain.name, encoded.name], check=True)
        return {entry.name: encoded.read()}
