// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EmbeddedPngDecoder.h"

#include "RefusalText.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace {

// What the library's callbacks reach: the stream, and why it failed. Plain data only: a longjmp
// skips every frame up to the setjmp.
struct PngJob {
    // Set by position when DecodeEmbeddedPng builds the job, so bytes and size must stay the first
    // two members, in this order.
    const std::uint8_t* bytes;
    std::size_t size;
    // Never more than size, so that size - next in ReadBytes cannot wrap.
    std::size_t next = 0;
    bool ranPast = false;
    char message[200] = {};
};

// Stands in for the library's file reading: hands out the next count bytes of the stream, or ends
// the decoding through Error.
void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    PngJob& job = *static_cast<PngJob*>(png_get_io_ptr(png));
    if (count > job.size - job.next) {
        // Set before png_error, which does not return; DecodeEmbeddedPng looks at it before the
        // message.
        job.ranPast = true;
        png_error(png, "ran past the stream");
    }
    std::memcpy(out, job.bytes + job.next, count);
    job.next += count;
}

// libpng does not allow its error handler to return, so this jumps back to the setjmp in Decode.
// The message is copied into the job first, cut to 199 characters, because the jump abandons the
// frames that raised it.
[[noreturn]] void Error(png_structp png, png_const_charp message) {
    PngJob& job = *static_cast<PngJob*>(png_get_error_ptr(png));
    std::snprintf(job.message, sizeof job.message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (an ancillary chunk broken, say) leave the picture readable.
void Warning(png_structp, png_const_charp) {}

enum class Outcome { Decoded, Failed, OtherSize };

struct PngSize {
    png_uint_32 width = 0, height = 0;
};

// Keeps only plain data in its frame, for the longjmp back into it.
Outcome Decode(png_structp png, png_infop info, const DecodedRows& target, PngSize& size) {
    // 0 on the first call; an error in any png_ call below comes back here with 1.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return Outcome::Failed;
    }
    png_read_info(png, info);
    size = {png_get_image_width(png, info), png_get_image_height(png, info)};
    // Must come before any row is read, as the rows of target have room for its own width only.
    if (size.width != static_cast<png_uint_32>(target.width) ||
        size.height != static_cast<png_uint_32>(target.height)) {
        return Outcome::OtherSize;
    }
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Adds an opaque fourth byte only where the picture has no alpha after the expansion.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // 1 for a plain picture, 7 for an interlaced one.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The conversions above must give exactly the 4 bytes a pixel that target.row holds; a longer
    // row would be written past its end.
    if (png_get_rowbytes(png, info) != 4 * static_cast<png_size_t>(target.width)) {
        png_error(png, "unexpected row size after the conversion to 32 bits");
    }
    // Each pass goes over every row and adds its pixels to those of the passes before, so the rows
    // must keep their contents between passes.
    for (int pass = 0; pass < passes; ++pass) {
        for (std::int32_t y = 0; y < target.height; ++y) {
            png_read_row(png, target.row(y).data(), nullptr);
        }
    }
    return Outcome::Decoded;
}

} // namespace

std::string DecodeEmbeddedPng(std::span<const std::uint8_t> stream, const DecodedRows& target) {
    if (!target.isValid()) {
        return RefusalText("no room for %d x %d pixels in %zu bytes", target.width, target.height,
                           target.bytes.size());
    }
    PngJob job{stream.data(), stream.size()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, Error, Warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Null when either structure could not be made; destroying accepts a null png.
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "not enough memory to decode the PNG stream";
    }
    png_set_read_fn(png, &job, ReadBytes);
    // The size is checked against the header's before any row is allocated.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    PngSize size;
    const Outcome outcome = Decode(png, info, target, size);
    // Reached whatever the outcome, since an error's jump ends inside Decode and not here.
    png_destroy_read_struct(&png, &info, nullptr);
    switch (outcome) {
    case Outcome::Decoded:
        return {};
    case Outcome::OtherSize:
        return RefusalText("the PNG stream is %u x %u pixels, the header says %d x %d",
                           static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                           target.width, target.height);
    case Outcome::Failed:
        break;
    }
    if (job.ranPast) {
        return RefusalText("the PNG stream runs past its %zu bytes", stream.size());
    }
    return std::string("the PNG stream is broken: ") + job.message;
}
