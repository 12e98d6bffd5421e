"""Skeletons: a rig in a coat, with its own proportions, extra slots and animations.

Sources are in SVG's coordinates, y down from the origin between the feet. The game's files have y up.
"""

import json
from dataclasses import dataclass
from fnmatch import fnmatch

import numpy as np
from PIL import Image

from drawings import Studio, group, png, revealed
from motions import CHANNELS, Animation
from sources import BakeError, check_keys

NOTHING = "none"
ATLAS_WIDTH = 1024
ATLAS_GAP = 4


@dataclass
class Bone:
    parent: str
    drawn_at: np.ndarray  # Its pivot in the rig's drawing,
    at: np.ndarray  # and in the finished skeleton.
    scale: np.ndarray

    def place(self, point):
        return self.at + (np.array(point) - self.drawn_at) * self.scale

    def fitting(self):
        return "translate({} {}) scale({} {}) translate({} {})".format(*self.at, *self.scale, *-self.drawn_at)


@dataclass
class Slot:
    name: str
    bone: str
    choices: dict  # Name to picture, in the finished skeleton's coordinates.
    usual: str


class Skeleton:
    def __init__(self, studio, name):
        sources = studio.sources
        entry = sources.entry("skeletons", name)
        recipe = entry.recipe
        check_keys(recipe, "rig coat colours scale proportions bones without extras usually motions animations")
        rig = sources.entry("rigs", recipe["rig"])
        colours = (sources.entry("coats", recipe["coat"]).recipe if "coat" in recipe else {}) | recipe.get("colours", {})
        scale = recipe.get("scale", 1)

        self.bones = {}
        for bone, place in (rig.recipe["bones"] | recipe.get("bones", {})).items():
            self.add_bone(bone, place, recipe.get("proportions", {}).get(bone, {}), scale)
        self.landmarks = {
            mark: self.bones[place["bone"]].place(place["at"]) for mark, place in rig.recipe.get("landmarks", {}).items()
        }

        self.slots = []
        self.add_slots(studio.load(sources.locate(rig.recipe["drawing"], rig.manifest), colours))
        for extras in recipe.get("extras", ()):
            self.add_slots(studio.load(sources.locate(extras, entry.manifest), colours))
        for slot, choice in recipe.get("usually", {}).items():
            self.slot(slot).usual = choice

        motions = rig.recipe.get("motions", {}) | recipe.get("motions", {})
        self.animations = {name: Animation(text, motions, scale) for name, text in recipe["animations"].items()}
        self.check_animations()
        self.slots = [slot for slot in self.slots if not matches(slot.name, recipe.get("without", ()))]

    def add_bone(self, name, place, proportion, overall):
        """A bone goes where its parent's proportions carry it, and has their scale unless it names its own."""
        drawn_at = np.array(place["at"], float)
        parent = self.bones[place["parent"]] if "parent" in place else Bone("", np.zeros(2), np.zeros(2), overall)
        scale = np.ones(2) * (np.array(proportion["scale"]) * overall if "scale" in proportion else parent.scale)
        at = parent.place(drawn_at) + np.array(proportion.get("shift", (0, 0))) * overall
        self.bones[name] = Bone(place.get("parent"), drawn_at, at, scale)

    def slot(self, name):
        for slot in self.slots:
            if slot.name == name:
                return slot
        raise BakeError(f"there is no slot called {name}")

    def add_slots(self, drawing):
        for layer in drawing.layers:
            slot = self.read_slot(drawing, layer)
            if any(known.name == slot.name for known in self.slots):
                known = self.slot(slot.name)
                known.choices.update(slot.choices)
                known.bone = slot.bone
            elif "data-after" in layer.attrib:
                self.slots.insert(self.slots.index(self.slot(layer.get("data-after"))) + 1, slot)
            elif "data-before" in layer.attrib:
                self.slots.insert(self.slots.index(self.slot(layer.get("data-before"))), slot)
            else:
                self.slots.append(slot)

    def read_slot(self, drawing, layer):
        name, bone = drawing.name_of(layer), layer.get("data-bone")
        if not name or bone not in self.bones:
            raise BakeError(f"the slot '{name}' needs an id and the data-bone of a known bone")
        fitting = {} if layer.get("data-space") == "skeleton" else {"transform": self.bones[bone].fitting()}
        alternatives = [child for child in layer if "data-choice" in child.attrib]

        def picture(chosen):
            shown = revealed(layer)
            shown[:] = [revealed(child) for child in layer if child is chosen or child not in alternatives]
            return group([group([shown], **drawing.style)], **fitting)

        choices = {child.get("data-choice"): picture(child) for child in alternatives} or {"shown": picture(None)}
        return Slot(name, bone, choices, layer.get("data-usually", next(iter(choices))))

    def check_animations(self):
        for name, animation in self.animations.items():
            if unknown := set(animation.bones) - set(self.bones):
                raise BakeError(f"{name} moves the unknown bone {unknown.pop()}")
            for slot, swaps in animation.slots.items():
                if unknown := {choice for _, choice in swaps} - {NOTHING, *self.slot(slot).choices}:
                    raise BakeError(f"{name} shows the unknown choice {unknown.pop()} in {slot}")

    def pose(self, animation_name, progress, hidden):
        """The skeleton at a moment of an animation, as a drawing."""
        animation = self.animations[animation_name] if animation_name else Animation(1, {}, 1)
        moves = {None: ""}
        for name, bone in self.bones.items():
            x, y, rotation, scale_x, scale_y = (animation.value(name, channel, progress) for channel in CHANNELS)
            moves[name] = (f"{moves[bone.parent]} translate({bone.at[0] + x} {bone.at[1] - y}) rotate({rotation}) "
                           f"scale({scale_x} {scale_y}) translate({-bone.at[0]} {-bone.at[1]})")
        shown = [(slot, animation.choice(slot.name, progress, slot.usual)) for slot in self.slots]
        return group(group([slot.choices[choice]], transform=moves[slot.bone].strip())
                     for slot, choice in shown if choice != NOTHING and not matches(slot.name, hidden))

    def choices_in_use(self, slot):
        swaps = (swap for animation in self.animations.values() for swap in animation.slots.get(slot.name, ()))
        return sorted({slot.usual, *(choice for _, choice in swaps)} - {NOTHING})


