// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// One contiguous byte block with a single owner: a whole file as read, or a complete 32-bpp
// image. Its bytes start uninitialised; every builder writes each of them.
//
// Large blocks are placed on huge-page boundaries and offered to the kernel for huge pages, so
// that the first touch of a fresh image costs a fault every 2 MiB rather than every 4 KiB.
class ImageBlock {
public:
    ImageBlock() = default;
    ImageBlock(const ImageBlock&) = delete;
    ImageBlock& operator=(const ImageBlock&) = delete;
    ImageBlock(ImageBlock&& other) noexcept;
    ImageBlock& operator=(ImageBlock&& other) noexcept;
    ~ImageBlock();

    // An empty block when the memory cannot be had or size is 0.
    static ImageBlock allocate(std::size_t size) noexcept;

    std::uint8_t* data() noexcept { return m_data; }
    const std::uint8_t* data() const noexcept { return m_data; }
    std::size_t size() const noexcept { return m_size; }
    explicit operator bool() const noexcept { return m_data != nullptr; }
    // Keeps the first size bytes only, when it holds more (a stream that ended early); the
    // memory is given back with the block.
    void shrink(std::size_t size) noexcept { m_size = size < m_size ? size : m_size; }

private:
    ImageBlock(std::uint8_t* data, std::size_t size) noexcept : m_data(data), m_size(size) {}
    void release() noexcept;

    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};
