"""Sheets to look at while drawing: a skeleton's animations, a rig's motions, a manifest's images, a film's pictures."""

from pathlib import Path

from PIL import Image, ImageDraw

import images
import skeletons
from drawings import Studio
from sources import BakeError, Entry

PAPER = "#d8e4ea"
LINE = 11  # The height of a line of the default font.


def wrapped(caption, width, draw):
    """The caption whole, in lines that fit the width: broken between words, and inside a word too long for a line."""
    lines = []
    for word in caption.split():
        if lines and draw.textlength(f"{lines[-1]} {word}") <= width:
            lines[-1] += f" {word}"
            continue
        lines.append("")
        for character in word:
            if lines[-1] and draw.textlength(lines[-1] + character) > width:
                lines.append("")
            lines[-1] += character
    return lines


def tile(captioned, cell, columns):
    width, height = cell
    rows = -(-len(captioned) // columns)
    captions = [wrapped(caption, width - 4, ImageDraw.Draw(Image.new("RGB", (1, 1)))) for caption, _ in captioned]
    top = 3 + LINE * max(map(len, captions))  # Above each picture, room for the longest caption.
    sheet = Image.new("RGB", (width * min(columns, len(captioned)), (top + height) * rows), PAPER)
    draw = ImageDraw.Draw(sheet)
    for index, (lines, (_, picture)) in enumerate(zip(captions, captioned)):
        x, y = index % columns * width, index // columns * (top + height)
        small = picture.convert("RGBA")
        small.thumbnail((width - 2, height), Image.LANCZOS)
        sheet.paste(small, (x + (width - small.width) // 2, y + top + (height - small.height) // 2), small)
        draw.multiline_text((x + 2, y + 1), "\n".join(lines), fill="black", spacing=0)
    return sheet


def skeleton_sheet(sources, name, hidden):
    studio = Studio(sources, skeletons.pose_for_drawing)
    skeleton = skeletons.Skeleton(studio, name)
    x, y, width, height = studio.ink_box(skeleton.pose(None, 0, hidden))
    print(f"box: x {x}..{x + width}, y {-y - height}..{-y}")
    for mark, (mark_x, mark_y) in skeleton.landmarks.items():
        print(f"{mark}: ({mark_x:.0f}, {-mark_y:.0f})")
    box = (x - width / 5, y - height / 5, width * 1.4, height * 1.25)
    cell = (220, 260)
    return tile([(f"{animation} {progress}", studio.paint(skeleton.pose(animation, progress, hidden), box, cell))
                 for animation in skeleton.animations for progress in (0.25, 0.6)], cell, 8)


def show(sources, subject, hide):
    if f"rigs:{subject}" in sources.entries and f"skeletons:{subject}" not in sources.entries:
        # A rig is shown as a skeleton of its own, in its own colours, with an animation for each of its motions.
        rig = sources.entry("rigs", subject)
        animations = {motion: f"1 {motion}" for motion in rig.recipe.get("motions", {})}
        recipe = {"rig": subject, "animations": animations}
        sources.entries[f"skeletons:{subject}"] = Entry("skeletons", subject, recipe, rig.manifest)
    if f"skeletons:{subject}" in sources.entries:
        return skeleton_sheet(sources, subject, hide.split())
    folder = Path(subject).resolve()
    painted = [(entry.name, images.paint(sources, entry)) for entry in sources.entries.values()
               if entry.kind == "images" and entry.manifest.is_relative_to(folder)]
    if not painted:
        raise BakeError(f"{subject} is no skeleton, no rig and no folder with images")
    return tile([(f"{name} {image.width}x{image.height}", image) for name, image in painted], (180, 170), 10)


def contact_sheets(folder):
    """sheet.png has every picture; the pages have them larger, 24 at a time."""
    frames = [(path.stem, Image.open(path)) for path in sorted(folder.glob("[0-9]*.png"))]
    tile(frames, (162, 270), 12).save(folder / "sheet.png")
    for page, first in enumerate(range(0, len(frames), 24), 1):
        tile(frames[first : first + 24], (246, 410), 8).save(folder / f"page-{page}.png")
