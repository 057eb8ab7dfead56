# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

"""Reads PNG files with a peer and compares what it decodes with the pixels expected, for the
PNG tests. Prints a line for each file that does not decode to them, and "checked N".

  png_peers.py PEER LIST   PEER: pillow, magick or pixbuf; each line of LIST:
                           NAME<tab>PNG<tab>EXPECTED<tab>WIDTH<tab>HEIGHT, EXPECTED holding the
                           red, green, blue and alpha of each pixel, top row first
"""

import subprocess
import sys


def pillow(path, width, height):
    from PIL import Image
    with Image.open(path) as picture:
        picture.load()
        return picture.size, picture.convert("RGBA").tobytes()


def magick(path, width, height):
    out = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgba:-"],
                         capture_output=True, check=True).stdout
    return (width, height) if len(out) == 4 * width * height else (None, None), out


def pixbuf(path, width, height):
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    picture = GdkPixbuf.Pixbuf.new_from_file(path)
    data, stride, channels = picture.get_pixels(), picture.get_rowstride(), picture.get_n_channels()
    rows = bytearray()
    for y in range(picture.get_height()):
        row = data[y * stride:y * stride + picture.get_width() * channels]
        if channels == 4:
            rows += row
        else:
            for x in range(0, len(row), 3):
                rows += row[x:x + 3] + b"\xff"
    return (picture.get_width(), picture.get_height()), bytes(rows)


def main():
    decode = {"pillow": pillow, "magick": magick, "pixbuf": pixbuf}[sys.argv[1]]
    checked = 0
    with open(sys.argv[2], encoding="utf-8") as entries:
        for line in entries:
            name, png, expected, width, height = line.rstrip("\n").split("\t")
            width, height = int(width), int(height)
            try:
                size, pixels = decode(png, width, height)
            except Exception as error:  # the peer's refusal, in its words
                print("%s: %s" % (name, str(error).strip().replace("\n", " ")))
                continue
            with open(expected, "rb") as f:
                wanted = f.read()
            if size != (width, height):
                print("%s: %s pixels, not %dx%d" % (name, size, width, height))
            elif pixels != wanted:
                first = next(i for i in range(len(wanted)) if pixels[i] != wanted[i])
                print("%s: pixel %d is %s, not %s" % (name, first // 4, pixels[first // 4 * 4:first // 4 * 4 + 4].hex(),
                                                     wanted[first // 4 * 4:first // 4 * 4 + 4].hex()))
            checked += 1
    print("checked %d" % checked)


if __name__ == "__main__":
    main()
