"""Pictures of the application's main window: the window background, the logo, the five
navigation items and the program icon."""

import math
import struct

from jpeg_writer import jpeg_bytes
from picture_kit import Canvas, Picture, png_bytes, rounded_box, thick_polyline

BACKGROUND_WIDTH, BACKGROUND_HEIGHT = 841, 571
CAPTION_BAND_ROWS = 80
CAPTION_BLUE = (51, 121, 181)
PAGE_BLUE = (231, 238, 246)

LOGO_WIDTH, LOGO_HEIGHT = 192, 50
ORANGE = (255, 136, 0)
WHITE = (255, 255, 255, 255)

ITEM_SIZE = 64
ITEM_CENTRE = ITEM_SIZE / 2
ITEM_RADIUS = 28
# The symbol stays inside this radius, so an 8-pixel ring of the item's colour shows.
SYMBOL_RADIUS = ITEM_RADIUS - 8


def background():
    """Rows of the caption band in one blue, then a gradient down to a light blue."""
    pixels = []
    span = BACKGROUND_HEIGHT - 1 - CAPTION_BAND_ROWS
    for y in range(BACKGROUND_HEIGHT):
        share = 0.0 if y < CAPTION_BAND_ROWS else (y - CAPTION_BAND_ROWS) / span
        colour = tuple(round(a + (b - a) * share) for a, b in zip(CAPTION_BLUE, PAGE_BLUE))
        pixels.append([colour] * BACKGROUND_WIDTH)
    return jpeg_bytes(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, pixels)


def v_mark(left, top, width, height, half_width):
    return thick_polyline([(left, top), (left + width / 2, top + height), (left + width, top)],
                          half_width)


def badge(size_x, size_y, radius, mark):
    canvas = Canvas(size_x, size_y)
    canvas.fill(rounded_box(0, 0, size_x, size_y, radius), ORANGE + (255,), 0, 0, size_x, size_y)
    canvas.fill(mark, WHITE, 0, 0, size_x, size_y)
    return canvas


def logo():
    """An orange badge with rounded corners and a white V on its left third."""
    canvas = badge(LOGO_WIDTH, LOGO_HEIGHT, 10, v_mark(18, 12, 28, 26, 3.5))
    return png_bytes(LOGO_WIDTH, LOGO_HEIGHT, canvas.pixels)


def circle(cx, cy, radius):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2


def polygon(points):
    def inside(px, py):
        crossings = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                crossings = not crossings
        return crossings
    return inside


def box(left, top, right, bottom):
    return lambda px, py: left <= px <= right and top <= py <= bottom


def arc(radius, half_width, start_degrees, end_degrees):
    """A thick arc around the item's centre, clockwise on screen from start to end
    (0 degrees points right)."""
    def inside(px, py):
        dx, dy = px - ITEM_CENTRE, py - ITEM_CENTRE
        if abs(math.hypot(dx, dy) - radius) > half_width:
            return False
        angle = math.degrees(math.atan2(dy, dx)) % 360
        return (angle - start_degrees) % 360 <= (end_degrees - start_degrees) % 360
    return inside


def at_angle(radius, degrees):
    return (ITEM_CENTRE + radius * math.cos(math.radians(degrees)),
            ITEM_CENTRE + radius * math.sin(math.radians(degrees)))


def either(*shapes):
    return lambda px, py: any(shape(px, py) for shape in shapes)


def without(shape, hole):
    return lambda px, py: shape(px, py) and not hole(px, py)


def house():
    roof = polygon([(15, 33), (32, 16), (49, 33)])
    walls = box(21, 31, 43, 46)
    door = box(28.5, 36, 35.5, 46)
    return without(either(roof, walls), door)


def ticket():
    body = box(15, 23, 49, 41)
    notches = either(circle(15, 32, 4.5), circle(49, 32, 4.5))
    perforation = either(*(box(36, top, 38, top + 2.5) for top in (25.5, 30.5, 35.5)))
    return without(body, either(notches, perforation))


