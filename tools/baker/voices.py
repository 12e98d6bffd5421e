"""The synthesiser. Each voice turns its settings into samples; `chance` is a seeded generator."""

import re
import subprocess
import tempfile

import numpy as np

from sources import BakeError

RATE = 44100
TAU = 2 * np.pi

# Partials as (multiple of the pitch, strength, decay a second), and the attack in seconds.
INSTRUMENTS = {
    "bell": ([(1, 1, 3.5), (2, 0.3, 5), (3.01, 0.12, 8), (4.2, 0.05, 12)], 0.003),
    "musicbox": ([(1, 1, 2.6), (2, 0.12, 4), (5.04, 0.1, 14)], 0.002),
    "marimba": ([(1, 1, 7), (4, 0.22, 22), (9.9, 0.04, 45)], 0.003),
    "pluck": ([(1, 1, 5), (2, 0.5, 8), (3, 0.28, 12), (4, 0.12, 17)], 0.004),
    "bass": ([(1, 1, 4), (2, 0.4, 7), (3, 0.12, 10)], 0.008),
    "flute": ([(1, 1, 0.4), (2, 0.18, 0.6), (3, 0.06, 0.9)], 0.04),
    "horn": ([(1, 1, 0.6), (2, 0.6, 0.8), (3, 0.35, 1.2), (4, 0.16, 2), (5, 0.06, 3)], 0.025),
}


# The synthesiser's voice, and the pitch and the spread of pitch that it speaks with, in hertz.
SPEAKER, SPEAKER_PITCH, SPEAKER_SPREAD = "slt", 170, 28
FRIENDLY = 450  # Cents above the speaker's own pitch: brighter, and as easily understood.


def clock(length):
    return np.arange(round(length * RATE)) / RATE


def contour(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), range(len(points)), points)


def softened(samples, attack=0.004, release=0.012):
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)


def mix(pieces):
    """Adds up (start in seconds, samples) pairs."""
    placed = [(round(start * RATE), samples) for start, samples in pieces]
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start : start + len(samples)] += samples
    return total


def frequency(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def notes(_, notes, instrument="bell", beat=0.12):
    """"C5 E5:2 - C4+E4" is a note, one of two beats, a rest and a chord."""
    partials, attack = INSTRUMENTS[instrument]
    rings = partials[0][2] > 1
    pieces, start = [], 0
    for chord, _, beats in (token.partition(":") for token in notes.split()):
        length = beat * float(beats or 1)
        time = clock(4.5 / partials[0][2] if rings else length)
        for pitch in [] if chord == "-" else map(frequency, chord.split("+")):
            tone = sum(strength * np.sin(TAU * pitch * multiple * time) * np.exp(-decay * time)
                       for multiple, strength, decay in partials if pitch * multiple < RATE / 3)
            pieces.append((start, softened(tone, attack, 0.04)))
        start += length
    return mix(pieces)


def sweep(_, sweep, length, swell=(1, 0), harmonics=(1,), wobble=(0, 0)):
    """A tone that glides through the pitches. `wobble` is a vibrato: its rate and its depth."""
    time = clock(length)
    pitch = contour(sweep, len(time)) * (1 + wobble[1] * np.sin(TAU * wobble[0] * time))
    phase = TAU * np.cumsum(pitch) / RATE
    tone = sum(strength * np.sin(phase * multiple) for multiple, strength in enumerate(harmonics, 1))
    return softened(tone * contour(swell, len(time)) ** 2)


def noise(chance, noise, length, swell=(1, 1), pulse=(0, 0)):
    """Noise in a band of pitches. `pulse` is a throb: its rate and its depth."""
    time = clock(length)
    pitches = np.fft.rfftfreq(len(time), 1 / RATE) + 1
    band = 1 / (1 + (noise[0] / pitches) ** 4) / (1 + (pitches / noise[1]) ** 4)
    hiss = np.fft.irfft(np.fft.rfft(chance.normal(size=len(time))) * band, len(time))
    throb = 1 - pulse[1] * np.cos(np.pi * pulse[0] * time) ** 2
    return softened(0.4 * hiss / hiss.std() * throb * contour(swell, len(time)) ** 2)


def bubbles(chance, bubbles, length, pitches=(400, 1200)):
    """So many a second."""

    def one():
        pitch = chance.uniform(*pitches)
        return sweep(chance, [pitch, pitch * 1.9], chance.uniform(0.04, 0.09)) * chance.uniform(0.4, 1)

    return mix([(chance.uniform(0, length), one()) for _ in range(max(1, round(bubbles * length)))])


def bark(chance, bark, length=0.2):
    """A puppy's "wuff" at that pitch: a rough voice through a mouth that opens and shuts."""
    time = clock(length)
    pitch = bark * contour([0.72, 1.1, 1.04, 0.86, 0.62], len(time))
    phase = TAU * np.cumsum(pitch) / RATE
    mouth = contour([0.55, 1.15, 1.1, 0.8, 0.5], len(time))
    voice = sum(
        np.sin(phase * multiple) / multiple**0.5 * strength / (1 + ((pitch * multiple - formant * mouth) / width) ** 2)
        for multiple in range(1, 12)
        for formant, width, strength in ((850, 260, 1), (1600, 320, 0.6), (2900, 500, 0.15))
    )
    rough = voice * (1 + 0.3 * np.sin(phase / 2)) + 0.3 * noise(chance, (500, 2400), length)
    return softened(rough * contour([0.5, 1, 0.9, 0.55, 0.25, 0], len(time)), 0.012)


def trimmed(samples, quiet=-45, margin=0.05):
    """Without the silence around it, keeping the soft sounds at the ends of words (a "th", a last "t")."""
    window = RATE // 100
    level = np.sqrt((np.pad(samples, (0, -len(samples) % window)).reshape(-1, window) ** 2).mean(axis=1))
    heard = np.flatnonzero(level > level.max() * 10 ** (quiet / 20))
    start, end = heard[0] * window - round(margin * RATE), (heard[-1] + 1) * window + round(margin * RATE)
    return samples[max(0, start) : end]


def say(_, say, cents=FRIENDLY, within=None):
    """Speech, raised by `cents` and spoken faster if it would take longer than `within`.

    The synthesiser does both itself. A pitch shift afterwards moves the formants with the pitch, and that costs a
    child the words; its own intonation and pace keep them.
    """

    def spoken(stretch):
        raised = 2 ** (cents / 1200)
        settings = {"int_f0_target_mean": SPEAKER_PITCH * raised, "int_f0_target_stddev": SPEAKER_SPREAD * raised,
                    "duration_stretch": stretch}
        with tempfile.NamedTemporaryFile(suffix=".wav") as speech:
            options = [part for key, value in settings.items() for part in ("--setf", f"{key}={value:.3f}")]
            subprocess.run(["flite", "-voice", SPEAKER, *options, "-t", say, "-o", speech.name], check=True)
            command = ["sox", "-V1", "-R", speech.name, "-t", "f32", "-r", str(RATE), "-"]
            return trimmed(np.frombuffer(subprocess.run(command, check=True, capture_output=True).stdout, np.float32))

    stretch, samples = 1, spoken(1)
    for _ in range(3):
        if not within or len(samples) <= within * RATE:
            return softened(samples / np.abs(samples).max())
        stretch *= (within - 0.05) * RATE / len(samples)
        samples = spoken(stretch)
    raise BakeError(f'"{say}" does not fit in {within} s')


VOICES = {voice.__name__: voice for voice in (notes, sweep, noise, bubbles, bark, say)}
