#!/usr/bin/env bash
# Installs what the program needs, builds it and says what can be run so far.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja
cmake --build build
echo
echo "Built the image model (build/image/libtavrio_image.a); the window is not written yet."
echo "Run the tests with ./test.sh, the benchmarks with scripts/bench.sh."
