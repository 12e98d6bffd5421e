"""Animations, added up from named motions. "1.5 breathe blink wag*2" lasts 1.5 s and wags twice."""

import math

import numpy as np

from sources import BakeError

KEYS_PER_SECOND = 24
CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY")


def timed(keys):
    """A constant, a list spread evenly over the motion, or a map from the times 0..1."""
    if isinstance(keys, dict):
        return sorted(keys.items())
    return list(zip(np.linspace(0, 1, len(keys)), keys)) if isinstance(keys, list) else [(0, keys)]


def sample(keys, times):
    """Eases from key to key, but for a plain pair of values, which is a steady run."""
    moments, values = zip(*timed(keys))
    place = np.interp(times, moments, range(len(moments)))
    if not (isinstance(keys, list) and len(keys) == 2):
        place = np.floor(place) + (1 - np.cos(math.pi * (place % 1))) / 2
    return np.interp(place, range(len(values)), values)


class Animation:
    def __init__(self, recipe, motions, unit):
        """`unit` is how long a unit of the rig is in the finished skeleton."""
        length, *names = str(recipe).split()
        self.length = float(length)
        self.times = np.linspace(0, 1, math.ceil(self.length * KEYS_PER_SECOND) + 1)
        self.unit = unit
        self.bones = {}  # Bone to channel to a value for each of the times.
        self.slots = {}  # Slot to a list of (seconds, choice).
        for name, _, rounds in (name.partition("*") for name in names):
            if name not in motions:
                raise BakeError(f"there is no motion called {name}")
            for target, keys in motions[name].items():
                (self.add_curve if "." in target else self.set_swaps)(target, keys, int(rounds or 1))

    def add_curve(self, target, keys, rounds):
        bone, channel = target.split(".")
        values = sample(keys, np.append(self.times[:-1] * rounds % 1, 1))
        curves = self.bones.setdefault(bone, {})
        for name in ("scaleX", "scaleY") if channel == "scale" else (channel,):
            if name not in CHANNELS:
                raise BakeError(f"a bone has no {name}")
            if name.startswith("scale"):
                curves[name] = curves.get(name, 1) * values
            else:
                curves[name] = curves.get(name, 0) + values * (1 if name == "rotation" else self.unit)

    def set_swaps(self, slot, keys, rounds):
        swaps = [(i / len(keys), choice) for i, choice in enumerate(keys)] if isinstance(keys, list) else timed(keys)
        self.slots[slot] = [
            (round((done + moment) / rounds * self.length, 3), choice)
            for done in range(rounds)
            for moment, choice in swaps
        ]

    def value(self, bone, channel, progress):
        if channel not in self.bones.get(bone, {}):
            return 1 if channel.startswith("scale") else 0
        return np.interp(progress, self.times, self.bones[bone][channel])

    def choice(self, slot, progress, usual):
        past = [choice for time, choice in self.slots.get(slot, ()) if time <= progress * self.length]
        return past[-1] if past else usual
