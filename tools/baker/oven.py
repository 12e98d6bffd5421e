"""Bakes, in parallel, the entries whose sources changed, and clears out what no entry makes any more."""

import fcntl
import functools
import hashlib
import json
import multiprocessing
import os
import time
from pathlib import Path

from PIL import Image

import images
import particles
import skeletons
import sounds
from sources import PACKED_KINDS, BakeError


def copy_file(_, entry):
    return {entry.name: Path(entry.recipe).read_bytes()}


# Each answers the files that an entry makes, as a map from name to contents.
BAKERS = {
    "images": images.bake,
    "skeletons": skeletons.bake,
    "particles": particles.bake,
    "sounds": sounds.bake,
    "files": copy_file,
}


# Where the ledger does not know how long an entry takes, the kinds that take longest go first.
SLOWEST_KINDS = ("skeletons", "sounds", "images", "particles", "files")

# The size of every picture in the pack, so that the game can stand in for one that has gone missing at its size.
SIZES = "picture_sizes.json"


def processors():
    """The processors that this process may use: those it is bound to, within its container's share of time."""
    count = len(os.sched_getaffinity(0))
    try:
        group = Path("/proc/self/cgroup").read_text().splitlines()[-1].partition("::")[2]
        quota, period = (Path("/sys/fs/cgroup") / group.lstrip("/") / "cpu.max").read_text().split()
        return max(1, min(count, -(-int(quota) // int(period))))
    except (OSError, ValueError):  # No such limit, or "max".
        return count


def digest(data):
    return hashlib.sha1(data).hexdigest()


class Oven:
    def __init__(self, sources, pack):
        self.sources = sources
        self.pack = pack
        self.version = digest(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))

    @functools.cache
    def fingerprint(self, source):
        if entry := self.sources.entries.get(source):
            return digest(f"{self.version}{entry.manifest.relative_to(self.sources.root)}{entry.recipe}".encode())
        path = self.sources.root / source
        return digest(path.read_bytes()) if path.is_file() else None

    def is_fresh(self, record):
        return (
            record is not None
            and all((self.pack / name).exists() for name in record["made"])
            and all(self.fingerprint(source) == known for source, known in record["from"].items())
        )

    def bake_one(self, key):
        entry = self.sources.entries[key]
        self.sources.used = {key}
        start = time.monotonic()
        try:
            files = BAKERS[entry.kind](self.sources, entry)
        except Exception as error:  # Whatever went wrong, the artist needs to know where.
            reason = error if isinstance(error, BakeError) else repr(error)
            return key, None, f"{entry.manifest}: {entry.name}: {reason}"
        for name, contents in files.items():
            (self.pack / name).parent.mkdir(parents=True, exist_ok=True)
            (self.pack / name).write_bytes(contents)
        made_from = {used: self.fingerprint(used) for used in self.sources.used}
        return key, {"made": list(files), "from": made_from, "took": round(time.monotonic() - start, 3)}, None

    def remove_strays(self, records):
        made = {self.pack / name for record in records.values() for name in record["made"]} | {self.pack / SIZES}
        for path in self.pack.rglob("*"):
            if path.is_file() and path not in made:
                path.unlink()

    def write_sizes(self, records):
        """One line for each picture, which is read only as far as its header."""
        pictures = sorted(name for record in records.values() for name in record["made"] if name.endswith(".png"))
        sizes = {}
        for name in pictures:
            with Image.open(self.pack / name) as picture:
                sizes[name] = list(picture.size)
        text = "{\n" + ",\n".join(f"{json.dumps(name)}: {json.dumps(size)}" for name, size in sizes.items()) + "\n}\n"
        path = self.pack / SIZES
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


shared_oven = None  # Worker processes inherit it.


def bake_one(key):
    return shared_oven.bake_one(key)


def longest_first(keys, known):
    """By how long each took last time, and otherwise by how slow its kind is."""

    def cost(key):
        record = known.get(key) or {}
        return (-record.get("took", float("inf")), SLOWEST_KINDS.index(key.partition(":")[0]), key)

    return sorted(keys, key=cost)


def bake(sources, pack, jobs=None):
    global shared_oven
    shared_oven = oven = Oven(sources, pack)
    pack.mkdir(parents=True, exist_ok=True)
    with open(pack.with_name(pack.name + ".json"), "a+") as ledger:
        fcntl.flock(ledger, fcntl.LOCK_EX)
        ledger.seek(0)
        known = json.loads(ledger.read() or "{}")
        wanted = [key for key, entry in sources.entries.items() if entry.kind in PACKED_KINDS]
        records = {key: known[key] for key in wanted if oven.is_fresh(known.get(key))}
        stale = longest_first(set(wanted) - set(records), known)

        failures = []
        if stale:
            jobs = min(jobs or processors(), len(stale))
            print(f"Baking {len(stale)} of {len(wanted)} assets, {jobs} at a time", flush=True)
            with multiprocessing.get_context("fork").Pool(jobs) as pool:
                for key, record, failure in pool.imap_unordered(bake_one, stale):
                    if failure:
                        failures.append(failure)
                    else:
                        records[key] = record
        oven.remove_strays(records)
        oven.write_sizes(records)
        ledger.truncate(0)
        ledger.write(json.dumps(records))
    if failures:
        raise BakeError("\n".join(failures))
