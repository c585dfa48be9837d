"""Pictures of the skinned list, range, header, tab and container controls."""

from picture_kit import Picture, png_bytes

TRANSPARENT = (255, 255, 255, 0)


def tree_mixed():
    """6 x 6: an opaque green square, its top two rows lighter, its corners half
    transparent."""
    green, light = (93, 151, 2), (150, 200, 90)
    rows = []
    for y in range(6):
        colour = light if y < 2 else green
        row = []
        for x in range(6):
            corner = x in (0, 5) and y in (0, 5)
            row.append(colour + ((128,) if corner else (255,)))
        rows.append(row)
    return png_bytes(6, 6, rows)


# Grey levels of the downward triangle, row by row; None is a transparent pixel.
ARROW_LEVELS = (
    (0x66, 0x33, 0x33, 0x33, 0x33, 0x33, 0x57),
    (None, 0x42, 0x3C, 0x33, 0x3D, 0x3F, None),
    (None, None, 0x3C, 0x33, 0x3D, None, None),
    (None, None, None, 0x41, None, None, None),
    (None, None, None, None, None, None, None),
)


def expand_arrow():
    rows = [[TRANSPARENT if level is None else (level, level, level, 255) for level in row]
            for row in ARROW_LEVELS]
    return png_bytes(7, 5, rows)


def pictures():
    """The list controls' pictures."""
    return [
        Picture(tree_mixed(), "tree_mixed", "TreeMixed", "treeMixedPng",
                "The third check state of a tree item: a 6 x 6 RGBA PNG, opaque green (93, 151, 2) "
                "with its top two rows (150, 200, 90) and its four corner pixels at alpha 128."),
        Picture(expand_arrow(), "tree_expand_arrow", "TreeExpandArrow", "treeExpandArrowPng",
                "The expand and drop-down arrow: a 7 x 5 RGBA PNG of a dark grey triangle pointing "
                "down on a transparent (white, alpha 0) ground."),
    ]
