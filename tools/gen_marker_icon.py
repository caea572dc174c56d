#!/usr/bin/env python3
"""Writes resources/halden/marker_move.ico: the 16 x 16 move icon of the chart
markers' drag handle (a four-headed arrow, dark on clear), 32-bit with an
AND mask. Run it again only to change the picture."""
import os
import struct

SIZE = 16
# '#' arrow, '.' clear.
PICTURE = [
    "................",
    ".......##.......",
    "......####......",
    ".....######.....",
    ".......##.......",
    "..#....##....#..",
    ".##....##....##.",
    "################",
    "################",
    ".##....##....##.",
    "..#....##....#..",
    ".......##.......",
    ".....######.....",
    "......####......",
    ".......##.......",
    "................",
]


def icon_bytes():
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(PICTURE):  # bottom-up rows
        bits = 0
        for x, c in enumerate(row):
            if c == '#':
                pixels += bytes((0x20, 0x20, 0x20, 0xFF))  # BGRA
            else:
                pixels += bytes((0, 0, 0, 0))
                bits |= 0x8000 >> x
        mask += struct.pack(">H", bits) + b"\0\0"  # rows padded to 32 bits
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "resources", "halden", "marker_move.ico"), "wb") as f:
        f.write(icon_bytes())
