// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DecodeFixtures.h"

#include "BmpBuilder.h"
#include "ModifiedHuffmanCodes.h"
#include "Os2BitmapHeader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <lcms2.h>
#include <png.h>
#include <stdexcept>

// Turns short descriptions of pictures into the bytes of fax, JPEG and PNG streams, colour
// profiles, OS/2 files and stored pixel rows. Pictures come in as run lengths or as functions of x
// and y, and leave as finished byte vectors. Fax rows go from EncodeFax through EncodeFaxRun to
// put, which opens a zero byte whenever the bit count is a multiple of 8 and fills it from 0x80
// down. OS/2 files are built in two passes, headers and then pixels, with each offset patched in
// once its target's position is known.
void BitWriter::put(std::string_view bits) {
    for (const char bit : bits) {
        if (m_bits % 8 == 0) {
            m_bytes.push_back(0);
        }
        // A character other than '1' leaves the bit at 0 but still counts as written.
        if (bit == '1') {
            m_bytes.back() |= static_cast<std::uint8_t>(0x80 >> (m_bits % 8));
        }
        ++m_bits;
    }
}

// Goes through put so that the bit count stays in step: after 13 bits it adds three zeros, and on
// a byte boundary it adds none.
void BitWriter::fillToByte() {
    while (m_bits % 8 != 0) {
        put("0");
    }
}

// Splits a run into make-up codes and one terminating code. A run of 5200 writes the 2560 code
// twice, leaving 80, then the make-up code for 64 and the terminating code for 16. The run must
// not be negative, since what is left of it indexes a table.
void EncodeFaxRun(BitWriter& out, std::int32_t run, bool white) {
    const FaxColour colour = white ? FaxColour::White : FaxColour::Black;
    // The limit is 2624, not 2560, because one make-up code for 2560 and a terminating code for 63
    // still cover 2623. This relies on the last extended code being the one for 2560.
    while (run >= 2560 + 64) {
        out.put(ExtendedMakeUpCodes().back().bits);
        run -= 2560;
    }
    if (run >= 64) {
        const std::int32_t makeUp = run / 64 * 64;
        const std::span<const FaxCode> codes =
            makeUp <= 1728 ? MakeUpCodes(colour) : ExtendedMakeUpCodes();
        for (const FaxCode& code : codes) {
            if (code.run == makeUp) {
                out.put(code.bits);
            }
        }
        run -= makeUp;
    }
    // Written even when nothing is left, so a run of exactly 64 is its make-up code followed by
    // the terminating code for 0. By now run lies between 0 and 63.
    out.put(TerminatingCodes(colour)[static_cast<std::size_t>(run)].bits);
}

// Colour follows from a run's index and starts again at white in each row. Rows are not aligned to
// bytes, so without ends of line the next row's first code follows directly on the last one's
// bits.
Bytes EncodeFax(const std::vector<std::vector<std::int32_t>>& rows, FaxOptions options) {
    BitWriter out;
    const auto endOfLine = [&] {
        if (options.fill) {
            // The zeros go before the code, so it is the code's last bit that closes a byte. With
            // a 12-bit code after 9 bits, three zeros make 9 + 3 + 12 = 24.
            while ((out.bitCount() + kFaxEndOfLine.size()) % 8 != 0) {
                out.put("0");
            }
        }
        out.put(kFaxEndOfLine);
    };
    for (const auto& runs : rows) {
        if (options.endOfLineBeforeEachRow) {
            endOfLine();
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EncodeFaxRun(out, runs[i], i % 2 == 0);
        }
    }
    if (options.returnToControl) {
        for (int i = 0; i < 6; ++i) {
            endOfLine();
        }
    }
    return out.bytes();
}

