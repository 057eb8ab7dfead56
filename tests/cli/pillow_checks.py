# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

"""What Pillow makes of tavrio-cli's output, for the command-line tests. Prints each mismatch
and exits 1 when there is any.

  pillow_checks.py json FOLDER LINES   each line of info --json (run in FOLDER) against the
                                       header fields Pillow's BMP reader finds in that file
  pillow_checks.py png PNG BMP         the PNG has the pixels of the BMP, as Pillow reads both,
                                       in the smallest colour type that holds them
"""

import json
import os
import sys

from PIL import BmpImagePlugin, Image, ImageChops


def pillow_header_fields(path):
    """The fields Pillow's BMP reader works out from the headers, taken as its reading of the
    headers ends (also when it then turns the file down)."""
    seen = {}

    def watch(frame, event, arg):
        if event == "return" and frame.f_code is BmpImagePlugin.BmpImageFile._bitmap.__code__:
            seen.update(frame.f_locals.get("file_info", {}))

    sys.setprofile(watch)
    try:
        Image.open(path).close()
    except Exception:
        pass
    finally:
        sys.setprofile(None)
    return seen


def check_json(folder, lines_path):
    problems, compared = [], 0
    with open(lines_path, "rb") as lines:
        for raw in lines:
            entry = json.loads(raw)
            name = entry["name"].encode("utf-8", "surrogateescape")
            path = os.path.join(os.fsencode(folder), name)
            if not os.path.exists(path):
                problems.append("%r: the name does not give back the file's bytes" % name)
                continue
            if "refused" in entry:
                continue
            pillow = pillow_header_fields(path)
            if "width" not in pillow:
                continue  # a header Pillow does not read
            expected = {
                "width": pillow["width"],
                "height": pillow["height"],
                "bits_per_pixel": pillow["bits"],
                "compression": pillow["compression"],
                "top_down": pillow["direction"] == 1,
                "indexed": pillow["bits"] <= 8,
                "colours": pillow["colors"],
                "header_size": pillow["header_size"],
                "file_size": os.path.getsize(path),
            }
            if "a_mask" in pillow:
                expected["alpha_mask"] = pillow["a_mask"]
            for key, value in expected.items():
                if entry.get(key) != value:
                    problems.append("%r: %s is %r, Pillow reads %r" % (name, key, entry.get(key), value))
            compared += 1
    if compared == 0:
        problems.append("no file was compared")
    return problems


def png_mode(picture):
    """The mode Pillow reads a PNG of the picture in, written in the smallest colour type that
    holds its pixels: grey, a palette of at most 256 colours (every fully transparent pixel one
    of them, which holds them only where they all share red, green and blue), RGB, RGBA."""
    rgba = picture.convert("RGBA")
    red, green, blue, alpha = rgba.split()
    opaque = alpha.getextrema()[0] == 255
    grey = ImageChops.difference(red, green).getbbox() is None and \
        ImageChops.difference(green, blue).getbbox() is None
    if grey and opaque:
        return "L"
    counted = rgba.getcolors(rgba.width * rgba.height)
    colours = {colour if colour[3] != 0 else (0, 0, 0, 0) for _, colour in counted}
    hidden = {colour for _, colour in counted if colour[3] == 0}
    if len(colours) <= 256 and len(hidden) <= 1:
        return "P"
    return "RGB" if opaque else "RGBA"


def check_png(png, bmp):
    with Image.open(png) as ours, Image.open(bmp) as reference:
        mode = png_mode(reference)
        if ours.format != "PNG" or ours.mode != mode:
            return ["%s: %s %s, not an %s PNG" % (png, ours.format, ours.mode, mode)]
        if ours.size != reference.size or \
                ours.convert("RGBA").tobytes() != reference.convert("RGBA").tobytes():
            return ["%s: not the pixels of %s" % (png, bmp)]
    return []


def main():
    problems = check_json(*sys.argv[2:4]) if sys.argv[1] == "json" else check_png(*sys.argv[2:4])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
