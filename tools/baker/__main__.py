"""Bakes the text sources in assets/ into the game's asset pack. docs/assets.md describes the sources."""

import argparse
import sys
from pathlib import Path

import oven
import preview
from sources import BakeError, Sources

ROOT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(prog="baker", description=__doc__)
    parser.add_argument("--sources", type=Path, default=ROOT / "assets")
    parser.add_argument("--pack", type=Path, default=ROOT / "build" / "assets")
    commands = parser.add_subparsers(dest="command", required=True)
    bake = commands.add_parser("bake", help="bring the pack up to date")
    bake.add_argument("--jobs", "-j", type=int, help="how many entries to bake at once (the processors it may use)")
    # Called by scripts/preview, under whose name it answers.
    about = "Draws a skeleton's animations, a rig's motions, or every image of a folder's manifests, on one sheet."
    show = commands.add_parser("preview", prog="scripts/preview", help=about, description=about)
    show.add_argument("subject", metavar="SUBJECT",
                      help="a skeleton's name (KVD_20419_mom_clinic), a rig's (sitting_dog), or a folder of assets/")
    show.add_argument("picture", metavar="PICTURE", type=Path, help="the PNG file to draw the sheet into")
    show.add_argument("--hide", metavar="SLOTS", default="",
                      help="patterns of slots to leave out, such as 'D_[2-6] P_*'")
    sheet = commands.add_parser("sheet", help="make contact sheets of a folder of film pictures")
    sheet.add_argument("folder", type=Path)
    options = parser.parse_args()

    try:
        if options.command == "bake":
            oven.bake(Sources(options.sources), options.pack, options.jobs)
        elif options.command == "preview":
            preview.show(Sources(options.sources), options.subject, options.hide).save(options.picture)
        else:
            preview.contact_sheets(options.folder)
    except BakeError as error:
        sys.exit(f"{show.prog if options.command == 'preview' else parser.prog}: {error}")


main()
