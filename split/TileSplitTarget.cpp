// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TileSplitTarget.h"

#include "BmpFileRows.h"
#include "SameFormat.h"

#include <utility>

namespace {

// The uncompressed format of the same palette, or 24 bits, for a pass that only looks at the
// colours: nothing planned for a run-length stream that is never written.
BmpFormat LookingFormat(BmpFormat format) {
    switch (PaletteCapacity(format)) {
    case 256:
        return BmpFormat::Bits8;
    case 16:
        return BmpFormat::Bits4;
    case 2:
        return BmpFormat::Bits1;
    default:
        return BmpFormat::Bits24;
    }
}

} // namespace

TileSplitPlan TileSplitTarget(const BmpFile& reader, std::optional<BmpFormat> format,
                              bool quantize) {
    TileSplitPlan plan;
    BmpTarget& target = plan.target;
    if (format) {
        target = NamedFormatOf(*format, reader);
    } else {
        SameFormat same = SameFormatOf(reader);
        target = std::move(same.target);
        plan.notExactly = std::move(same.notExactly);
    }
    target.quantize = quantize;
    const bool palette = PaletteCapacity(target.format) > 0;
    // The file's own table, whole, holds every colour of its own picture.
    const bool ownTable = !format && target.sourcePalette.has_value();
    const bool maybeTranslucent = !KeepsAlpha(target.format) && reader.hasVisibleAlpha();
    if ((!palette || ownTable) && !maybeTranslucent) {
        return plan;
    }
    BmpTarget looking = target;
    looking.format = LookingFormat(target.format);
    looking.topDown = false;
    BmpFileRows rows(reader);
    const BmpWriter writer(looking, rows);
    if (writer.refusal()) {
        plan.refusal = writer.refusal();
        plan.refusal->format = target.format;
        return plan;
    }
    plan.alphaDropped = writer.alphaDropped();
    if (palette && !ownTable) {
        target.sourcePalette = SourcePalette{writer.layout().palette, 0};
        target.sourceEntries = writer.quantized() ? SourceEntries::Whole : SourceEntries::UsedOnly;
        target.quantizeToSource = writer.quantized();
    }
    return plan;
}
