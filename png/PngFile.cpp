// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFile.h"

#include "BmpImage.h"
#include "DescriptorWrite.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <string>
#include <vector>

namespace {

constexpr int kBitsPerChannel = 8;

// Red, green and blue, and alpha after them when it is kept.
int ChannelsOf(bool withAlpha) {
    return withAlpha ? 4 : 3;
}

struct Encoding {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> row;
    std::string error;
};

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
    encoding->bytes.insert(encoding->bytes.end(), data, data + size);
}

void Flush(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
    static_cast<Encoding*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump, so nothing here owns what a jump would skip: the
// buffers are the caller's.
bool EncodeRows(const BmpImage& image, bool withAlpha, Encoding& encoding) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, &OnError, &OnWarning);
    if (png == nullptr) {
        encoding.error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (encoding.error.empty()) {
            encoding.error = "out of memory";
        }
        return false;
    }
    const std::int32_t width = image.width();
    const std::int32_t height = image.height();
    const int channels = ChannelsOf(withAlpha);
    png_set_write_fn(png, &encoding, &Append, &Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 kBitsPerChannel, withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::uint8_t* row = encoding.row.data();
    // Stored bottom up as blue, green, red, fourth byte; PNG goes top down as red, green, blue.
    for (std::int32_t y = height - 1; y >= 0; --y) {
        const std::uint8_t* pixel = image.pixelAddress(0, y);
        std::uint8_t* out = row;
        for (std::int32_t x = 0; x < width; ++x, pixel += 4, out += channels) {
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
            if (withAlpha) {
                out[3] = pixel[3];
            }
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The whole PNG file in memory, or false with why.
bool Encode(const BmpImage& image, bool withAlpha, Encoding& encoding, WriteFailure& failure) {
    if (!image.hasImage()) {
        failure = {std::make_error_code(std::errc::invalid_argument), "no picture to write", {}};
        return false;
    }
    try {
        encoding.row.resize(static_cast<std::size_t>(image.width()) * ChannelsOf(withAlpha));
        if (EncodeRows(image, withAlpha, encoding)) {
            return true;
        }
    } catch (const std::bad_alloc&) {
        encoding.error = "out of memory";
    }
    failure = {std::make_error_code(std::errc::not_enough_memory),
               "the PNG data could not be made: " + encoding.error,
               {}};
    return false;
}

} // namespace

bool WritePngFile(const BmpImage& image, bool withAlpha, const std::filesystem::path& path,
                  WriteFailure& failure, const WriteOptions& options) {
    Encoding encoding;
    return Encode(image, withAlpha, encoding, failure) &&
           WriteFileAtomically(path, encoding.bytes.data(), encoding.bytes.size(), &failure,
                               options);
}

bool WritePngTo(const BmpImage& image, bool withAlpha, int fd, WriteFailure& failure) {
    Encoding encoding;
    return Encode(image, withAlpha, encoding, failure) &&
           WriteToDescriptor(fd, encoding.bytes.data(), encoding.bytes.size(), &failure);
}

std::string PngDescription(const BmpImage& image, bool withAlpha) {
    char text[64] = {};
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | PNG]", image.width(), image.height(),
                  kBitsPerChannel * ChannelsOf(withAlpha));
    return text;
}
