"""Pictures of the frame skin: the caption-button glyphs and the message-box close glyph."""

from picture_kit import Canvas, Picture, png_bytes, rounded_box, thick_polyline

GLYPH_HEIGHT = 18
NARROW, WIDE = 26, 38
WHITE = (255, 255, 255, 255)
SHADOW = (0, 0, 0, 70)
SOFT_SHADOW = (0, 0, 0, 30)


def closed(points):
    return points + [points[0]]


def outline(left, top, right, bottom, half_width):
    return thick_polyline(closed([(left, top), (right, top), (right, bottom), (left, bottom)]),
                          half_width)


def triangle(a, b, c):
    def inside(px, py):
        def side(p, q):
            return (q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0])
        s1, s2, s3 = side(a, b), side(b, c), side(c, a)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def shifted(inside, dx, dy):
    return lambda px, py: inside(px - dx, py - dy)


def either(*shapes):
    return lambda px, py: any(shape(px, py) for shape in shapes)


def draw_symbol(canvas, symbol):
    """The symbol in white over a soft dark shadow one pixel down and right."""
    box = (0, 0, canvas.width, canvas.height)
    canvas.fill(shifted(symbol, 1.5, 1.5), SOFT_SHADOW, *box)
    canvas.fill(shifted(symbol, 1, 1), SHADOW, *box)
    canvas.fill(symbol, WHITE, *box)


def draw_top_line(canvas):
    """A faint white line along the top edge, alpha 44 at the ends to 80 in the middle."""
    last = canvas.width - 1
    for x in range(canvas.width):
        middle_share = 1 - abs(2.0 * x / last - 1)
        canvas.blend(x, 0, (255, 255, 255, round(44 + 36 * middle_share)), 1.0)


def draw_side_lines(canvas):
    """White lines along the left and right edges, fading out downwards."""
    last = canvas.height - 1
    for y in range(1, canvas.height):
        alpha = round(80 * (1 - y / last))
        for x in (0, canvas.width - 1):
            canvas.blend(x, y, (255, 255, 255, alpha), 1.0)


def glyph(width, symbol, side_lines=True):
    canvas = Canvas(width, GLYPH_HEIGHT)
    draw_symbol(canvas, symbol)
    draw_top_line(canvas)
    if side_lines:
        draw_side_lines(canvas)
    else:
        for y in range(1, canvas.height):
            canvas.blend(width - 1, y, (0, 0, 0, 110), 1.0)
    return png_bytes(width, GLYPH_HEIGHT, canvas.pixels)


def help_symbol():
    bubble = outline(7.5, 3.5, 18.5, 11.5, 0.7)
    tail = triangle((9.5, 11.0), (13.0, 11.0), (8.5, 15.0))
    arrow = either(thick_polyline([(10.5, 7.5), (15.0, 7.5)], 0.6),
                   triangle((13.0, 5.5), (16.5, 7.5), (13.0, 9.5)))
    return either(bubble, tail, arrow)


def menu_symbol():
    frame = outline(6.5, 3.5, 17.5, 13.5, 0.6)
    title = thick_polyline([(6.5, 4.5), (17.5, 4.5)], 0.6)
    lines = [thick_polyline([(8.5, y), (14.5, y)], 0.5) for y in (7.5, 9.5, 11.5)]
    pointer = triangle((15.5, 9.5), (21.0, 14.0), (16.5, 15.5))
    return either(frame, title, pointer, *lines)


def minimize_symbol():
    return rounded_box(9.0, 11.0, 17.0, 13.5, 0.5)


def maximize_symbol():
    return either(outline(8.5, 4.5, 17.5, 13.5, 0.6), thick_polyline([(8.5, 5.5), (17.5, 5.5)], 0.6))


def restore_symbol():
    back = either(thick_polyline([(10.5, 5.5), (10.5, 3.5), (18.5, 3.5), (18.5, 10.5),
                                  (16.5, 10.5)], 0.6),
                  thick_polyline([(10.5, 4.5), (18.5, 4.5)], 0.6))
    front = either(outline(7.5, 6.5, 15.5, 13.5, 0.6), thick_polyline([(7.5, 7.5), (15.5, 7.5)], 0.6))
    return either(back, front)


def close_symbol():
    return either(thick_polyline([(14.5, 4.5), (23.5, 13.5)], 1.4),
                  thick_polyline([(23.5, 4.5), (14.5, 13.5)], 1.4))


def message_box_close():
    """A white diagonal cross about 11 pixels square with a dark grey outline, centred."""
    canvas = Canvas(WIDE, GLYPH_HEIGHT)
    box = (0, 0, WIDE, GLYPH_HEIGHT)
    low, high = 13.5, 24.5
    top, bottom = 3.5, 14.5

    def cross(half_width):
        return either(thick_polyline([(low, top), (high, bottom)], half_width),
                      thick_polyline([(high, top), (low, bottom)], half_width))
    canvas.fill(cross(2.2), (64, 64, 64, 255), *box)
    canvas.fill(cross(1.2), WHITE, *box)
    return png_bytes(WIDE, GLYPH_HEIGHT, canvas.pixels)


def pictures():
    """The frame's pictures."""
    caption = [
        ("help", "Help", help_symbol(), NARROW, "a speech bubble with a small arrow inside"),
        ("menu", "Menu", menu_symbol(), NARROW,
         "a window with lines of text and a pointer arrow at its lower right"),
        ("minimize", "Minimize", minimize_symbol(), NARROW, "a short bar in the lower half"),
        ("maximize", "Maximize", maximize_symbol(), NARROW, "one window outline"),
        ("restore", "Restore", restore_symbol(), NARROW, "two overlapping window outlines"),
    ]
    drawn = []
    for stem, name, symbol, width, shows in caption:
        drawn.append(Picture(
            glyph(width, symbol), "caption_" + stem, "Caption%sGlyph" % name,
            "caption%sGlyphPng" % name,
            "The %s caption-button glyph: a %d x %d RGBA PNG of %s in white with a soft dark "
            "shadow on a transparent ground, a faint white top line and white side lines fading "
            "downwards." % (stem, width, GLYPH_HEIGHT, shows)))
    drawn.append(Picture(
        glyph(WIDE, close_symbol(), side_lines=False), "caption_close", "CaptionCloseGlyph",
        "captionCloseGlyphPng",
        "The close caption-button glyph: a %d x %d RGBA PNG of a bold white X with a soft dark "
        "shadow on a transparent ground, a faint white top line and a dark line on its right "
        "edge." % (WIDE, GLYPH_HEIGHT)))
    drawn.append(Picture(
        message_box_close(), "message_box_close", "MessageBoxCloseGlyph",
        "messageBoxCloseGlyphPng",
        "The message-box close glyph: a %d x %d RGBA PNG of a white diagonal cross about 11 "
        "pixels square with a dark grey one-pixel outline, centred on a transparent ground."
        % (WIDE, GLYPH_HEIGHT)))
    return drawn
