"""Drawing and writing helpers shared by the picture modules: PNG encoding, a
coverage-sampled RGBA canvas, simple shapes, and the C++ sources of a picture
constant."""

import struct
import zlib

GENERATED_NOTE = "Written by resources/tools/draw_pictures.py; change the pictures there, not here."
SUPERSAMPLING = 4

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


class Picture:
    """One picture of the library: its file's bytes (a PNG unless `extension` says
    otherwise), the stem of its file names, the name of its constant and what it shows
    (said in the header)."""

    def __init__(self, png, file_stem, source_stem, constant, description, extension="png"):
        self.png = png
        self.extension = extension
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
        "// Stored as two little-endian 32-bit words, 1 and the length, then the %s.\n"
        "extern const std::uint8_t %s[];\n"
        "extern const std::size_t %sSize;\n\n"
        "}  // namespace vendaxo::pictures\n" % (GENERATED_NOTE, comment_lines(picture.description),
                                                 picture.extension.upper(), picture.constant,
                                                 picture.constant))


def constant_source(picture):
    stored = struct.pack("<II", 1, len(picture.png)) + picture.png
    lines = []
    for start in range(0, len(stored), 16):
        lines.append("    " + ", ".join("0x%02X" % b for b in stored[start:start + 16]) + ",")
    return (
        "// %s\n"
        '#include "resources/pictures/%s.h"\n\n'
        "namespace vendaxo::pictures {\n\n"
        "// The rows stay as written, whatever the length of the last.\n"
        "// clang-format off\n"
        "const std::uint8_t %s[%d] = {\n%s\n};\n"
        "// clang-format on\n"
        "const std::size_t %sSize = sizeof(%s);\n\n"
        "}  // namespace vendaxo::pictures\n" % (GENERATED_NOTE, picture.source_stem,
                                                 picture.constant, len(stored), "\n".join(lines),
                                                 picture.constant, picture.constant))


def library_cmake():
    return (
        "# %s\n"
        "# The pictures the skin draws with, as byte constants; it depends on nothing.\n"
        "# Every picture is one .cpp here, so modules add pictures without editing this file.\n"
        "file(GLOB picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
        "vendaxo_add_library(vendaxo_pictures SOURCES ${picture_sources})\n" % GENERATED_NOTE)


