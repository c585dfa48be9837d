"""Pictures of the skinned buttons, labels, edit and combo boxes: the check mark of the
classic check box and of menu items, and the arrows of the simulated scroll bars."""

import struct
import zlib

from picture_kit import Canvas, Picture, png_bytes, thick_polyline

TRANSPARENT_WHITE = (255, 255, 255, 0)

# The check mark: 21 opaque greens between x 3..9 and y 3..9 on a transparent white
# ground, with a few near-white transparent pixels beside the stroke.
CHECK_MARK_SIZE = (13, 12)
CHECK_MARK_PIXELS = {
    (8, 3): (84, 150, 86), (9, 3): (96, 160, 98),
    (7, 4): (76, 144, 80), (8, 4): (62, 130, 66), (9, 4): (88, 154, 90),
    (3, 5): (92, 158, 94), (6, 5): (80, 146, 82), (7, 5): (60, 128, 64), (8, 5): (86, 152, 88),
    (3, 6): (74, 142, 78), (4, 6): (82, 148, 84), (5, 6): (78, 144, 80), (6, 6): (64, 132, 68),
    (7, 6): (90, 156, 92),
    (4, 7): (70, 138, 74), (5, 7): (68, 137, 72), (6, 7): (72, 140, 76),
    (5, 8): (66, 134, 70), (6, 8): (80, 148, 84),
    (5, 9): (94, 158, 96), (6, 9): (98, 162, 100),
}
CHECK_MARK_NEAR_WHITE = {(2, 5): (246, 250, 246), (10, 3): (244, 249, 245),
                         (7, 9): (248, 251, 248)}


def check_mark():
    width, height = CHECK_MARK_SIZE
    rows = [[TRANSPARENT_WHITE] * width for _ in range(height)]
    for (x, y), (r, g, b) in CHECK_MARK_NEAR_WHITE.items():
        rows[y][x] = (r, g, b, 0)
    for (x, y), (r, g, b) in CHECK_MARK_PIXELS.items():
        rows[y][x] = (r, g, b, 255)
    return png_bytes(width, height, rows)


# Scroll-bar arrows: 14 x 14 chevrons, 10 pixels across and 5 deep along their middle
# line, arms 3 pixels thick, smoothed, centred on a transparent ground.
ARROW_SIZE = 14
ARROW_HALF_WIDTH = 1.5
PIXELS_PER_METRE_AT_72_DPI = 2835
BLUE_ARROW = (152, 193, 214, 255)
DARKER_BLUE_ARROW = (140, 182, 204, 255)
UP_CHEVRON = [(2.0, 9.5), (7.0, 4.5), (12.0, 9.5)]


def turned(points, turns):
    """The points turned a quarter clockwise about the picture's centre, `turns` times."""
    centre = ARROW_SIZE / 2.0
    for _ in range(turns):
        points = [(2 * centre - y, x) for x, y in points]
    return points


def with_resolution(png, pixels_per_metre):
    """The PNG with a pHYs chunk after its header: the resolution GDI+ draws it at."""
    data = struct.pack(">IIB", pixels_per_metre, pixels_per_metre, 1)
    body = b"pHYs" + data
    chunk = struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header_end = 8 + 25  # signature, then the IHDR chunk
    return png[:header_end] + chunk + png[header_end:]


def arrow(turns, colour):
    canvas = Canvas(ARROW_SIZE, ARROW_SIZE)
    canvas.fill(thick_polyline(turned(UP_CHEVRON, turns), ARROW_HALF_WIDTH), colour,
                0, 0, ARROW_SIZE, ARROW_SIZE)
    png = png_bytes(ARROW_SIZE, ARROW_SIZE, canvas.pixels)
    return with_resolution(png, PIXELS_PER_METRE_AT_72_DPI)


def pictures():
    """The pictures of the basic controls."""
    arrow_note = ("A 14 x 14 RGBA PNG at 72 dpi: a smoothed chevron pointing %s, 10 pixels "
                  "across and 5 deep, arms 3 pixels thick, in (%d, %d, %d) on a transparent "
                  "ground.")
    return [
        Picture(check_mark(), "check_mark", "CheckMark", "checkMarkPng",
                "The check mark: a 13 x 12 RGBA PNG of 21 opaque green pixels within x 3..9 "
                "and y 3..9, one of them (68, 137, 72); the others transparent white or "
                "near-white."),
        Picture(arrow(0, BLUE_ARROW), "scroll_up_arrow", "ScrollUpArrow", "scrollUpArrowPng",
                arrow_note % (("up",) + BLUE_ARROW[:3])),
        Picture(arrow(2, BLUE_ARROW), "scroll_down_arrow", "ScrollDownArrow",
                "scrollDownArrowPng", arrow_note % (("down",) + BLUE_ARROW[:3])),
        Picture(arrow(3, BLUE_ARROW), "scroll_left_arrow", "ScrollLeftArrow",
                "scrollLeftArrowPng", arrow_note % (("left",) + BLUE_ARROW[:3])),
        Picture(arrow(1, DARKER_BLUE_ARROW), "scroll_right_arrow", "ScrollRightArrow",
                "scrollRightArrowPng", arrow_note % (("right",) + DARKER_BLUE_ARROW[:3])),
    ]
