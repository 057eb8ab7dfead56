# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

"""Reads BMP files with a peer, by the decoders the PNG tests use, and compares what it decodes
with the pixels expected. Prints a line for each file that does not decode to them, and
"checked N".

  bmp_peers.py DECODERS PEER LIST   DECODERS: the PNG tests' png_peers.py; PEER: pillow, magick
                                    or pixbuf; each line of LIST:
                                    NAME<tab>BMP<tab>EXPECTED<tab>WIDTH<tab>HEIGHT<tab>TOLERANCE,
                                    EXPECTED holding the red, green, blue and alpha of each pixel,
                                    top row first; each channel may be off by TOLERANCE (the peers
                                    widen 5 and 6 bits their own ways)
"""

import os
import sys


def main():
    sys.path.insert(0, os.path.dirname(sys.argv[1]))
    import png_peers
    decode = {"pillow": png_peers.pillow, "magick": png_peers.magick,
              "pixbuf": png_peers.pixbuf}[sys.argv[2]]
    checked = 0
    with open(sys.argv[3], encoding="utf-8") as entries:
        for line in entries:
            name, bmp, expected, width, height, tolerance = line.rstrip("\n").split("\t")
            width, height, tolerance = int(width), int(height), int(tolerance)
            try:
                size, pixels = decode(bmp, width, height)
            except Exception as error:  # the peer's refusal, in its words
                print("%s: %s" % (name, str(error).strip().replace("\n", " ")))
                continue
            with open(expected, "rb") as f:
                wanted = f.read()
            checked += 1
            if size != (width, height) or len(pixels) != len(wanted):
                print("%s: %s pixels, not %dx%d" % (name, size, width, height))
                continue
            for i in range(0, len(wanted), 4):
                # A pixel that does not show (alpha 0) has only its alpha to agree on.
                channels = range(3, 4) if wanted[i + 3] == 0 else range(4)
                if any(abs(pixels[i + c] - wanted[i + c]) > tolerance for c in channels):
                    print("%s: pixel %d is %s, not %s" % (name, i // 4, pixels[i:i + 4].hex(),
                                                         wanted[i:i + 4].hex()))
                    break
    print("checked %d" % checked)


if __name__ == "__main__":
    main()