def matches(name, patterns):
    return any(fnmatch(name, pattern) for pattern in patterns)


def pose_for_drawing(studio, name, animation, attributes):
    return Skeleton(studio, name).pose(animation, float(attributes.get("data-at", 0)),
                                       attributes.get("data-hide", "").split())


def pack(pictures):
    """Lays the pictures on shelves, tallest first. Answers the page and where each went."""
    width = max(ATLAS_WIDTH, *(picture.width + 2 * ATLAS_GAP for picture in pictures.values()))
    corners, x, y, bottom = {}, width, 0, 0
    for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x + picture.width + ATLAS_GAP > width:
            x, y = ATLAS_GAP, bottom + ATLAS_GAP
            bottom = y + picture.height
        corners[name] = (x, y)
        x += picture.width + ATLAS_GAP
    page = Image.new("RGBA", (width, bottom + ATLAS_GAP))
    for name, corner in corners.items():
        page.paste(pictures[name], corner)
    return page, corners


def upward(offset):
    return {"x": round(offset[0], 2), "y": round(-offset[1], 2)}


def attachment_name(slot, choice):
    return None if choice == NOTHING else f"{slot}/{choice}"


def describe_animation(animation, slots):
    def keys(values):
        return np.round(values[:1] if np.ptp(values) == 0 else values, 3).tolist()

    return {
        "length": animation.length,
        "bones": {bone: {channel: keys(values) for channel, values in curves.items()}
                  for bone, curves in animation.bones.items()},
        "slots": {slot: [[time, attachment_name(slot, choice)] for time, choice in swaps]
                  for slot, swaps in animation.slots.items() if slot in slots},
    }


def bake(sources, entry):
    studio = Studio(sources, pose_for_drawing)
    skeleton = Skeleton(studio, entry.name)
    bones = skeleton.bones

    pictures, attachments = {}, {}
    for slot in skeleton.slots:
        for choice in skeleton.choices_in_use(slot):
            name = attachment_name(slot.name, choice)
            x, y, width, height = box = studio.ink_box(slot.choices[choice])
            painted = studio.paint(slot.choices[choice], box, (width, height))
            left, top, right, bottom = painted.getchannel("A").getbbox()
            pictures[name] = painted.crop((left - 1, top - 1, right + 1, bottom + 1))
            attachments[name] = upward(np.array([x + left - 1, y + bottom + 1]) - bones[slot.bone].at)
    page, corners = pack(pictures)

    slot_names = {slot.name for slot in skeleton.slots}
    data = {
        "bones": [{"name": name, "parent": bone.parent, **upward(bone.at - (bones[bone.parent].at if bone.parent else 0))}
                  for name, bone in bones.items()],
        "attachments": attachments,
        "slots": [{"name": slot.name, "bone": slot.bone, "attachment": attachment_name(slot.name, slot.usual)}
                  for slot in skeleton.slots],
        "animations": {name: describe_animation(animation, slot_names) for name, animation in skeleton.animations.items()},
    }
    page_name = f"{entry.name}.page.png"
    regions = [f"{x} {y} {pictures[name].width} {pictures[name].height} {name}\n" for name, (x, y) in corners.items()]
    return {
        page_name: png(page),
        f"{entry.name}.atlas": f"{page_name}\n{len(regions)}\n{''.join(regions)}".encode(),
        f"{entry.name}.json": json.dumps(data, separators=(",", ":")).encode(),
    }
