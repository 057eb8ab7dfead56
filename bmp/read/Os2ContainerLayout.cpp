// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Os2ContainerLayout.h"

#include "BitmapArray.h"
#include "LoadLittleEndian.h"
#include "Os2Icon.h"
#include "RefusalText.h"

#include <cstring>
#include <new>

namespace {

// The layout of the bitmap at offset, read from a copy of it as a file of its own.
bool ReadShownBitmap(std::span<const std::uint8_t> file, std::uint64_t offset, FileLayout& layout,
                     std::string& refusal) {
    // The copy lives only for this call, so offsets in the layout, such as the pixel offset, count
    // from the bitmap's own file header and not from the container's start.
    const ImageBlock copy = CopyBitmapAsFile(file, offset);
    if (!copy) {
        refusal = RefusalText("the bitmap at %llu cannot be read: its pixels lie before it, or "
                              "there is not enough memory for it",
                              static_cast<unsigned long long>(offset));
        return false;
    }
    std::string why;
    // The copy's size serves as both the bytes held and the file size. MissingRows keeps its
    // default, Refused, so a bitmap cut short is turned down here.
    if (!ReadFileLayout(copy.data(), copy.size(), copy.size(), layout, why)) {
        refusal =
            RefusalText("the bitmap at %llu: ", static_cast<unsigned long long>(offset)) + why;
        return false;
    }
    return true;
}

// The layout of what the icon whose first header is at offset shows.
bool ReadIconLayout(std::span<const std::uint8_t> file, std::uint64_t offset, FileLayout& layout,
                    std::string& refusal) {
    const std::optional<Os2Icon> icon = Os2Icon::read(file, offset, refusal);
    if (!icon) {
        return false;
    }
    if (icon->colour) {
        return ReadShownBitmap(file, icon->colour->offset, layout, refusal);
    }
    // A black-and-white icon shows its mask's XOR half in the mask's two colours.
    if (!ReadShownBitmap(file, offset, layout, refusal)) {
        return false;
    }
    // The layout just read has the height of the whole mask, so the icon's height replaces it; the
    // other fields, such as the stride, stay as read.
    layout.infoHeader.height = static_cast<std::int32_t>(icon->height);
    return true;
}

} // namespace

ImageBlock CopyBitmapAsFile(std::span<const std::uint8_t> file, std::uint64_t offset) {
    // Offset 10 of a file header holds the pixel offset, which a container counts from its own
    // start. One smaller than the bitmap's offset would wrap round in the subtraction below.
    const auto pixelOffset = LoadU32At(file, offset + 10);
    if (!pixelOffset || *pixelOffset < offset) {
        return {};
    }
    // The copy runs to the container's end, not the bitmap's, so whatever follows the bitmap comes
    // along.
    const auto size = static_cast<std::size_t>(file.size() - offset);
    ImageBlock copy = ImageBlock::allocate(size);
    if (!copy) {
        return {};
    }
    std::memcpy(copy.data(), file.data() + offset, size);
    copy.data()[0] = 'B';
    copy.data()[1] = 'M';
    // With the bitmap at 100 and its pixels at 400, the copy states 300, written low byte first as
    // 2C 01 00 00. The cast loses nothing, since the difference is no larger than the 32-bit
    // field.
    const auto rebased = static_cast<std::uint32_t>(*pixelOffset - offset);
    for (int i = 0; i < 4; ++i) {
        copy.data()[10 + i] = static_cast<std::uint8_t>(rebased >> (8 * i));
    }
    return copy;
}

namespace {

// Expects one of the five container signatures: the last, "CP", is what the default stands for.
const char* ContainerName(std::uint16_t signature) {
    switch (signature) {
    case kSignatureArray:
        return "the OS/2 bitmap array";
    case kSignatureIcon:
        return "the OS/2 icon";
    case kSignatureColourIcon:
        return "the OS/2 colour icon";
    case kSignaturePointer:
        return "the OS/2 pointer";
    default:
        return "the OS/2 colour pointer";
    }
}

bool ReadContainer(std::span<const std::uint8_t> file, FileLayout& layout, std::string& refusal);

} // namespace

bool ReadOs2ContainerLayout(std::span<const std::uint8_t> file, FileLayout& layout,
                            std::string& refusal) {
    if (ReadContainer(file, layout, refusal)) {
        return true;
    }
    // ReadContainer has left the bare reason in refusal; the container's name goes in front, as in
    // "the OS/2 icon cannot be read: the bitmap at 0: ...".
    refusal =
        ContainerName(LoadU16At(file, 0).value_or(0)) + std::string(" cannot be read: ") + refusal;
    return false;
}

namespace {

// Works on local variables and moves them into layout at the end, so a refusal leaves the caller's
// layout as it was.
bool ReadContainer(std::span<const std::uint8_t> file, FileLayout& layout, std::string& refusal) {
    const std::uint16_t signature = LoadU16At(file, 0).value_or(0);
    FileLayout shown;
    std::uint64_t shownOffset = 0;
    std::vector<FileLayout::ArrayEntry> entries;
    if (signature == kSignatureArray) {
        const BitmapArray array = WalkBitmapArray(file);
        if (!array.refusal.empty()) {
            refusal = array.refusal;
            return false;
        }
        try {
            for (const BitmapArrayEntry& entry : array.entries) {
                entries.push_back({entry.width(), entry.height(), entry.bitCount()});
            }
        } catch (const std::bad_alloc&) {
            refusal = "not enough memory for the bitmap array's entries";
            return false;
        }
        // Indexing here relies on a walk without a refusal giving at least one entry.
        const BitmapArrayEntry& best = array.entries[array.best()];
        shownOffset = best.bitmap.offset;
        const bool read = best.icon ? ReadIconLayout(file, shownOffset, shown, refusal)
                                    : ReadShownBitmap(file, shownOffset, shown, refusal);
        if (!read) {
            return false;
        }
    } else if (IsIconSignature(signature)) {
        // A lone icon's first header opens the file, so shownOffset keeps its 0.
        if (!ReadIconLayout(file, 0, shown, refusal)) {
            return false;
        }
    } else {
        refusal = "not a BMP file";
        return false;
    }
    // This assignment replaces every field, so the container's own must be set after it: fileSize,
    // until then the copy's size, becomes the whole file's, and a non-zero container makes
    // isDecodedWhole() true.
    layout = std::move(shown);
    layout.fileSize = file.size();
    layout.container = signature;
    layout.shownOffset = shownOffset;
    layout.arrayEntries = std::move(entries);
    return true;
}

} // namespace
