#!/usr/bin/env python3
"""Writes square PNG pictures as one Windows icon with 32-bit pictures
(8-bit red, green, blue and alpha), in the order given:
    png-to-ico.py TARGET.ico PICTURE.png...
Pictures of 256 pixels and more go into the icon as PNG files, as Windows'
own icons keep them; smaller ones as 32-bit bitmaps with the 1-bit mask that
systems without alpha use (a pixel less than half opaque is masked out).
Uses ImageMagick's convert to read the pixels and to write the PNGs."""
import struct
import subprocess
import sys

PNG_FROM = 256


def rgba_pixels(source):
    """The picture's side and its pixels, top row first, as (r, g, b, a)."""
    size = subprocess.run(["identify", "-format", "%w %h", source], check=True, capture_output=True,
                          text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"{source}: an icon's picture is square, 1 to 256 pixels ({width}x{height})")
    raw = subprocess.run(["convert", source, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    assert len(raw) == width * height * 4, f"{source}: {len(raw)} bytes of pixels"
    return width, [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def bitmap_image(size, pixels):
    """A 32-bit bitmap as an icon holds it: the header (of twice the height,
    the colours and the mask), the colours as blue, green, red, alpha and the
    mask, each bottom row first, each mask row padded to 32 bits."""
    rows = [pixels[y * size:(y + 1) * size] for y in range(size)]
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_row_bytes = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = 0
        for _, _, _, alpha in row:
            bits = (bits << 1) | (1 if alpha < 128 else 0)
        bits <<= mask_row_bytes * 8 - size
        mask += bits.to_bytes(mask_row_bytes, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def png_image(size, pixels):
    """The pixels as an 8-bit RGBA PNG, without dates, so the icon is the same each time."""
    raw = b"".join(bytes(pixel) for pixel in pixels)
    return subprocess.run(["convert", "-size", f"{size}x{size}", "-depth", "8", "rgba:-", "-strip", "-define",
                           "png:exclude-chunk=date,time", "PNG32:-"], input=raw, check=True, capture_output=True).stdout


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: png-to-ico.py TARGET.ico PICTURE.png...")
    target, sources = sys.argv[1], sys.argv[2:]
    images = []
    for source in sources:
        size, pixels = rgba_pixels(source)
        images.append((size, png_image(size, pixels) if size >= PNG_FROM else bitmap_image(size, pixels)))

    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, image in images:
        side = 0 if size == 256 else size  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(target, "wb") as out:
        out.write(directory + b"".join(image for _, image in images))


if __name__ == "__main__":
    main()
