#!/usr/bin/env python3
"""Writes TestIcon.ico: a 16 x 16 32-bit icon that the start-up test links in as the
resource "DEFAULT_ICON" (the fallback of a module without icon 0x81).

    python3 tests/skin/core/make_test_icon.py
"""

import pathlib
import struct

SIZE = 16


def icon_bytes():
    pixels = bytearray()
    for y in range(SIZE):  # bottom-up rows of BGRA
        for x in range(SIZE):
            pixels += bytes((0xDD, 0xCA, 0x22, 0xFF)) if (x + y) % 4 else bytes((0, 0, 0, 0xFF))
    mask = bytes(4 * SIZE)  # AND mask: 16 rows of 32 bits, all opaque
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    pathlib.Path(__file__).with_name("TestIcon.ico").write_bytes(icon_bytes())
