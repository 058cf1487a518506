#!/usr/bin/env python3
"""Runs the picture modules of content/art.

    draw_art.py list FOLDER FILE          one atlas's sprites as JSON, for the asset packer
    draw_art.py sheets DIR [WHAT...]      contact sheets of every module, or of FOLDER[/MODULE]
"""

import argparse
import importlib
import json
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "content" / "art"
sys.dont_write_bytecode = True
sys.path.insert(0, str(ART))

SHEET_SIZE = 1400
LABEL_HEIGHT = 18


def modules(pattern):
    """(name, sprites) of each module that matches FOLDER or FOLDER/MODULE and draws something."""
    for path in sorted(ART.glob(pattern + ".py" if "/" in pattern else pattern + "/*.py")):
        name = f"{path.parent.name}.{path.stem}"
        if path.parent.name != "kit" and hasattr(module := importlib.import_module(name), "sprites"):
            yield name, list(module.sprites())


def describe(sprite):
    return {
        "name": str(sprite.name),
        "size": [sprite.width, sprite.height],
        "pivot": sprite.pivot or [sprite.width / 2, sprite.height / 2],
        "pixelsPerUnit": sprite.pixels_per_unit,
        "density": sprite.density,
        "slices": sprite.slices or [0, 0, 0, 0],
        "svg": sprite.svg(),
    }


def write_list(folder, file):
    entries = {}
    for module, sprites in modules(folder):
        for entry in map(describe, sprites):
            if entries.setdefault(entry["name"], entry) is not entry:
                sys.exit(f"{module}: a second sprite is named {entry['name']}")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(list(entries.values()), ensure_ascii=False), encoding="utf-8")


def lay_out(sprites, zoom):
    """Fills pages row by row; yields each page's markup and height."""
    page, x, y, row_height = "", 0, 0, 0
    for sprite in sprites:
        width = max(sprite.width * zoom, 6.5 * len(str(sprite.name))) + 8
        height = sprite.height * zoom + LABEL_HEIGHT
        if x and x + width > SHEET_SIZE:
            x, y, row_height = 0, y + row_height, 0
        if y and y + height > SHEET_SIZE:
            yield page, y + row_height
            page, x, y, row_height = "", 0, 0, 0
        page += f'<g transform="translate({x + 4} {y + 2}) scale({zoom})">{sprite.svg()}</g>'
        page += f'<text x="{x + 4}" y="{y + height - 3}" font-size="11" font-family="sans-serif">{sprite.name}</text>'
        x, row_height = x + width, max(row_height, height)
    yield page, y + row_height


def write_sheets(directory, patterns, zoom):
    directory.mkdir(parents=True, exist_ok=True)
    for name, sprites in (module for pattern in patterns for module in modules(pattern)):
        for number, (page, height) in enumerate(lay_out(sprites, zoom), 1):
            file = directory / f"{name}.{number}.png"
            svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_SIZE}" height="{height + 4}">{page}</svg>'
            subprocess.run(["rsvg-convert", "-u", "-b", "#D9C9A3", "-o", file], input=svg.encode(), check=True)
            print(file)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    listing = commands.add_parser("list")
    listing.add_argument("folder")
    listing.add_argument("file", type=Path)
    sheets = commands.add_parser("sheets")
    sheets.add_argument("directory", type=Path)
    sheets.add_argument("what", nargs="*", default=["*"])
    sheets.add_argument("--zoom", type=float, default=1)
    arguments = parser.parse_args()
    if arguments.command == "list":
        write_list(arguments.folder, arguments.file)
    else:
        write_sheets(arguments.directory, arguments.what, arguments.zoom)


if __name__ == "__main__":
    main()
