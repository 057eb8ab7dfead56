# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# The Debian packages each kind of build needs; sourced by the other scripts (and read by
# bench/compare).
# The image model, the split and tavrio-cli; libjpeg62-turbo-dev and liblcms2-dev for the BMP
# files that embed a JPEG stream or a colour profile, pkg-config to find Little CMS; PNG output is
# deflated by libdeflate and joined by zlib.
CORE_PACKAGES=(g++ cmake ninja-build pkg-config libpng-dev libjpeg62-turbo-dev liblcms2-dev
    zlib1g-dev libdeflate-dev)
# The program's window, on X11 and Wayland; qt6-svg-dev draws its pictures, and its runtime part
# lets Qt read the desktop's SVG icon themes; its catalogues are made by Qt's lrelease.
WINDOW_PACKAGES=(qt6-base-dev qt6-svg-dev libx11-dev qt6-wayland qt6-l10n-tools)
# What the window uses at run time beyond the libraries it links: Qt's own catalogues, for the
# standard dialogs and buttons in the user's language.
RUN_PACKAGES=(qt6-translations-l10n)
BUILD_PACKAGES=("${CORE_PACKAGES[@]}" "${WINDOW_PACKAGES[@]}" "${RUN_PACKAGES[@]}")
# The tests' locales (scripts/make-locales.sh), a font with Chinese characters for the
# windows looked at in those languages, and a D-Bus of the tests' own for Show in Folder.
TEST_PACKAGES=(libgtest-dev imagemagick python3-pil python3-gi gir1.2-gdkpixbuf-2.0 weston
    poppler-utils locales fonts-droid-fallback dbus-daemon)
TRANSLATION_PACKAGES=(qt6-l10n-tools) # lupdate, for scripts/check-translations.sh
BENCH_PACKAGES=(libbenchmark-dev)
COMPARE_PACKAGES=(imagemagick python3-pil python3-gi gir1.2-gdkpixbuf-2.0 time)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/screenshot.sh: the window on a virtual X server with a window manager, pictures drawn by
# Pillow, the shot taken by ImageMagick's import.
SCREENSHOT_PACKAGES=(xvfb openbox x11-utils imagemagick python3-pil fonts-dejavu-core)
PACKAGE_PACKAGES=(dpkg-dev lintian devscripts appstream desktop-file-utils reuse file man-db)
