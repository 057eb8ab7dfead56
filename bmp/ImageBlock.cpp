// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageBlock.h"

#include <cstdlib>
#include <utility>

#if defined(__linux__) && __has_include(<sys/mman.h>)
#include <sys/mman.h>
// Gets, moves and frees the memory of an ImageBlock. allocate() uses malloc below 4 MiB and
// aligned_alloc from there up; free() takes back both kinds, so release() needs no record of which
// it was. A move empties its source, which keeps a single owner.
#define TAVRIO_HAS_MADVISE 1
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this, huge pages gain nothing worth the rounding up.
constexpr std::size_t kHugePageThreshold = std::size_t{4} << 20;

void* AllocateBytes(std::size_t size) noexcept {
    if (size < kHugePageThreshold) {
        return std::malloc(size);
    }
    // Rounded up to a multiple of the alignment, as aligned_alloc may require: 5 MiB becomes 6
    // MiB, while size() still gives 5.
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
#ifdef TAVRIO_HAS_MADVISE
    if (p != nullptr) {
        // Only advice: without huge pages the block still works with ordinary ones.
        madvise(p, rounded, MADV_HUGEPAGE);
    }
#endif
    return p;
}

} // namespace

ImageBlock ImageBlock::allocate(std::size_t size) noexcept {
    if (size == 0) {
        return {};
    }
    auto* p = static_cast<std::uint8_t*>(AllocateBytes(size));
    return p != nullptr ? ImageBlock(p, size) : ImageBlock();
}

ImageBlock::ImageBlock(ImageBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

ImageBlock& ImageBlock::operator=(ImageBlock&& other) noexcept {
    // Without this test, a self-move would free the bytes it should keep.
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

ImageBlock::~ImageBlock() {
    release();
}

void ImageBlock::release() noexcept {
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
}
