"""Puts SVG drawings together, with the palette and whatever they borrow from each other, and paints them."""

import io
import re
import xml.etree.ElementTree as ET

import cairo
import gi
from PIL import Image

from sources import BakeError

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
PALETTE = "common/palette.svg"
PAINTS = {SVG + tag for tag in ("linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter")}
UNDRAWN = {SVG + tag for tag in ("defs", "title", "style")}
ET.register_namespace("", SVG.strip("{}"))


def group(children, **attributes):
    element = ET.Element(SVG + "g", attributes)
    element.extend(children)
    return element


def png(image):
    data = io.BytesIO()
    image.save(data, "PNG", compress_level=3)
    return data.getvalue()


def recolour(text, colours):
    """Swaps colours (#rrggbb) and paints (by id), all at once so that swaps do not chain."""

    def paint(name):
        return name if name.startswith("#") or name == "none" else f"url(#{name})"

    swaps = {paint(old): paint(new) for old, new in colours.items()}
    return re.sub(r"url\(#[\w-]+\)|#[0-9a-fA-F]{3,6}\b", lambda found: swaps.get(found[0], found[0]), text)


class Drawing:
    """One SVG file. Its parts are its top-level elements that have an id."""

    def __init__(self, root, prefix):
        self.root = root
        self.prefix = prefix
        self.style = {key: value for key, value in root.items() if key not in ("viewBox", "width", "height", "id")}
        self.layers = [child for child in root if child.tag not in UNDRAWN]

    @property
    def view_box(self):
        return [float(number) for number in self.root.get("viewBox").split()]

    def name_of(self, element):
        return element.get("id", "").removeprefix(self.prefix)

    def picture(self, parts=None):
        """All of it, or only the named parts along with whatever has no name."""
        names = [self.name_of(layer) for layer in self.layers]
        if lacking := set(parts or ()) - set(names):
            raise BakeError(f"the drawing has no part called {', '.join(sorted(lacking))}")
        shown = [layer for layer, name in zip(self.layers, names) if parts is None or not name or name in parts]
        return group([layer if parts is None else revealed(layer) for layer in shown], **self.style)


def revealed(element):
    """Alternatives are kept from showing in the artist's view, and shown when they are asked for."""
    copy = ET.Element(element.tag, {key: value for key, value in element.items() if key != "display"})
    copy.text = element.text
    copy.extend(element)
    return copy


class Studio:
    """Loads drawings into one document, giving each its own ids so that none clash."""

    def __init__(self, sources, pose_skeleton):
        self.sources = sources
        self.pose_skeleton = pose_skeleton
        self.loaded = {}
        self.defs = ET.Element(SVG + "defs")
        self.defs.extend(self.parse(sources.root / PALETTE, {}).find(SVG + "defs"))
        self.shared = {element.get("id") for element in self.defs.iter()}

    def parse(self, path, colours):
        try:
            return ET.fromstring(recolour(self.sources.read(path), colours))
        except (OSError, ET.ParseError) as error:
            raise BakeError(f"{path}: {error}") from error

    def load(self, path, colours):
        key = (path, str(colours))
        if key not in self.loaded:
            self.loaded[key] = drawing = Drawing(self.parse(path, colours), f"d{len(self.loaded)}-")
            self.link(drawing, path, colours)
            self.defs.append(group(drawing.root))
        return self.loaded[key]

    def link(self, drawing, path, colours):
        elements = list(drawing.root.iter())
        own = {element.get("id") for element in elements}
        own_paints = {element.get("id") for element in elements if element.tag in PAINTS}

        def resolved(name, local):
            if name not in local and name not in self.shared:
                raise BakeError(f"{path}: nothing is called #{name}")
            return drawing.prefix + name if name in local else name

        for element in elements:
            if XLINK_HREF in element.attrib:
                element.set("href", element.attrib.pop(XLINK_HREF))
            for key, value in element.items():
                if key == "id":
                    element.set(key, drawing.prefix + value)
                elif key == "href" and value.startswith("#"):
                    element.set(key, "#" + resolved(value[1:], own))
                elif key == "href":
                    element.set(key, "#" + self.borrow(element, path, colours))
                elif value.startswith("url(#"):
                    element.set(key, f"url(#{resolved(value[5:-1], own_paints)})")

    def borrow(self, use, path, colours):
        """Makes what a <use> wants from another file part of this document, and answers its id."""
        reference, _, fragment = use.get("href").partition("#")
        if reference.startswith("skeleton:"):
            borrowed = self.pose_skeleton(self, reference.removeprefix("skeleton:"), fragment, use.attrib)
        else:
            own_colours = dict(swap.split(":") for swap in use.get("data-colours", "").split())
            drawing = self.load(self.sources.locate(reference, path), colours | own_colours)
            borrowed = self.excerpt(drawing, fragment, use)
        borrowed.set("id", f"borrowed{len(self.defs)}")
        self.defs.append(borrowed)
        return borrowed.get("id")

    @staticmethod
    def excerpt(drawing, fragment, use):
        if fragment:
            found = drawing.root.find(f".//*[@id='{drawing.prefix}{fragment}']")
            if found is None:
                raise BakeError(f"there is no {use.get('href')}")
            return group([revealed(found)], **drawing.style)
        picture = drawing.picture(use.get("data-parts").split() if "data-parts" in use.attrib else None)
        if "width" not in use.attrib:
            return picture
        fitted = ET.Element(SVG + "symbol", viewBox=drawing.root.get("viewBox"))
        fitted.append(picture)
        return fitted

    def paint(self, picture, view_box, size):
        """The part of the picture in `view_box`, fitted into the middle of an image of that size."""
        width, height = size
        root = ET.Element(SVG + "svg", viewBox=" ".join(map(str, view_box)), width=str(width), height=str(height))
        root.extend([self.defs, picture])
        viewport = Rsvg.Rectangle()
        viewport.width, viewport.height = size
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        Rsvg.Handle.new_from_data(ET.tostring(root)).render_document(cairo.Context(surface), viewport)
        return Image.frombuffer("RGBA", (width, height), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())

    def ink_box(self, picture, reach=1600):
        """A box a little larger than all that the picture paints, within `reach` of the origin."""
        side = 640
        cell = 2 * reach / side
        found = self.paint(picture, (-reach, -reach, 2 * reach, 2 * reach), (side, side)).getchannel("A").getbbox()
        if not found:
            raise BakeError("the drawing is empty")
        left, top, right, bottom = found
        return [round(edge) for edge in ((left - 1) * cell - reach, (top - 1) * cell - reach,
                                         (right - left + 2) * cell, (bottom - top + 2) * cell)]
