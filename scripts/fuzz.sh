#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Builds the load fuzz target with clang and runs it for a bounded time (default 60 s) from the
# tests' small files; it also decodes each run-length input on one thread and on two and stops at
# any difference. Then the decoders' own target (bmp/decode/fuzz) as long, from their fixtures.
# Any finding fails the run, and its input is copied into tests/fuzz-findings/, whose files the
# tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
source scripts/packages.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRIO_BUILD_FUZZ=ON -DTAVRIO_BUILD_TESTS=ON
cmake --build build-fuzz --target tavrio_load_fuzzer tavrio_write_seed_corpus \
    tavrio_decode_fuzzer tavrio_write_decode_seeds
corpus=build-fuzz/corpus
build-fuzz/tests/tavrio_write_seed_corpus "$corpus"
decodeCorpus=build-fuzz/decode-corpus
build-fuzz/tests/bmp/decode/tavrio_write_decode_seeds "$decodeCorpus"
artifacts=build-fuzz/artifacts
rm -rf "$artifacts"
mkdir -p "$artifacts"
status=0
build-fuzz/bmp/read/fuzz/tavrio_load_fuzzer "$corpus" -max_total_time="$seconds" -rss_limit_mb=4096 \
    -timeout=30 -max_len=4096 -artifact_prefix="$artifacts/" -print_final_stats=1 || status=$?
build-fuzz/bmp/decode/fuzz/tavrio_decode_fuzzer "$decodeCorpus" -max_total_time="$seconds" \
    -rss_limit_mb=4096 -timeout=30 -max_len=8192 -artifact_prefix="$artifacts/decode-" \
    -print_final_stats=1 || status=$?
# Every finding is kept where the tests replay it (tests/bmp/read/FuzzFindingsTest.cpp, and
# tests/bmp/decode/DecodeFindingsTest.cpp for the decoders' under decode/).
for finding in "$artifacts"/*; do
    [ -e "$finding" ] || continue
    name=$(basename "$finding")
    kept=tests/fuzz-findings/$name
    if [[ $name == decode-* ]]; then
        mkdir -p tests/fuzz-findings/decode
        kept=tests/fuzz-findings/decode/${name#decode-}
    fi
    cp "$finding" "$kept"
    echo "fuzz finding kept: $kept" >&2
done
exit "$status"
