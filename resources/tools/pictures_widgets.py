"""Pictures of the navigation bar and the layered panel, and the animated pictures
their tests play."""

import struct

from picture_kit import Picture, png_bytes

# The zone arrow: a grey triangle pointing down. Each opaque pixel is a neutral grey
# of the given level; None is white at alpha 0.
ZONE_ARROW_ROWS = (
    (0x66, 0x33, 0x33, 0x33, 0x33, 0x33, 0x57),
    (None, 0x42, 0x3C, 0x33, 0x3D, 0x3F, None),
    (None, None, 0x3C, 0x33, 0x3D, None, None),
    (None, None, None, 0x41, None, None, None),
    (None, None, None, None, None, None, None),
)


def zone_arrow():
    pixels = [[(255, 255, 255, 0) if level is None else (level, level, level, 255)
               for level in row] for row in ZONE_ARROW_ROWS]
    return png_bytes(7, 5, pixels)


# The test animations: 8 x 8, three frames, red, green and blue in this order.
ANIMATION_SIZE = 8
ANIMATION_PALETTE = ((255, 0, 0), (0, 255, 0), (0, 0, 255), (0, 0, 0))
LZW_MINIMUM_CODE_SIZE = 2


def lzw_literals(indices):
    """GIF image data that codes every pixel as a literal. A clear code before every
    second pixel keeps the decoder's table too small to widen its 3-bit codes."""
    clear = 1 << LZW_MINIMUM_CODE_SIZE
    end = clear + 1
    width = LZW_MINIMUM_CODE_SIZE + 1
    codes = []
    for start in range(0, len(indices), 2):
        codes.append(clear)
        codes.extend(indices[start:start + 2])
    codes.append(end)
    value, bits = 0, 0
    for position, code in enumerate(codes):
        value |= code << (position * width)
        bits += width
    data = value.to_bytes((bits + 7) // 8, "little")
    blocks = bytearray([LZW_MINIMUM_CODE_SIZE])
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks.append(len(chunk))
        blocks.extend(chunk)
    blocks.append(0)
    return bytes(blocks)


def animation(delays):
    """An 8 x 8 GIF of three solid frames; `delays` (hundredths of a second) gives each
    frame a graphic control block, None leaves them out."""
    size = ANIMATION_SIZE
    out = bytearray(b"GIF89a")
    # Global colour table of four entries.
    out += struct.pack("<HHBBB", size, size, 0x91, 0, 0)
    for colour in ANIMATION_PALETTE:
        out += bytes(colour)
    for frame in range(3):
        if delays is not None:
            out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0, delays[frame], 0, 0)
        out += struct.pack("<BHHHHB", 0x2C, 0, 0, size, size, 0)
        out += lzw_literals([frame] * (size * size))
    out.append(0x3B)
    return bytes(out)


def pictures():
    """The widgets' pictures."""
    return [
        Picture(zone_arrow(), "zone_arrow", "ZoneArrow", "zoneArrowPng",
                "The zone arrow of a navigation item: a 7 x 5 RGBA PNG of a grey triangle "
                "pointing down, its other pixels white at alpha 0."),
        Picture(animation((0, 0, 0)), "test_animation_zero_delays", "TestAnimationZeroDelays",
                "testAnimationZeroDelaysGif",
                "For tests: an 8 x 8 GIF of three solid frames (red, green, blue) whose "
                "frame delays are all 0.", extension="gif"),
        Picture(animation((5, 10, 15)), "test_animation_delays", "TestAnimationDelays",
                "testAnimationDelaysGif",
                "For tests: an 8 x 8 GIF of three solid frames (red, green, blue) with frame "
                "delays of 5, 10 and 15 hundredths of a second.", extension="gif"),
        Picture(animation(None), "test_animation_no_delays", "TestAnimationNoDelays",
                "testAnimationNoDelaysGif",
                "For tests: an 8 x 8 GIF of three solid frames (red, green, blue) without "
                "graphic control blocks, so without frame delays.", extension="gif"),
    ]
