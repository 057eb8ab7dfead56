// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BitmapArray.h"

#include "LoadLittleEndian.h"
#include "RefusalText.h"

#include <new>

namespace {

// Follows the chain of entries in an OS/2 bitmap array and picks the one to show.
// WalkBitmapArray() reads an entry's 14-byte header, then the bitmap or icon headers right behind
// it, and goes on to the next offset until that is 0. At the first problem it returns with refusal
// set; the entries read before stay in the list, except when memory runs out. best() then compares
// entries through width(), height() and bitCount(), which prefer the icon's values to the
// bitmap's.
constexpr std::uint64_t kArrayHeaderSize = 14;

} // namespace

std::int64_t BitmapArrayEntry::width() const {
    return icon ? icon->width : bitmap.width;
}

std::int64_t BitmapArrayEntry::height() const {
    if (icon) {
        return icon->height;
    }
    // The sign is dropped, since a negative height would make the area in best() negative and let
    // smaller pictures win.
    return bitmap.height < 0 ? -bitmap.height : bitmap.height;
}

std::uint16_t BitmapArrayEntry::bitCount() const {
    if (icon) {
        return icon->colour ? icon->colour->bitCount : std::uint16_t{1};
    }
    return bitmap.bitCount;
}

std::size_t BitmapArray::best() const {
    // An empty list also gives 0, which is then no valid index, so callers check for entries
    // first.
    std::size_t best = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const BitmapArrayEntry& e = entries[i];
        const BitmapArrayEntry& b = entries[best];
        const std::int64_t area = e.width() * e.height();
        const std::int64_t bestArea = b.width() * b.height();
        // Both comparisons are strict, so a full tie keeps the earlier entry: of three 32 x 32
        // entries with 4, 8 and 8 bits, index 1 wins.
        if (area > bestArea || (area == bestArea && e.bitCount() > b.bitCount())) {
            best = i;
        }
    }
    return best;
}

BitmapArray WalkBitmapArray(std::span<const std::uint8_t> file) {
    BitmapArray array;
    std::uint64_t offset = 0;
    for (;;) {
        // Counted from 1 for the messages; the entry being read is not in the list yet.
        const int number = static_cast<int>(array.entries.size()) + 1;
        const auto signature = LoadU16At(file, offset);
        const auto next = LoadU32At(file, offset + 6);
        const auto displayWidth = LoadU16At(file, offset + 10);
        const auto displayHeight = LoadU16At(file, offset + 12);
        if (!signature || !next || !displayWidth || !displayHeight) {
            array.refusal =
                RefusalText("entry %d of the bitmap array, at %llu, runs past the "
                            "file's end (%zu bytes)",
                            number, static_cast<unsigned long long>(offset), file.size());
            return array;
        }
        if (*signature != kSignatureArray) {
            array.refusal = RefusalText("entry %d of the bitmap array, at %llu, is %s, not BA",
                                        number, static_cast<unsigned long long>(offset),
                                        SignatureName(*signature).c_str());
            return array;
        }
        BitmapArrayEntry entry;
        entry.offset = offset;
        entry.displayWidth = *displayWidth;
        entry.displayHeight = *displayHeight;
        std::string why;
        // Read for icons too, because its signature tells which kind follows; Os2Icon::read then
        // starts again from the same offset.
        const auto bitmap = Os2BitmapHeader::read(file, offset + kArrayHeaderSize, why);
        if (!bitmap) {
            array.refusal = RefusalText("entry %d of the bitmap array: ", number) + why;
            return array;
        }
        entry.bitmap = *bitmap;
        if (IsIconSignature(bitmap->signature)) {
            entry.icon = Os2Icon::read(file, offset + kArrayHeaderSize, why);
            if (!entry.icon) {
                array.refusal = RefusalText("entry %d of the bitmap array: ", number) + why;
                return array;
            }
        } else if (bitmap->signature != kSignatureBitmap) {
            array.refusal = RefusalText("entry %d of the bitmap array holds %s, not a bitmap, "
                                        "icon or pointer",
                                        number, SignatureName(bitmap->signature).c_str());
            return array;
        }
        try {
            array.entries.push_back(std::move(entry));
        } catch (const std::bad_alloc&) {
            array.entries.clear();
            array.refusal =
                RefusalText("not enough memory for the bitmap array's %d entries", number);
            return array;
        }
        // Tested before the check for going backwards, which would otherwise refuse the 0 that
        // ends the list.
        if (*next == 0) {
            return array;
        }
        // An entry pointing to itself is refused as well, so offset grows on each turn.
        if (*next <= offset) {
            array.refusal = RefusalText("entry %d of the bitmap array, at %llu, points back to %u",
                                        number, static_cast<unsigned long long>(offset), *next);
            return array;
        }
        // A next offset just inside the file passes here and fails at the top of the loop: 995 in
        // a file of 1000 bytes leaves no room for the header.
        if (*next >= file.size()) {
            array.refusal = RefusalText("entry %d of the bitmap array points past the file's end "
                                        "(%u of %zu bytes)",
                                        number, *next, file.size());
            return array;
        }
        offset = *next;
    }
}
