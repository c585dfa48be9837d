#!/usr/bin/env python3
"""Draws the pictures the skin needs and writes the pictures library: for each picture
a PNG file, and a header and a source that hold the PNG as a byte constant in the
{1, length, data} form, and the library's CMakeLists.txt.

    python3 resources/tools/draw_pictures.py [FOLDER]

Writes into resources/pictures/, or into FOLDER when one is given (scripts/check
regenerates into a temporary folder to see that the checked-in files are current).
Only the standard library is used, so the output is the same on every machine.
"""

import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
GENERATED_NOTE = "Written by resources/tools/draw_pictures.py; change the pictures there, not here."
SUPERSAMPLING = 4

# The toggle strip: six cells of 21 x 16 divided by opaque magenta columns.
STRIP_WIDTH, STRIP_HEIGHT = 131, 16
CELL_WIDTH = 21
SEPARATOR_COLUMNS = (21, 43, 65, 87, 109)
MAGENTA = (255, 0, 255, 255)


def png_bytes(width, height, pixels):
    """An 8-bit RGBA PNG of `pixels`, rows of (r, g, b, a) tuples."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for pixel in row:
            raw.extend(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


class Canvas:
    """A transparent RGBA canvas drawn by coverage: each shape is sampled on a finer
    grid and laid over what is there with the share of samples it covers."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0:
            return
        r, g, b, a = colour
        alpha = a / 255.0 * coverage
        dr, dg, db, da = self.pixels[y][x]
        dst_alpha = da / 255.0
        out_alpha = alpha + dst_alpha * (1 - alpha)
        if out_alpha <= 0:
            return

        def channel(src, dst):
            return round((src * alpha + dst * dst_alpha * (1 - alpha)) / out_alpha)

        self.pixels[y][x] = (channel(r, dr), channel(g, dg), channel(b, db),
                             round(out_alpha * 255))

    def fill(self, inside, colour, left, top, right, bottom):
        step = 1.0 / SUPERSAMPLING
        for y in range(top, bottom):
            for x in range(left, right):
                hits = 0
                for sy in range(SUPERSAMPLING):
                    for sx in range(SUPERSAMPLING):
                        if inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step):
                            hits += 1
                self.blend(x, y, colour, hits / SUPERSAMPLING ** 2)


def rounded_box(left, top, right, bottom, radius):
    def inside(px, py):
        if not (left <= px <= right and top <= py <= bottom):
            return False
        cx = min(max(px, left + radius), right - radius)
        cy = min(max(py, top + radius), bottom - radius)
        return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
    return inside


def thick_polyline(points, half_width):
    def distance_to_segment(px, py, a, b):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        qx, qy = ax + t * dx, ay + t * dy
        return ((px - qx) ** 2 + (py - qy) ** 2) ** 0.5

    def inside(px, py):
        return any(distance_to_segment(px, py, points[i], points[i + 1]) <= half_width
                   for i in range(len(points) - 1))
    return inside


def draw_box(canvas, origin, border, face):
    x = origin
    canvas.fill(rounded_box(x + 3, 2, x + 18, 14, 2.5), border, x, 0, x + CELL_WIDTH, 16)
    canvas.fill(rounded_box(x + 4, 3, x + 17, 13, 1.8), face, x, 0, x + CELL_WIDTH, 16)


def draw_check(canvas, origin, colour, scale):
    x = origin + CELL_WIDTH / 2.0
    y = 8.5
    points = [(x - 5.5 * scale, y - 0.5 * scale), (x - 1.5 * scale, y + 3.5 * scale),
              (x + 5.5 * scale, y - 4.5 * scale)]
    canvas.fill(thick_polyline(points, 1.4 * scale), colour, origin,
                0, origin + CELL_WIDTH, 16)


