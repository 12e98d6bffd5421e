"""Images: a drawing, or some of its parts, at a size. A drawing may show a skeleton, so images lean on skeletons."""

import skeletons
from drawings import Studio, group, png
from sources import check_keys


def paint(sources, entry):
    recipe = {"drawing": entry.recipe} if isinstance(entry.recipe, str) else entry.recipe
    check_keys(recipe, "drawing parts colours size crop fit rotate mirror")
    studio = Studio(sources, skeletons.pose_for_drawing)
    drawing = studio.load(sources.locate(recipe["drawing"], entry.manifest), recipe.get("colours", {}))

    x, y, width, height = box = recipe.get("crop", drawing.view_box)
    turn = f"rotate({recipe.get('rotate', 0)}) scale({-1 if recipe.get('mirror') else 1} 1)"
    about_middle = f"translate({x + width / 2} {y + height / 2}) {turn} translate({-x - width / 2} {-y - height / 2})"
    picture = group([drawing.picture(recipe.get("parts"))], transform=about_middle)
    if recipe.get("fit"):
        box = studio.ink_box(picture, reach=2 * max(abs(x) + width, abs(y) + height))
    return studio.paint(picture, box, recipe.get("size", [round(side) for side in box[2:]]))


def bake(sources, entry):
    return {entry.name: png(paint(sources, entry))}
