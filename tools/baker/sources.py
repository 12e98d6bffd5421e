"""The manifests: which names the pack has, and what each is made from."""

from dataclasses import dataclass
from pathlib import Path

import yaml

PACKED_KINDS = ("images", "skeletons", "particles", "sounds", "files")
SHARED_KINDS = ("rigs", "coats", "presets")  # Made use of by name, and not baked themselves.


class BakeError(Exception):
    pass


class StrictLoader(yaml.CSafeLoader):
    """Keeps keys such as On and No as they are written, and refuses a key that stands twice."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if key.value in seen:
                raise yaml.YAMLError(f"{key.value} is defined twice")
            seen.add(key.value)
            if key.tag.endswith(":bool"):
                key.tag = "tag:yaml.org,2002:str"
        return super().construct_mapping(node, deep)


@dataclass(frozen=True)
class Entry:
    kind: str
    name: str
    recipe: object
    manifest: Path


def family(name, recipe):
    """A name with %d and a recipe with `each` stand for one entry for every member."""
    if not isinstance(recipe, dict) or "each" not in recipe:
        return [(name, recipe)]
    common = {key: value for key, value in recipe.items() if key not in ("each", "first")}
    members = [{"drawing": member} if isinstance(member, str) else member for member in recipe["each"]]
    return [(name % number, common | member) for number, member in enumerate(members, recipe.get("first", 1))]


def check_keys(recipe, known):
    if unknown := set(recipe) - set(known.split()):
        raise BakeError(f"unknown setting {', '.join(sorted(map(str, unknown)))}")


class Sources:
    def __init__(self, root):
        self.root = root.resolve()
        self.entries = {}
        self.used = set()  # What the current bake has read: paths, and the keys of other entries.
        for manifest in sorted(self.root.rglob("*.yaml")):
            try:
                self.read_manifest(manifest)
            except (yaml.YAMLError, BakeError, AttributeError, TypeError) as error:
                raise BakeError(f"{manifest}: {error}") from error

    def read_manifest(self, manifest):
        for kind, recipes in yaml.load(manifest.read_text(), StrictLoader).items():
            if kind not in PACKED_KINDS + SHARED_KINDS:
                raise BakeError(f"unknown section {kind}")
            for name, recipe in (member for item in recipes.items() for member in family(*item)):
                if earlier := self.entries.get(f"{kind}:{name}"):
                    raise BakeError(f"{name} is already defined in {earlier.manifest}")
                self.entries[f"{kind}:{name}"] = Entry(kind, name, recipe, manifest)

    def entry(self, kind, name):
        key = f"{kind}:{name}"
        if key not in self.entries:
            raise BakeError(f"nothing under {kind} is called {name}")
        self.used.add(key)
        return self.entries[key]

    def locate(self, reference, referrer):
        """A path is relative to the file that names it, or to assets/ if it starts with a slash."""
        base = self.root if reference.startswith("/") else referrer.parent
        return (base / reference.lstrip("/")).resolve()

    def read(self, path):
        self.used.add(str(path.relative_to(self.root)))
        return path.read_text()
