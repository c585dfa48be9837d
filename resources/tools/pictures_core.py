"""Pictures of the skin core."""

from picture_kit import Canvas, Picture, png_bytes, rounded_box, thick_polyline

# The toggle strip: six cells of 21 x 16 divided by opaque magenta columns.
STRIP_WIDTH, STRIP_HEIGHT = 131, 16
CELL_WIDTH = 21
SEPARATOR_COLUMNS = (21, 43, 65, 87, 109)
MAGENTA = (255, 0, 255, 255)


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



def pictures():
    """The core's pictures."""
    return [
        Picture(toggle_strip(), "toggle_strip", "ToggleStrip", "toggleStripPng",
                "The check-box toggle strip: a 131 x 16 RGBA PNG of six 21 x 16 cells divided "
                "by opaque magenta columns at x = 21, 43, 65, 87 and 109."),
    ]


