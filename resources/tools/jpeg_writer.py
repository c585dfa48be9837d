"""A small baseline JPEG encoder: 8-bit YCbCr without subsampling, the usual quantisation
tables scaled to a quality, and the usual Huffman tables. Standard library only, so the
same pixels always give the same bytes."""

import math
import struct

ZIGZAG = (
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
)

LUMA_QUANTISATION = (
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
)

CHROMA_QUANTISATION = (
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
)

# Huffman tables as (code counts per length 1..16, symbols).
LUMA_DC = ((0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0), tuple(range(12)))
CHROMA_DC = ((0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0), tuple(range(12)))
LUMA_AC = ((0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D), bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f0"
    "2433627282090a161718191a25262728292a3435363738393a434445464748494a"
    "535455565758595a636465666768696a737475767778797a838485868788898a"
    "92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7"
    "c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
CHROMA_AC = ((0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77), bytes.fromhex(
    "00010203110405213106124151076171132232810814914291a1b1c109233352f0"
    "1562720a162434e125f11718191a262728292a35363738393a434445464748494a"
    "535455565758595a636465666768696a737475767778797a82838485868788898a"
    "92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7"
    "c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))

COSINES = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1.0)
            for x in range(8)] for u in range(8)]


def scaled_table(table, quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return tuple(min(255, max(1, (value * scale + 50) // 100)) for value in table)


def huffman_codes(table):
    """Symbol -> (code, length) for a table of counts per length and symbols."""
    counts, symbols = table
    codes, code, index = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[index]] = (code, length)
            code += 1
            index += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.value = 0
        self.count = 0

    def write(self, code, length):
        self.value = (self.value << length) | code
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.value >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.value &= (1 << self.count) - 1

    def finish(self):
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)
        return bytes(self.out)


def magnitude(value):
    """The size category of a coefficient and its bits as the entropy coder writes them."""
    size = abs(value).bit_length()
    return size, value if value >= 0 else value + (1 << size) - 1


def quantised_block(samples, table):
    """The zig-zag ordered quantised DCT of 64 level-shifted samples (row by row)."""
    rows = [[sum(COSINES[u][x] * samples[y * 8 + x] for x in range(8)) for u in range(8)]
            for y in range(8)]
    coefficients = [0] * 64
    for v in range(8):
        for u in range(8):
            value = sum(COSINES[v][y] * rows[y][u] for y in range(8)) / 4
            coefficients[v * 8 + u] = value
    return tuple(int(round(coefficients[ZIGZAG[i]] / table[ZIGZAG[i]])) for i in range(64))


def ycbcr_planes(width, height, pixels):
    planes = ([], [], [])
    for row in pixels:
        ys, cbs, crs = [], [], []
        for r, g, b in row:
            ys.append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            cbs.append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            crs.append(0.5 * r - 0.418688 * g - 0.081312 * b)
        planes[0].append(ys)
        planes[1].append(cbs)
        planes[2].append(crs)
    return planes


def jpeg_bytes(width, height, pixels, quality=90):
    """A baseline JPEG of `pixels`, rows of (r, g, b) tuples."""
    tables = (scaled_table(LUMA_QUANTISATION, quality), scaled_table(CHROMA_QUANTISATION, quality))
    dc_codes = (huffman_codes(LUMA_DC), huffman_codes(CHROMA_DC))
    ac_codes = (huffman_codes(LUMA_AC), huffman_codes(CHROMA_AC))
    planes = ycbcr_planes(width, height, pixels)
    cache = {}
    writer = BitWriter()
    previous_dc = [0, 0, 0]
    for top in range(0, height, 8):
        for left in range(0, width, 8):
            for component, plane in enumerate(planes):
                table_index = 0 if component == 0 else 1
                # Edge blocks repeat the last row and column.
                samples = tuple(plane[min(top + y, height - 1)][min(left + x, width - 1)]
                                for y in range(8) for x in range(8))
                key = (table_index, samples)
                block = cache.get(key)
                if block is None:
                    block = cache[key] = quantised_block(samples, tables[table_index])
                size, bits = magnitude(block[0] - previous_dc[component])
                previous_dc[component] = block[0]
                code, length = dc_codes[table_index][size]
                writer.write(code, length)
                if size:
                    writer.write(bits, size)
                run = 0
                for coefficient in block[1:]:
                    if coefficient == 0:
                        run += 1
                        continue
                    while run > 15:
                        writer.write(*ac_codes[table_index][0xF0])
                        run -= 16
                    size, bits = magnitude(coefficient)
                    writer.write(*ac_codes[table_index][(run << 4) | size])
                    writer.write(bits, size)
                    run = 0
                if run:
                    writer.write(*ac_codes[table_index][0x00])

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    out = bytearray(b"\xFF\xD8")
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for index, table in enumerate(tables):
        out += segment(0xDB, bytes([index]) + bytes(table[ZIGZAG[i]] for i in range(64)))
    out += segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) +
                   bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for kind_and_id, (counts, symbols) in ((0x00, LUMA_DC), (0x10, LUMA_AC), (0x01, CHROMA_DC),
                                           (0x11, CHROMA_AC)):
        out += segment(0xC4, bytes([kind_and_id]) + bytes(counts) + bytes(symbols))
    out += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += writer.finish()
    out += b"\xFF\xD9"
    return bytes(out)