// Runs {3, 5, 8} with whiteIndex 1 give 0xE0 0xFF, and with whiteIndex 0 they give 0x1F 0x00. The
// row is padded to a whole byte only, not to 32 bits, and the padding bits are 0 for either index.
Bytes PackRuns(const std::vector<std::int32_t>& runs, int whiteIndex) {
    std::int32_t width = 0;
    for (const std::int32_t run : runs) {
        width += run;
    }
    Bytes row(static_cast<std::size_t>((width + 7) / 8), 0);
    std::int32_t x = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const bool set = (i % 2 == 0) == (whiteIndex == 1);
        for (std::int32_t k = 0; k < runs[i]; ++k, ++x) {
            if (set) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return row;
}

namespace {

// The manager must stay the first member, because JpegFail casts libjpeg's pointer to it back to
// the whole struct.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires error_exit not to return, and its default one ends the process. The jump lands
// in MakeJpeg's setjmp, which turns the failure into an exception.
[[noreturn]] void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

std::uint8_t ByteOf(std::uint32_t colour, int shift) {
    return static_cast<std::uint8_t>(colour >> shift);
}

} // namespace

Bytes MakeJpeg(std::int32_t width, std::int32_t height, const ColourAt& colour, JpegKind kind) {
    const bool grey = kind == JpegKind::Grey;
    const int components = grey ? 1 : 3;
    Bytes samples;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            if (grey) {
                // Grey takes the green channel alone, so red and blue do not affect the result.
                samples.push_back(ByteOf(c, 8));
            } else {
                samples.insert(samples.end(), {ByteOf(c, 16), ByteOf(c, 8), ByteOf(c, 0)});
            }
        }
    }
    jpeg_compress_struct info{};
    JpegErrors errors;
    // Set before jpeg_create_compress, which can itself report an error through it.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error("libjpeg could not encode the fixture");
    }
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates the output with malloc and leaves it to the caller,
    // hence the std::free after the copy.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space, so that must be set first. It also resets quality and sampling, so the
    // changes to those have to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1; // no subsampling: colours stay close to the input
        info.comp_info[i].v_samp_factor = 1;
    }
    if (kind == JpegKind::Progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which also picks the row: a colour picture 16
    // wide moves on 48 bytes each time.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = samples.data() + static_cast<std::size_t>(info.next_scanline) *
                                            static_cast<std::size_t>(width * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied only after jpeg_finish_compress, which writes out the remaining data and sets the
    // final size.
    Bytes jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

namespace {

// libpng hands over its output in pieces, so each call appends to the vector registered with
// png_set_write_fn.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Deliberately empty rather than null: with a null callback libpng falls back to its stdio flush,
// which takes the output pointer for a FILE.
void FlushPng(png_structp) {}

} // namespace

Bytes MakePng(std::int32_t width, std::int32_t height, const ColourAt& colour, PngKind kind) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not encode the fixture");
    }
    png_set_write_fn(png, &out, AppendPng, FlushPng);
    const auto w = static_cast<png_uint_32>(width);
    const auto h = static_cast<png_uint_32>(height);
    int type = PNG_COLOR_TYPE_RGB_ALPHA;
    int depth = 8;
    if (kind == PngKind::Rgb16) {
        type = PNG_COLOR_TYPE_RGB;
        depth = 16;
    } else if (kind == PngKind::Palette) {
        type = PNG_COLOR_TYPE_PALETTE;
    } else if (kind == PngKind::GreyAlpha) {
        type = PNG_COLOR_TYPE_GRAY_ALPHA;
    } else if (kind == PngKind::Interlaced) {
        type = PNG_COLOR_TYPE_RGB;
    }
    // Interlaced rows are also handed over whole, since png_write_png splits them into the Adam7
    // passes itself.
    png_set_IHDR(png, info, w, h, depth, type,
                 kind == PngKind::Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A palette picture takes its entries from the colours in the order met, alpha in tRNS.
    std::vector<std::uint32_t> entries;
    std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(height));
    for (std::int32_t y = 0; y < height; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            const std::uint8_t r = ByteOf(c, 16), g = ByteOf(c, 8), b = ByteOf(c, 0),
                               a = ByteOf(c, 24);
            switch (kind) {
            case PngKind::Rgba:
                row.insert(row.end(), {r, g, b, a});
                break;
            case PngKind::Rgb16: // each 8-bit value v as the 16-bit v * 257, which rounds back
                row.insert(row.end(), {r, r, g, g, b, b});
                break;
            case PngKind::Palette: {
                std::size_t i = 0;
                // Colours A, B, A give the indices 0, 1, 0. The comparison includes alpha, so one
                // colour at two opacities takes two entries. An index is stored in one byte, so a
                // picture may have at most 256 different values.
                while (i < entries.size() && entries[i] != c) {
                    ++i;
                }
                if (i == entries.size()) {
                    entries.push_back(c);
                }
                row.push_back(static_cast<std::uint8_t>(i));
                break;
            }
            case PngKind::GreyAlpha:
                row.insert(row.end(), {g, a});
                break;
            case PngKind::Interlaced:
                row.insert(row.end(), {r, g, b});
                break;
            }
        }
    }
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (kind == PngKind::Palette) {
        // Both lists are filled in the order of entries, so one index finds a colour and its
        // alpha.
        for (const std::uint32_t c : entries) {
            palette.push_back({ByteOf(c, 16), ByteOf(c, 8), ByteOf(c, 0)});
            alphas.push_back(ByteOf(c, 24));
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    // libpng keeps these pointers without copying the rows, so rows and pointers must stay
    // unchanged until png_write_png returns.
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The bit count is 0 because the embedded stream carries its own depth. The width and height go
// into the header as given and are not compared with the stream's.
Bytes EmbedInV5File(std::int32_t width, std::int32_t height, std::uint32_t compression,
                    const Bytes& stream) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 0;
    layout.compression = compression;
    layout.infoSize = 124;
    layout.pixels = stream;
    return BuildBmp(layout);
}

namespace {

// The first call, without a buffer, only asks for the size. The profile is closed here, so the
// caller must not use or close it afterwards.
Bytes SaveProfile(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    Bytes bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// sRGB's transfer function, as Little CMS's own sRGB profile has it.
cmsToneCurve* SrgbCurve() {
    // In the order gamma, a, b, c, d: (a * x + b) ^ gamma from d up, c * x below it. The two
    // pieces meet at 0.04045, where both give about 0.0031.
    const cmsFloat64Number parameters[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

} // namespace

Bytes SrgbProfile() {
    return SaveProfile(cmsCreate_sRGBProfile());
}

// A full red value in this profile means sRGB's green, so converting to sRGB exchanges the two
// channels. The curve can be freed before saving because the profile holds its own copy.
Bytes RedGreenSwappedProfile() {
    const cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    // sRGB's primaries with red and green swapped.
    const cmsCIExyYTRIPLE primaries = {
        {0.3000, 0.6000, 1.0}, {0.6400, 0.3300, 1.0}, {0.1500, 0.0600, 1.0}};
    cmsToneCurve* curve = SrgbCurve();
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    return SaveProfile(profile);
}

Bytes GreyProfile() {
    cmsToneCurve* curve = SrgbCurve();
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    return SaveProfile(profile);
}

namespace {

// Overwrites bytes in place, low byte first, so the vector must already reach at + 1. Bits above
// the low 16 are dropped.
void Put16(Bytes& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Bytes& out, std::size_t at, std::uint32_t value) {
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}

// A bitmap's file header, bitmap header and colour table, its pixel offset left for later.
void AppendHeaders(Bytes& out, const Os2Bitmap& bitmap) {
    const std::size_t at = out.size();
    // Zero-filled, so the fields not written below, the pixel offset at 10 among them, read as 0.
    out.resize(at + 14 + bitmap.infoSize, 0);
    Put16(out, at, bitmap.signature);
    // This field holds the size of the two headers, not of the file: 26 for a 12-byte bitmap
    // header, 78 for a 64-byte one.
    Put32(out, at + 2, 14 + bitmap.infoSize);
    const std::size_t info = at + 14;
    Put32(out, info, bitmap.infoSize);
    // The 12-byte header has 16-bit dimensions, no colour count and three-byte colour entries. The
    // longer one has 32-bit dimensions, a count and four-byte entries.
    if (bitmap.infoSize == 12) {
        Put16(out, info + 4, static_cast<std::uint32_t>(bitmap.width));
        Put16(out, info + 6, static_cast<std::uint32_t>(bitmap.height));
        Put16(out, info + 8, 1);
        Put16(out, info + 10, bitmap.bitCount);
    } else {
        Put32(out, info + 4, static_cast<std::uint32_t>(bitmap.width));
        Put32(out, info + 8, static_cast<std::uint32_t>(bitmap.height));
        Put16(out, info + 12, 1);
        Put16(out, info + 14, bitmap.bitCount);
        Put32(out, info + 20, static_cast<std::uint32_t>(bitmap.pixels.size()));
        Put32(out, info + 32, static_cast<std::uint32_t>(bitmap.palette.size()));
    }
    for (const std::uint32_t c : bitmap.palette) {
        out.insert(out.end(), {ByteOf(c, 0), ByteOf(c, 8), ByteOf(c, 16)});
        if (bitmap.infoSize != 12) {
            out.push_back(0);
        }
    }
}

// The pointers in order refer to the caller's bitmaps, which outlive the call. With array set, no
// entry may be empty, because its first bitmap supplies a header size.
Os2File Build(const std::vector<std::vector<Os2Bitmap>>& entries, bool array) {
    Os2File file;
    std::vector<const Os2Bitmap*> order;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (array) {
            const std::size_t at = file.bytes.size();
            file.entryOffsets.push_back(at);
            file.bytes.resize(at + 14, 0);
            Put16(file.bytes, at, kSignatureArray);
            Put32(file.bytes, at + 2, 14 + 14 + entries[e].front().infoSize);
            Put16(file.bytes, at + 10, 1024);
            Put16(file.bytes, at + 12, 768);
        }
        for (const Os2Bitmap& bitmap : entries[e]) {
            file.bitmapOffsets.push_back(file.bytes.size());
            AppendHeaders(file.bytes, bitmap);
            order.push_back(&bitmap);
        }
        // The next entry's position is known only once this entry's headers are in place. The last
        // entry keeps 0, which ends the chain.
        if (array && e + 1 < entries.size()) {
            Put32(file.bytes, file.entryOffsets.back() + 6,
                  static_cast<std::uint32_t>(file.bytes.size()));
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto offset = static_cast<std::uint32_t>(file.bytes.size());
        file.pixelOffsets.push_back(offset);
        // Offsets count from the start of the file. A lone bitmap with a 12-byte header and two
        // colours has its pixels at 14 + 12 + 6 = 32, and an array header moves them to 46.
        Put32(file.bytes, file.bitmapOffsets[i] + 10, offset);
        file.bytes.insert(file.bytes.end(), order[i]->pixels.begin(), order[i]->pixels.end());
    }
    return file;
}

} // namespace

Os2File BuildBitmapArray(const std::vector<std::vector<Os2Bitmap>>& entries) {
    return Build(entries, true);
}

// All bitmaps form one entry without an array header, so entryOffsets stays empty.
Os2File BuildOs2File(const std::vector<Os2Bitmap>& bitmaps) {
    return Build({bitmaps}, false);
}

Bytes IconMaskBits(std::int32_t width, std::int32_t height,
                   const std::function<bool(std::int32_t, std::int32_t)>& xorBit,
                   const std::function<bool(std::int32_t, std::int32_t)>& andBit) {
    // A row of 8 pixels takes 4 bytes, so an 8 x 6 icon's two halves make 2 * 6 * 4 = 48 bytes.
    const std::size_t stride = static_cast<std::size_t>((width + 31) / 32 * 4);
    Bytes bits;
    for (const auto* half : {&xorBit, &andBit}) {
        for (std::int32_t y = height - 1; y >= 0; --y) {
            Bytes row(stride, 0);
            for (std::int32_t x = 0; x < width; ++x) {
                if ((*half)(x, y)) {
                    row[static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
                }
            }
            bits.insert(bits.end(), row.begin(), row.end());
        }
    }
    return bits;
}

Bytes Rows24BottomUp(std::int32_t width, std::int32_t height, const ColourAt& colour) {
    Bytes rows;
    for (std::int32_t y = height - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            rows.insert(rows.end(), {ByteOf(c, 0), ByteOf(c, 8), ByteOf(c, 16)});
        }
        // Rounding the total pads just this row, because every earlier row already ended on a
        // multiple of 4: 5 pixels are 15 bytes and become 16.
        rows.resize((rows.size() + 3) / 4 * 4, 0);
    }
    return rows;
}
