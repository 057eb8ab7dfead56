// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Arbitrary bytes through the whole load: reader, conversion, then every edit on the result.
#include "LoadInput.h"

#include "BmpFile.h"
#include "BmpImage.h"

#include <cstring>

namespace {

ImageBlock Copy(const std::uint8_t* data, std::size_t size) {
    ImageBlock block = ImageBlock::Allocate(size);
    if (block) {
        std::memcpy(block.data(), data, size);
    }
    return block;
}

// A header may ask for up to 2 GiB of image; such sizes are the benchmarks' concern, and filling
// them would slow each run to a crawl.
constexpr std::int32_t kLargestConvertedSize = 4 << 20;

} // namespace

void RunLoadInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        CBmpImage::LoadFromData(ImageBlock());
        return;
    }
    {
        const CBmpFile reader(Copy(data, size));
        if (reader.IsLoaded() && reader.GetConvertedSize() > kLargestConvertedSize) {
            return;
        }
    }
    CBmpImage image = CBmpImage::LoadFromData(Copy(data, size));
    image.FlipX();
    image.FlipY();
    image.InvertChannel(Channel::Red);
    image.InvertChannel(Channel::Green);
    image.InvertChannel(Channel::Blue);
    CBmpImage tile;
    const std::int32_t w = image.GetWidth(), h = image.GetHeight();
    image.CropTo(tile, w / 3, h / 3, w / 2 + 1, h / 2 + 1);
    image.CropTo(image, -1, h, w + 1, 0);
}
