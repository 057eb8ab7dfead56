#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

"""Draws the icon file and the desktop icons from the pixel art of res/art/icon.txt, and the
large and scalable desktop icons from the shapes in scalable_icon.py. Run it after changing a
picture; its outputs are committed beside the art. (The commands' pictures are SVG files in
res/pictures, drawn by the program itself.)"""

import os
import struct
import zlib

import scalable_icon

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

# The standard 16-colour palette, in its usual order.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
LETTERS = {
    "k": 0, "r": 1, "G": 2, "o": 3, "n": 4, "p": 5, "t": 6, ".": 7, "g": 8, "R": 9, "L": 10,
    "y": 11, "B": 12, "m": 13, "c": 14, "w": 15,
}
TRANSPARENT = "-"


def read_art(name):
    """The pictures of an art file: {section: [row, ...]}."""
    pictures, current = {}, None
    with open(os.path.join(RES, "art", name)) as art:
        for line in art:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                current = line.strip("[]")
                pictures[current] = []
            else:
                pictures[current].append(line)
    return pictures


def row_bytes(bits, width):
    return (width * bits + 31) // 32 * 4


def pack_rows(indices, width, bits):
    """Bottom-up rows of palette indices at 4 or 8 bits, each padded to whole 32-bit words."""
    out = bytearray()
    for row in reversed(indices):
        packed = bytearray()
        if bits == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                packed.append((hi << 4) | lo)
        else:
            packed.extend(row)
        packed.extend(b"\0" * (row_bytes(bits, width) - len(packed)))
        out += packed
    return bytes(out)


def info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 0, 0, colours, 0)


def palette_bytes(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)


def scaled(art, factor):
    return ["".join(c * factor for c in row) for row in art for _ in range(factor)]


def icon_image(art, bits):
    """One image of an .ico file: a bottom-up DIB of doubled height, colours then the mask."""
    size = len(art)
    mask_rows = [[1 if c == TRANSPARENT else 0 for c in row] for row in art]
    colour = [[PALETTE16[LETTERS.get(c, 0)] if c != TRANSPARENT else (0, 0, 0) for c in row]
              for row in art]
    if bits == 24:
        pixels = bytearray()
        for row in reversed(colour):
            line = b"".join(struct.pack("<BBB", b, g, r) for (r, g, b) in row)
            pixels += line + b"\0" * (row_bytes(24, size) - len(line))
        table = b""
    else:
        palette = PALETTE16 if bits == 4 else PALETTE16 + [(0, 0, 0)] * 240
        indices = [[LETTERS.get(c, 0) if c != TRANSPARENT else 0 for c in row] for row in art]
        pixels = pack_rows(indices, size, bits)
        table = palette_bytes(palette)
    mask = bytearray()
    for row in reversed(mask_rows):
        line = bytearray(row_bytes(1, size))
        for x, bit in enumerate(row):
            if bit:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = info_header(size, 2 * size, bits, len(pixels) + len(mask), 0)
    return header + table + bytes(pixels) + bytes(mask)


def write_icon():
    art = read_art("icon.txt")["icon"]
    assert len(art) == 16 and all(len(r) == 16 for r in art)
    images = []
    for size in (48, 32, 16):
        for bits in (4, 8, 24):
            images.append((size, bits, icon_image(scaled(art, size // 16), bits)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for size, bits, blob in images:
        colours = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(blob),
                               offset + len(blobs))
        blobs += blob
    with open(os.path.join(RES, "Tavrio.ico"), "wb") as out:
        out.write(directory + entries + blobs)
    for size in (16, 32, 48):
        write_png(os.path.join(RES, "icons", "tavrio-%d.png" % size),
                  art_rows(scaled(art, size // 16)))


def art_rows(art):
    """The pixel art's letters as rows of (r, g, b, a)."""
    return [[PALETTE16[LETTERS.get(c, 0)] + (255,) if c != TRANSPARENT else (0, 0, 0, 0)
             for c in row] for row in art]


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def write_scalable_icon():
    """The icon for software centres and large desktop icons: the SVG and pictures of it."""
    with open(os.path.join(RES, "icons", "tavrio.svg"), "w") as out:
        out.write(scalable_icon.svg())
    for size in (64, 128, 256):
        write_png(os.path.join(RES, "icons", "tavrio-%d.png" % size), scalable_icon.rgba_rows(size))


if __name__ == "__main__":
    write_icon()
    write_scalable_icon()
