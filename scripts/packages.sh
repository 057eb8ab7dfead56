# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# The Debian packages each kind of build needs; sourced by the other scripts (and read by
# bench/compare).
CORE_PACKAGES=(g++ cmake ninja-build libpng-dev) # the image model, the split and tavrio-cli
# The program's window, on X11 and Wayland; qt6-svg-dev draws its pictures, and its runtime part
# lets Qt read the desktop's SVG icon themes.
WINDOW_PACKAGES=(qt6-base-dev qt6-svg-dev libx11-dev qt6-wayland)
BUILD_PACKAGES=("${CORE_PACKAGES[@]}" "${WINDOW_PACKAGES[@]}")
TEST_PACKAGES=(libgtest-dev imagemagick python3-pil weston poppler-utils)
BENCH_PACKAGES=(libbenchmark-dev)
COMPARE_PACKAGES=(imagemagick python3-pil python3-gi gir1.2-gdkpixbuf-2.0 time)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
PACKAGE_PACKAGES=(dpkg-dev lintian devscripts appstream desktop-file-utils reuse file man-db)
