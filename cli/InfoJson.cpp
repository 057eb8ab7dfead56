// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "InfoJson.h"

#include "BmpFile.h"
#include "Utf8Sequence.h"

#include <cstdio>

namespace {

std::string Hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", value);
    return text;
}

const char* CompressionName(std::uint32_t compression) {
    switch (compression) {
    case kCompressionRgb:
        return "BI_RGB";
    case kCompressionRle8:
        return "BI_RLE8";
    case kCompressionRle4:
        return "BI_RLE4";
    case kCompressionBitFields:
        return "BI_BITFIELDS";
    case kCompressionAlphaBitFields:
        return "BI_ALPHABITFIELDS";
    default:
        return "unknown";
    }
}

} // namespace

std::string JsonString(std::string_view bytes) {
    std::string out = "\"";
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) {
            out += Hex4(0xDC00u + lead);
            bytes.remove_prefix(1);
            continue;
        }
        if (lead == '"' || lead == '\\') {
            out += '\\';
            out += static_cast<char>(lead);
        } else if (lead < 0x20) {
            out += Hex4(lead);
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out + "\"";
}

std::string InfoJsonLine(const std::string& given, const BmpFile& reader) {
    const std::string name = "{\"name\": " + JsonString(given);
    if (!reader.isLoaded()) {
        return name + ", \"refused\": " + JsonString(reader.refusal()) + "}";
    }
    const auto number = [](auto value) { return std::to_string(value); };
    const auto boolean = [](bool value) { return value ? "true" : "false"; };
    // Colours as the header states them; 0 there means all that the bits can tell apart.
    const FileLayout& layout = reader.layout();
    const BmpInfoHeader& header = layout.infoHeader;
    const std::uint64_t colours = header.coloursUsed != 0 ? std::uint64_t{header.coloursUsed}
                                                          : std::uint64_t{1} << header.bitCount;
    return name + ", \"width\": " + number(reader.width()) +
           ", \"height\": " + number(reader.height()) +
           ", \"bits_per_pixel\": " + number(header.bitCount) +
           ", \"compression\": " + number(header.compression) +
           ", \"compression_name\": " + JsonString(CompressionName(header.compression)) +
           ", \"top_down\": " + boolean(reader.isTopDown()) +
           ", \"indexed\": " + boolean(layout.indexed) + ", \"colours\": " + number(colours) +
           ", \"header_size\": " + number(header.headerSize) +
           ", \"alpha_mask\": " + number(layout.statedAlphaMask) +
           ", \"file_size\": " + number(layout.fileSize) + "}";
}
