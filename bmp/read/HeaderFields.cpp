// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "HeaderFields.h"

#include "LittleEndian.h"

#include <optional>

namespace {

const char* CompressionName(const FileLayout& layout) {
    if (layout.isHuffman1D()) {
        return "BI_HUFFMAN1D";
    }
    if (layout.isRle24()) {
        return "BI_RLE24";
    }
    switch (layout.infoHeader.compression) {
    case kCompressionRgb:
        return "BI_RGB";
    case kCompressionRle8:
        return "BI_RLE8";
    case kCompressionRle4:
        return "BI_RLE4";
    case kCompressionBitFields:
        return "BI_BITFIELDS";
    case kCompressionJpeg:
        return "BI_JPEG";
    case kCompressionPng:
        return "BI_PNG";
    case kCompressionAlphaBitFields:
        return "BI_ALPHABITFIELDS";
    default:
        return "unknown";
    }
}

const char* ProfileName(FileLayout::Profile profile) {
    switch (profile) {
    case FileLayout::Profile::Embedded:
        return "embedded";
    case FileLayout::Profile::Linked:
        return "linked";
    default:
        return "none";
    }
}

// What became of the profile: applied unless malformed; a linked one never opened.
std::string ProfileNote(const FileLayout& layout, const std::string& profileProblem) {
    if (!profileProblem.empty()) {
        return "malformed, not applied: " + profileProblem;
    }
    return layout.profile == FileLayout::Profile::Linked ? "ignored" : "";
}

// The entries of an OS/2 bitmap array as a JSON list.
std::string ArrayEntries(const FileLayout& layout) {
    std::string list;
    for (const FileLayout::ArrayEntry& entry : layout.arrayEntries) {
        list += (list.empty() ? "{" : ", {") + std::string("\"width\": ") +
                std::to_string(entry.width) + ", \"height\": " + std::to_string(entry.height) +
                ", \"bits_per_pixel\": " + std::to_string(entry.bitCount) + "}";
    }
    return "[" + list + "]";
}

// The header's form, by its size as the readers of the format tell them apart.
const char* HeaderKind(std::uint32_t size) {
    switch (size) {
    case kCoreHeaderSize:
        return "OS/2 1.x";
    case kInfoHeaderSize:
        return "INFO";
    case 52:
        return "V2";
    case kAlphaMaskHeaderSize:
        return "V3";
    case 108:
        return "V4";
    case kV5HeaderSize:
        return "V5";
    default:
        // OS/2 2.x headers are 16 to 64 bytes long; a longer one of no known size says no more.
        return size < kInfoHeaderSize || size == 64 ? "OS/2 2.x" : "longer";
    }
}

// Offsets inside a V4 or V5 header.
constexpr std::size_t kColourSpaceOffset = 56;
constexpr std::size_t kIntentOffset = 108;
constexpr std::size_t kProfileDataOffset = 112;
constexpr std::size_t kProfileSizeOffset = 116;

// The colour space's tag as its four characters ("sRGB", "MBED"), 0 as "calibrated"; any
// character that is not printable as its code.
std::string ColourSpaceText(std::uint32_t tag) {
    if (tag == 0) {
        return "calibrated";
    }
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<char>((tag >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E) {
            return std::to_string(tag);
        }
        text += c;
    }
    return text;
}

} // namespace

std::vector<HeaderField> InfoFields(const FileLayout& layout, const std::string& profileProblem) {
    const auto number = [](auto value) { return std::to_string(value); };
    const auto boolean = [](bool value) { return std::string(value ? "true" : "false"); };
    // Colours as the header states them; 0 there means all that the bits can tell apart, which
    // for 64 bits a pixel are the 16-bit red, green and blue (2^64 would not be a JSON number).
    const BmpInfoHeader& header = layout.infoHeader;
    const int colourBits = header.bitCount >= 64 ? 48 : header.bitCount;
    const std::uint64_t colours = header.coloursUsed != 0 ? std::uint64_t{header.coloursUsed}
                                                          : std::uint64_t{1} << colourBits;
    std::vector<HeaderField> fields{
        {"width", number(layout.width())},
        {"height", number(layout.height())},
        {"bits_per_pixel", number(header.bitCount)},
        {"compression", number(header.compression)},
        {"compression_name", CompressionName(layout), FieldKind::Text},
        {"top_down", boolean(layout.topDown), FieldKind::Boolean},
        {"indexed", boolean(layout.indexed), FieldKind::Boolean},
        {"colours", number(colours)},
        {"header_size", number(header.headerSize)},
        {"alpha_mask", number(layout.statedAlphaMask), FieldKind::Mask},
        {"file_size", number(layout.fileSize)},
        {"profile", ProfileName(layout.profile), FieldKind::Text},
        {"profile_note", ProfileNote(layout, profileProblem), FieldKind::Text},
    };
    if (layout.isBitmapArray()) {
        fields.push_back({"array_entries", ArrayEntries(layout), FieldKind::Json});
    }
    return fields;
}

std::vector<HeaderField> MoreHeaderFields(const FileLayout& layout, const std::uint8_t* bytes,
                                          std::size_t held) {
    const BmpInfoHeader& header = layout.infoHeader;
    const auto number = [](auto value) { return std::to_string(value); };
    std::vector<HeaderField> fields{
        {"header_kind", HeaderKind(header.headerSize), FieldKind::Text}};
    // Bit fields, and the 5-5-5 ones that 16 bits without them stand for.
    const bool bitFields = header.compression == kCompressionBitFields ||
                           header.compression == kCompressionAlphaBitFields ||
                           (header.bitCount == 16 && header.compression == kCompressionRgb);
    if (bitFields && !layout.indexed) {
        fields.push_back({"red_mask", number(layout.masks[0]), FieldKind::Mask});
        fields.push_back({"green_mask", number(layout.masks[1]), FieldKind::Mask});
        fields.push_back({"blue_mask", number(layout.masks[2]), FieldKind::Mask});
    }
    if (header.headerSize != kCoreHeaderSize) {
        fields.push_back({"x_pixels_per_metre", number(header.xPixelsPerMetre)});
        fields.push_back({"y_pixels_per_metre", number(header.yPixelsPerMetre)});
        fields.push_back({"colours_used", number(header.coloursUsed)});
        fields.push_back({"colours_important", number(header.coloursImportant)});
    }
    // A field of the info header, where both the header and the bytes held reach past it.
    const auto field = [&](std::size_t offset) -> std::optional<std::uint32_t> {
        const std::size_t at = kFileHeaderSize + offset;
        if (offset + 4 > header.headerSize || at + 4 > held) {
            return std::nullopt;
        }
        return LoadU32(bytes + at);
    };
    // Only V4 and V5 headers have a colour space; OS/2 2.x ones hold other fields there.
    if (header.headerSize != 108 && header.headerSize != kV5HeaderSize) {
        return fields;
    }
    if (const auto space = field(kColourSpaceOffset)) {
        fields.push_back({"colour_space", ColourSpaceText(*space), FieldKind::Text});
    }
    for (const auto& [key, offset] :
         {std::pair{"intent", kIntentOffset}, std::pair{"profile_data", kProfileDataOffset},
          std::pair{"profile_size", kProfileSizeOffset}}) {
        if (const auto value = field(offset)) {
            fields.push_back({key, number(*value)});
        }
    }
    return fields;
}
