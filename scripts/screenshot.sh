#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Makes docs/window.png, the README's picture of the window: the program of build/ on pictures
# this script draws, in a virtual X server (Xvfb) with a window manager (openbox), in English with
# fresh settings. Run it again whenever the window changes, and look at the picture before
# committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DTAVRIO_BUILD_TESTS=OFF
fi
cmake --build build --target tavrio

work=$(mktemp -d)
started=()
finish() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# Waits up to ten seconds for a command to succeed.
await() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "screenshot.sh: gave up waiting for: $*" >&2
    return 1
}

# Three pictures of a lake from dawn to dusk, so that the status bar has a place to tell.
mkdir "$work/Lake"
/usr/bin/python3 - "$work/Lake" <<'EOF'
import math
import sys
from PIL import Image, ImageDraw

def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))

width, height, horizon = 600, 360, 240
times = {  # the sky's top and its glow at the horizon, and how far the sun has gone
    "1 dawn": ((60, 90, 160), (255, 190, 140), 0.2),
    "2 dusk": ((28, 32, 92), (250, 130, 70), 0.62),
    "3 night": ((6, 10, 36), (70, 50, 100), 0.85),
}
for name, (top, glow, sun) in times.items():
    picture = Image.new("RGB", (width, height))
    draw = ImageDraw.Draw(picture)
    for y in range(horizon):
        draw.line([(0, y), (width, y)], fill=mix(top, glow, (y / horizon) ** 1.6))
    x, y, r = int(width * sun), int(horizon - 150 + 110 * sun), 26
    draw.ellipse([x - r, y - r, x + r, y + r], fill=mix((255, 236, 170), glow, 0.25))
    for far, (shade, base, wave) in enumerate([(0.45, 175, 47.0), (0.2, 205, 29.0)]):
        ridge = [(0, horizon)]
        for i in range(0, width + 10, 10):
            ridge.append((i, base - 28 * math.sin(i / wave + far) - 12 * math.sin(i / 13.0)))
        ridge.append((width, horizon))
        draw.polygon(ridge, fill=mix((18, 22, 40), glow, shade))
    # The lake: the scene above it upside down, darker and bluer, with ripples of the sun's light.
    above = picture.crop((0, 2 * horizon - height, width, horizon))
    water = Image.new("RGB", above.size, (16, 36, 64))
    picture.paste(Image.blend(above.transpose(Image.Transpose.FLIP_TOP_BOTTOM), water, 0.45),
                  (0, horizon))
    for ripple in range(horizon + 3, height, 7):
        half = 50 - (ripple - horizon) // 4
        if half > 6:
            draw.line([(x - half, ripple), (x + half, ripple)],
                      fill=mix(glow, (255, 255, 255), 0.3))
    picture.save(f"{sys.argv[1]}/{name}.bmp")
EOF

Xvfb -displayfd 3 -screen 0 1200x780x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
started+=($!)
await test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
env -u SESSION_MANAGER openbox >/dev/null 2>&1 &
started+=($!)
await xprop -root _NET_SUPPORTING_WM_CHECK

env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb LANGUAGE=en LC_ALL=C.UTF-8 \
    XDG_CONFIG_HOME="$work/config" build/app/tavrio "$work/Lake/2 dusk.bmp" >/dev/null 2>&1 &
started+=($!)
window() { xwininfo -root -tree | grep -m1 ' - Tavrio"' | awk '{print $1}'; }
shown() { [ -n "$(window)" ]; }
await shown
sleep 2 # the first paint, and the window manager's frame around it
import -window "$(window)" -frame -strip docs/window.png
echo "docs/window.png: $(identify -format '%w x %h' docs/window.png)"
