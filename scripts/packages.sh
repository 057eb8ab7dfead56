# The Debian packages each kind of build needs; sourced by the other scripts.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libx11-dev)
TEST_PACKAGES=(libgtest-dev imagemagick python3-pil)
BENCH_PACKAGES=(libbenchmark-dev)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
