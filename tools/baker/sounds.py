"""Sounds: layers of synthesised voices, levelled with each other and encoded as MP3."""

import subprocess
import tempfile
import wave
import zlib

import numpy as np

from sources import BakeError, check_keys
from voices import RATE, VOICES, mix, softened

LOUDNESS = 0.1  # The root mean square of a sound where it is not silent.
PEAK = 0.8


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


def levelled(samples, level):
    window = RATE // 20
    power = (np.pad(samples, (0, -len(samples) % window)).reshape(-1, window) ** 2).mean(axis=1)
    if power.max() == 0:
        raise BakeError("the sound is silent")
    loudness = np.sqrt(power[power > power.max() / 30].mean())
    return samples * min(LOUDNESS * level / loudness, PEAK / np.abs(samples).max())


def bake(sources, entry):
    chance = np.random.default_rng(zlib.crc32(entry.name.encode()))
    level = entry.recipe.get("level", 1) if isinstance(entry.recipe, dict) else 1
    samples = levelled(render(sources, entry.recipe, chance), level)
    # Only into a file can the encoder write the header that lets a loop go round without a gap.
    with tempfile.NamedTemporaryFile(suffix=".wav") as plain, tempfile.NamedTemporaryFile(suffix=".mp3") as encoded:
        with wave.open(plain.name, "wb") as recording:
            recording.setparams((1, 2, RATE, 0, "NONE", ""))
            recording.writeframes((samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-b", "96", plain.name, encoded.name], check=True)
        return {entry.name: encoded.read()}
