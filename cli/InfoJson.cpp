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
std::string ProfileNote(const BmpFile& reader) {
    if (!reader.profileProblem().empty()) {
        return "malformed, not applied: " + reader.profileProblem();
    }
    return reader.layout().profile == FileLayout::Profile::Linked ? "ignored" : "";
}

// ", \"array_entries\": [...]" for an OS/2 bitmap array, else nothing.
std::string ArrayEntries(const FileLayout& layout) {
    if (!layout.isBitmapArray()) {
        return {};
    }
    std::string list;
    for (const FileLayout::ArrayEntry& entry : layout.arrayEntries) {
        list += (list.empty() ? "{" : ", {") + std::string("\"width\": ") +
                std::to_string(entry.width) + ", \"height\": " + std::to_string(entry.height) +
                ", \"bits_per_pixel\": " + std::to_string(entry.bitCount) + "}";
    }
    return ", \"array_entries\": [" + list + "]";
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
           ", \"compression_name\": " + JsonString(CompressionName(layout)) +
           ", \"top_down\": " + boolean(reader.isTopDown()) +
           ", \"indexed\": " + boolean(layout.indexed) + ", \"colours\": " + number(colours) +
           ", \"header_size\": " + number(header.headerSize) +
           ", \"alpha_mask\": " + number(layout.statedAlphaMask) +
           ", \"file_size\": " + number(layout.fileSize) +
           ", \"profile\": " + JsonString(ProfileName(layout.profile)) +
           ", \"profile_note\": " + JsonString(ProfileNote(reader)) + ArrayEntries(layout) + "}";
}
