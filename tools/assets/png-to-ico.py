#!/usr/bin/env python3
"""Writes a 32x32 PNG as a Windows icon with one 8-bit (256-colour) image.
Uses ImageMagick's convert to read the pixels; fully transparent pixels go
into the icon's mask."""
import struct
import subprocess
import sys

source, target = sys.argv[1], sys.argv[2]
raw = subprocess.run(["convert", source, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
size = 32
pixels = [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]
assert len(pixels) == size * size, "the icon must be 32x32"

palette = []
indexes = []
for r, g, b, a in pixels:
    colour = (r, g, b) if a >= 128 else (0, 0, 0)
    if colour not in palette:
        palette.append(colour)
    indexes.append(palette.index(colour))
assert len(palette) <= 256, "more than 256 colours"
palette += [(0, 0, 0)] * (256 - len(palette))

rows = [indexes[y * size:(y + 1) * size] for y in range(size)]
xor = b"".join(bytes(row) for row in reversed(rows))  # bottom-up
mask = b""
for y in reversed(range(size)):
    bits = 0
    for x in range(size):
        bits = (bits << 1) | (1 if pixels[y * size + x][3] < 128 else 0)
    mask += struct.pack(">I", bits)
header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, len(xor) + len(mask), 0, 0, 256, 0)
colours = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
image = header + colours + xor + mask
directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), 22)
with open(target, "wb") as out:
    out.write(directory + image)