def toggle_strip():
    canvas = Canvas(STRIP_WIDTH, STRIP_HEIGHT)
    cell = [n * (CELL_WIDTH + 1) for n in range(6)]
    green = (46, 160, 67, 255)
    draw_check(canvas, cell[0], green, 1.0)
    draw_box(canvas, cell[1], (150, 150, 150, 255), (250, 250, 250, 255))
    draw_check(canvas, cell[2], green, 0.7)
    draw_check(canvas, cell[3], (96, 190, 110, 255), 0.7)
    draw_box(canvas, cell[4], (190, 190, 190, 255), (252, 252, 252, 255))
    draw_box(canvas, cell[5], (110, 110, 110, 255), (225, 225, 225, 255))
    for column in SEPARATOR_COLUMNS:
        for row in range(STRIP_HEIGHT):
            canvas.pixels[row][column] = MAGENTA
    return png_bytes(STRIP_WIDTH, STRIP_HEIGHT, canvas.pixels)


class Picture:
    """One picture of the library: its PNG bytes, the stem of its file names, the name
    of its constant and what it shows (said in the header)."""

    def __init__(self, png, file_stem, source_stem, constant, description):
        self.png = png
        self.file_stem = file_stem
        self.source_stem = source_stem
        self.constant = constant
        self.description = description


def comment_lines(text):
    """`text` as // lines of at most 100 columns."""
    lines, line = [], "//"
    for word in text.split():
        if len(line) + 1 + len(word) > 100:
            lines.append(line)
            line = "//"
        line += " " + word
    lines.append(line)
    return "\n".join(lines)


def header_source(picture):
    return (
        "#pragma once\n\n"
        "// %s\n\n"
        "#include <cstddef>\n"
        "#include <cstdint>\n\n"
        "namespace vendaxo::pictures {\n\n"
        "%s\n"
        "// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.\n"
        "extern const std::uint8_t %s[];\n"
        "extern const std::size_t %sSize;\n\n"
        "}  // namespace vendaxo::pictures\n" % (GENERATED_NOTE, comment_lines(picture.description),
                                                 picture.constant, picture.constant))


def constant_source(picture):
    stored = struct.pack("<II", 1, len(picture.png)) + picture.png
    lines = []
    for start in range(0, len(stored), 16):
        lines.append("    " + ", ".join("0x%02X" % b for b in stored[start:start + 16]) + ",")
    return (
        "// %s\n"
        '#include "resources/pictures/%s.h"\n\n'
        "namespace vendaxo::pictures {\n\n"
        "const std::uint8_t %s[%d] = {\n%s\n};\n"
        "const std::size_t %sSize = sizeof(%s);\n\n"
        "}  // namespace vendaxo::pictures\n" % (GENERATED_NOTE, picture.source_stem,
                                                 picture.constant, len(stored), "\n".join(lines),
                                                 picture.constant, picture.constant))


def library_cmake(pictures):
    sources = "\n".join("    %s.cpp" % picture.source_stem for picture in pictures)
    return (
        "# %s\n"
        "# The pictures the skin draws with, as byte constants; it depends on nothing.\n"
        "vendaxo_add_library(vendaxo_pictures\n"
        "  SOURCES\n%s)\n" % (GENERATED_NOTE, sources))


def pictures():
    return [
        Picture(toggle_strip(), "toggle_strip", "ToggleStrip", "toggleStripPng",
                "The check-box toggle strip: a 131 x 16 RGBA PNG of six 21 x 16 cells divided "
                "by opaque magenta columns at x = 21, 43, 65, 87 and 109."),
    ]


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "resources/pictures"
    folder.mkdir(parents=True, exist_ok=True)
    drawn = pictures()
    for picture in drawn:
        (folder / (picture.file_stem + ".png")).write_bytes(picture.png)
        (folder / (picture.source_stem + ".h")).write_text(header_source(picture))
        (folder / (picture.source_stem + ".cpp")).write_text(constant_source(picture))
    (folder / "CMakeLists.txt").write_text(library_cmake(drawn))


if __name__ == "__main__":
    main()
