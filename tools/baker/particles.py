"""Particle property lists."""

import plistlib

from PIL import ImageColor

from sources import check_keys

BLEND_ONE, BLEND_ONE_MINUS_SOURCE_ALPHA = 1, 771
VARIED = {
    "life": "particleLifespan",
    "angle": "angle",
    "speed": "speed",
    "size": "startParticleSize",
    "endSize": "finishParticleSize",
    "spin": "rotationStart",
    "endSpin": "rotationEnd",
}
CHANNELS = ("Red", "Green", "Blue", "Alpha")


def expand(sources, recipe):
    recipe = {"like": recipe} if isinstance(recipe, str) else dict(recipe)
    return expand(sources, sources.entry("presets", recipe.pop("like")).recipe) | recipe if "like" in recipe else recipe


def bake(sources, entry):
    recipe = expand(sources, entry.recipe)
    check_keys(recipe, "image count duration gravity spread colour colourVariance endAlpha glow " + " ".join(VARIED))
    sources.entry("images", recipe["image"])
    recipe.setdefault("endSize", recipe["size"])

    values = {"textureFileName": recipe["image"], "maxParticles": recipe["count"], "blendFuncSource": BLEND_ONE}
    values["blendFuncDestination"] = BLEND_ONE if recipe.get("glow") else BLEND_ONE_MINUS_SOURCE_ALPHA
    for short, key in VARIED.items():
        value = recipe.get(short, 0)
        values[key], values[key + "Variance"] = value if isinstance(value, list) else (value, 0)
    values["gravityx"], values["gravityy"] = recipe.get("gravity", (0, 0))
    values["sourcePositionVariancex"], values["sourcePositionVariancey"] = recipe.get("spread", (0, 0))

    # A short burst sends all its particles; a longer one keeps that many alive.
    endless = recipe["duration"] == "endless"
    life = values["particleLifespan"]
    values["duration"] = -1 if endless else recipe["duration"]
    values["emissionRate"] = recipe["count"] / (life if endless else min(life, recipe["duration"]))

    start = [channel / 255 for channel in ImageColor.getcolor(recipe.get("colour", "#ffffff"), "RGBA")]
    for moment, colour in (("start", start), ("finish", start[:3] + [recipe.get("endAlpha", 0)])):
        for channel, value in zip(CHANNELS, colour):
            values[f"{moment}Color{channel}"] = value
            values[f"{moment}ColorVariance{channel}"] = 0 if channel == "Alpha" else recipe.get("colourVariance", 0)
    return {entry.name: plistlib.dumps(values)}
