#!/usr/bin/env python3
"""Draws the pictures the program needs and writes the pictures library: for each picture
a PNG file (a GIF for an animation), and a header and a source that hold the file as a
byte constant in the {1, length, data} form, and the library's CMakeLists.txt.

    python3 resources/tools/draw_pictures.py [FOLDER]

Writes into resources/pictures/, or into FOLDER when one is given (scripts/check
regenerates into a temporary folder to see that the checked-in files are current).
Each folder of the program that has pictures keeps them in its own module here,
pictures_<folder>.py, with a pictures() function. Only the standard library is used,
so the output is the same on every machine.
"""

import importlib
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from picture_kit import constant_source, header_source, library_cmake  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


def picture_modules():
    folder = pathlib.Path(__file__).resolve().parent
    return sorted(path.stem for path in folder.glob("pictures_*.py"))


def all_pictures():
    drawn = []
    for name in picture_modules():
        drawn.extend(importlib.import_module(name).pictures())
    return drawn


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "resources/pictures"
    folder.mkdir(parents=True, exist_ok=True)
    for picture in all_pictures():
        (folder / (picture.file_stem + "." + picture.extension)).write_bytes(picture.png)
        (folder / (picture.source_stem + ".h")).write_text(header_source(picture))
        (folder / (picture.source_stem + ".cpp")).write_text(constant_source(picture))
    (folder / "CMakeLists.txt").write_text(library_cmake())


if __name__ == "__main__":
    main()
