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
    case BI_RGB:
        return "BI_RGB";
    case BI_RLE8:
        return "BI_RLE8";
    case BI_RLE4:
        return "BI_RLE4";
    case BI_BITFIELDS:
        return "BI_BITFIELDS";
    case BI_ALPHABITFIELDS:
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

std::string InfoJsonLine(const std::string& given, const CBmpFile& reader) {
    const std::string name = "{\"name\": " + JsonString(given);
    if (!reader.IsLoaded()) {
        return name + ", \"refused\": " + JsonString(reader.GetRefusal()) + "}";
    }
    const auto number = [](auto value) { return std::to_string(value); };
    const auto boolean = [](bool value) { return value ? "true" : "false"; };
    // Colours as the header states them; 0 there means all that the bits can tell apart.
    const std::uint64_t colours = reader.GetColoursUsed() != 0
                                      ? std::uint64_t{reader.GetColoursUsed()}
                                      : std::uint64_t{1} << reader.GetBitCount();
    return name + ", \"width\": " + number(reader.GetWidth()) +
           ", \"height\": " + number(reader.GetHeight()) +
           ", \"bits_per_pixel\": " + number(reader.GetBitCount()) +
           ", \"compression\": " + number(reader.GetCompression()) +
           ", \"compression_name\": " + JsonString(CompressionName(reader.GetCompression())) +
           ", \"top_down\": " + boolean(reader.IsTopDown()) +
           ", \"indexed\": " + boolean(reader.IsIndexed()) + ", \"colours\": " + number(colours) +
           ", \"header_size\": " + number(reader.GetHeaderSize()) +
           ", \"alpha_mask\": " + number(reader.GetAlphaMask()) +
           ", \"file_size\": " + number(reader.GetFileSize()) + "}";
}
