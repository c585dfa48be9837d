"""Pictures of the skin core."""

from picture_kit import Picture, png_bytes, thick_polyline

# The toggle strip: six cells of 21 x 16 divided by opaque magenta columns. Every cell
# is hard-edged, so a painter finds the exact colours below wherever it draws a cell.
STRIP_WIDTH, STRIP_HEIGHT = 131, 16
CELL_WIDTH = 21
SEPARATOR_COLUMNS = (21, 43, 65, 87, 109)
MAGENTA = (255, 0, 255, 255)
TICK_GREEN = (93, 151, 2, 255)
BOX_SIZE = 14
BOX_BORDER = (131, 146, 157, 255)
BOX_FILL = (230, 234, 237, 255)
PALE_BOX_BORDER = (144, 144, 144, 191)
PALE_BOX_FILL = (233, 233, 233, 191)
DISABLED_BOX_FILL = (208, 216, 221, 255)
TICK_HALF_WIDTH = 1.5


def draw_box(pixels, origin, border, face):
    """A 14 x 14 box at (2, 2) of the cell: a one-pixel border around the fill."""
    for y in range(2, 2 + BOX_SIZE):
        for x in range(2, 2 + BOX_SIZE):
            edge = y in (2, 1 + BOX_SIZE) or x in (2, 1 + BOX_SIZE)
            pixels[y][origin + x] = border if edge else face


def draw_tick(pixels, origin, left, top, width, height):
    """A tick filling the box (left, top, width, height) of the cell: every pixel whose
    centre lies on the stroke is opaque green, every other one stays transparent."""
    t = TICK_HALF_WIDTH
    inside = thick_polyline([(t, height * 0.5), (width * 0.38, height - t), (width - t, t)], t)
    for y in range(height):
        for x in range(width):
            if inside(x + 0.5, y + 0.5):
                pixels[top + y][origin + left + x] = TICK_GREEN


def toggle_strip():
    pixels = [[(0, 0, 0, 0)] * STRIP_WIDTH for _ in range(STRIP_HEIGHT)]
    cell = [n * (CELL_WIDTH + 1) for n in range(6)]
    draw_tick(pixels, cell[0], 2, 1, 16, 15)
    draw_box(pixels, cell[1], BOX_BORDER, BOX_FILL)
    draw_tick(pixels, cell[2], 3, 3, 12, 11)
    draw_tick(pixels, cell[3], 3, 3, 12, 11)
    draw_box(pixels, cell[4], PALE_BOX_BORDER, PALE_BOX_FILL)
    draw_box(pixels, cell[5], BOX_BORDER, DISABLED_BOX_FILL)
    for column in SEPARATOR_COLUMNS:
        for row in range(STRIP_HEIGHT):
            pixels[row][column] = MAGENTA
    return png_bytes(STRIP_WIDTH, STRIP_HEIGHT, pixels)


def pictures():
    """The core's pictures."""
    return [
        Picture(toggle_strip(), "toggle_strip", "ToggleStrip", "toggleStripPng",
                "The check-box toggle strip: a 131 x 16 RGBA PNG of six 21 x 16 cells divided "
                "by opaque magenta columns at x = 21, 43, 65, 87 and 109."),
    ]


