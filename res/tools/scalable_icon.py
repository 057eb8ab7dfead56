# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

"""The program's icon as shapes: the picture of res/art/icon.txt (a framed landscape with a sun)
redrawn for large sizes. It gives the scalable SVG and smooth pictures of any size; the 16, 32
and 48 pixel ones stay the pixel art, which is sharper there."""

# On the 16 x 16 grid of the pixel art, painted in this order, in its colours.
SHAPES = [
    ("rect", (0, 0, 0), (1, 1, 14, 14)),  # the frame
    ("rect", (255, 255, 255), (2, 2, 12, 12)),  # the mount
    ("rect", (0, 255, 255), (3, 3, 10, 9)),  # the sky
    ("circle", (255, 255, 0), (10, 5.5, 1.7)),  # the sun
    # Two hills, the far one going on under the near one.
    ("polygon", (0, 128, 0), ((3, 9), (5.5, 6.8), (10.7, 12), (3, 12))),
    ("polygon", (0, 255, 0), ((8.6, 12), (13, 7.7), (13, 12))),
    ("rect", (128, 128, 0), (3, 12, 10, 1)),  # the ground
]
GRID = 16
SAMPLES = 4  # per pixel and axis, for the edges' coverage


def svg():
    """The SVG text of the shapes."""
    # REUSE-IgnoreStart: the SVG's own licence lines, not this file's
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- SPDX-FileCopyrightText: The Tavrio authors -->",
        "<!-- SPDX-License-Identifier: MIT -->",
        "<!-- Drawn by res/tools/make_pictures.py. -->",
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        'viewBox="0 0 %d %d">' % (GRID, GRID),
    ]
    # REUSE-IgnoreEnd
    for kind, colour, geometry in SHAPES:
        fill = "#%02x%02x%02x" % colour
        if kind == "rect":
            x, y, w, h = geometry
            lines.append('  <rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                         % (x, y, w, h, fill))
        elif kind == "circle":
            cx, cy, r = geometry
            lines.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, fill))
        else:
            points = " ".join("%g,%g" % point for point in geometry)
            lines.append('  <polygon points="%s" fill="%s"/>' % (points, fill))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def inside(kind, geometry, x, y):
    if kind == "rect":
        left, top, w, h = geometry
        return left <= x < left + w and top <= y < top + h
    if kind == "circle":
        cx, cy, r = geometry
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    crossings = False  # even-odd, as SVG fills these simple outlines alike
    for (x0, y0), (x1, y1) in zip(geometry, geometry[1:] + geometry[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings = not crossings
    return crossings


def rgba_rows(size):
    """size x size pixels as rows of (r, g, b, a), top row first, each shape's edge pixels
    covered in proportion to the samples inside it."""
    step = GRID / size / SAMPLES
    offsets = [(i + 0.5) * step for i in range(SAMPLES)]
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0  # premultiplied
            for kind, colour, geometry in SHAPES:
                hits = sum(inside(kind, geometry, px * GRID / size + dx, py * GRID / size + dy)
                           for dy in offsets for dx in offsets)
                cover = hits / (SAMPLES * SAMPLES)
                r, g, b = (c * cover + old * (1 - cover) for c, old in zip(colour, (r, g, b)))
                a = cover + a * (1 - cover)
            row.append(tuple(round(c / a) if a else 0 for c in (r, g, b)) + (round(a * 255),))
        rows.append(row)
    return rows
