#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Builds the benchmarks (optimised, as the program is) and runs them; extra arguments go to
# Google Benchmark (for example --benchmark_filter=Load).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" imagemagick
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIO_BUILD_BENCH=ON \
    -DTAVRIO_BUILD_TESTS=OFF
cmake --build build-bench
export TAVRIO_BENCH_DIR="${TAVRIO_BENCH_DIR:-build-bench/files}"
build-bench/bench/tavrio_image_bench "$@"
build-bench/bench/tavrio_view_bench "$@"
build-bench/bench/tavrio_split_bench "$@"
build-bench/bench/tavrio_png_bench "$@"
