#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Installs what the program needs, builds it and starts the window; a BMP file named as the
# argument is opened at once.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DTAVRIO_BUILD_TESTS=OFF
cmake --build build
exec build/app/tavrio "$@"