def gear():
    teeth = [polygon([at_angle(10, a - 12), at_angle(18, a - 9), at_angle(18, a + 9),
                      at_angle(10, a + 12)]) for a in range(0, 360, 45)]
    return without(either(circle(ITEM_CENTRE, ITEM_CENTRE, 13), *teeth),
                   circle(ITEM_CENTRE, ITEM_CENTRE, 5))


def circular_arrow():
    head_tip = at_angle(13, 330)
    head = polygon([at_angle(7, 318), at_angle(19, 318), (head_tip[0] + 1, head_tip[1] + 7)])
    return either(arc(13, 2.6, 40, 318), head)


def power_sign():
    ring = arc(13, 2.6, 300, 240)
    stem = thick_polyline([(ITEM_CENTRE, 14), (ITEM_CENTRE, 31)], 2.6)
    return either(ring, stem)


NAVIGATION_ITEMS = (
    ("navigation_home", "NavigationHome", "navigationHomePng", "a house", (46, 160, 67), house),
    ("navigation_ticket", "NavigationTicket", "navigationTicketPng", "a ticket",
     (255, 136, 0), ticket),
    ("navigation_gear", "NavigationGear", "navigationGearPng", "a gear", (0, 120, 215), gear),
    ("navigation_update", "NavigationUpdate", "navigationUpdatePng", "a circular arrow",
     (136, 80, 200), circular_arrow),
    ("navigation_power", "NavigationPower", "navigationPowerPng", "a power sign",
     (220, 50, 50), power_sign),
)


def navigation_item(colour, symbol):
    canvas = Canvas(ITEM_SIZE, ITEM_SIZE)
    canvas.fill(circle(ITEM_CENTRE, ITEM_CENTRE, ITEM_RADIUS), colour + (255,), 0, 0, ITEM_SIZE,
                ITEM_SIZE)
    canvas.fill(symbol, WHITE, 0, 0, ITEM_SIZE, ITEM_SIZE)
    return png_bytes(ITEM_SIZE, ITEM_SIZE, canvas.pixels)


def icon_image(size):
    """The logo's badge as a square: a bottom-up 32-bit BGRA DIB with its AND mask."""
    scale = size / 32
    canvas = badge(size, size, 6 * scale, v_mark(8 * scale, 8 * scale, 16 * scale, 16 * scale,
                                                 2.6 * scale))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = bytearray()
    for row in reversed(canvas.pixels):
        for r, g, b, a in row:
            colours += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    return header + bytes(colours) + bytes(mask_row * size)


def program_icon():
    """An ICO of the 16 and 32 pixel badges."""
    images = [(size, icon_image(size)) for size in (16, 32)]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return bytes(out)


def pictures():
    """The application's pictures."""
    drawn = [
        Picture(background(), "window_background", "WindowBackground", "windowBackgroundJpg",
                "The main window's background: an 841 x 571 JPEG, its top 80 rows RGB(51, 121, "
                "181), then a vertical gradient down to RGB(231, 238, 246).", extension="jpg"),
        Picture(logo(), "logo", "Logo", "logoPng",
                "The logo: a 192 x 50 RGBA PNG of an RGB(255, 136, 0) badge with rounded "
                "corners and a white V on its left third."),
    ]
    for file_stem, source_stem, constant, symbol_name, colour, symbol in NAVIGATION_ITEMS:
        drawn.append(Picture(
            navigation_item(colour, symbol()), file_stem, source_stem, constant,
            "A navigation item: a 64 x 64 RGBA PNG, transparent around a centred circle 56 "
            "across in RGB%s with %s in white inside an 8-pixel ring." % (colour, symbol_name)))
    drawn.append(Picture(program_icon(), "program_icon", "ProgramIcon", "programIconIco",
                         "The program icon: an ICO of 16 and 32 pixel 32-bit images of the "
                         "logo's orange badge with its white V.", extension="ico"))
    return drawn
