// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpWriter.h"

#include "ColourCensus.h"
#include "ColourHistogram.h"
#include "ColourQuantizer.h"
#include "ErrorDiffusion.h"
#include "RowPacker.h"
#include "RunLengthEncoder.h"
#include "SizeLimits.h"
#include "ThreadTeam.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>

namespace {

// A band is a megabyte of 32-bit pixels: large enough that a round of threads pays, small enough
// to stay in the caches.
constexpr std::int64_t kBandPixels = std::int64_t{1} << 18;
// In bytes, where kBandPixels counts pixels: prepare divides it by 4, so a band written in place
// holds 2,097,152 pixels. A picture 1,000 pixels wide then goes 2,097 rows at a time instead of
// 262.
constexpr std::int64_t kInPlaceBandBytes = std::int64_t{8} << 20;
// Compared with "less than": a picture of exactly 1,024 by 1,024 pixels already gets threads.
constexpr std::int64_t kPixelsWorthThreads = std::int64_t{1} << 20;
// Caps the writer's own choice; a thread count given by the caller is taken as it is.
constexpr unsigned kMostThreads = 4;
// Rows a thread takes at a time from a band.
constexpr std::int32_t kRowsATake = 4;
// The file's size and its pixel data's are 32-bit fields.
constexpr std::uint64_t kLargestFile = 0xFFFFFFFF;
// What the run-length encoder takes in a row.
constexpr std::int64_t kWidestRunLengthRow = std::int64_t{1} << 30;
// The most memory the steps of every run-length row may take (a bit a pixel), kept from the pass
// that measures the rows so that the write need not plan them again: a picture of 512 million
// pixels. Past it, each row is planned again.
constexpr std::uint64_t kLargestStepsSize = std::uint64_t{64} << 20;

// A bit cleared in one fourth byte stays cleared in the running AND, so the result is 0xFF just
// when every pixel is opaque: 0xFF & 0xFE leaves 0xFE. The loop has no early exit, and a row of no
// pixels counts as opaque.
bool AnyTranslucent(const std::uint8_t* row, std::int32_t width) {
    std::uint8_t all = 0xFF;
    for (std::int64_t x = 0; x < width; ++x) {
        all &= row[4 * x + 3];
    }
    return all != 0xFF;
}

// Indices that stand in for a row's own where only which pixels are alike counts, as it is all
// that planning run-length steps looks at: RLE8 compares each pixel with the one before it, RLE4
// with the one two before. Each differs from the one it is compared with just where the colours
// differ, so the plan is that of the real indices, found without looking up the palette.
template <std::int32_t Distance>
void StandInsAt(const std::uint8_t* pixels, std::int32_t width, std::uint8_t* out) {
    // The counters wrap to stay within an index of the format, 0 to 15 for RLE4. Wrapping is
    // harmless: 15 is followed by 0, which still differs from the 15 it is compared with.
    constexpr std::uint8_t kMask = Distance == 2 ? 0x0F : 0xFF;
    // The stand-ins and colours of the last Distance pixels kept in registers, not read back
    // from out, which would make each pixel wait for the store of the one before.
    std::uint8_t last0 = 0, last1 = 0;
    Colour before0 = 0, before1 = 0;
    const auto colourAt = [&](std::int32_t x) {
        return LoadColour(pixels + 4 * std::int64_t{x}) & kRgbMask;
    };
    std::int32_t x = 0;
    // The first Distance pixels have nothing before them to differ from, so each starts its
    // counter at 0. With a distance of 2, pixels 0 and 1 both get 0 even when their colours
    // differ, as they are never compared with each other.
    for (; x < std::min(width, Distance); ++x) {
        out[x] = 0;
        (x == 0 ? before0 : before1) = colourAt(x);
    }
    // One counter that steps at every change of colour: the colours A A B A become 0 0 1 2. The
    // last A has another number than the first, which does not matter, as only neighbours are
    // compared.
    if constexpr (Distance == 1) {
        for (; x < width; ++x) {
            const Colour colour = colourAt(x);
            last0 = static_cast<std::uint8_t>(last0 + (colour != before0 ? 1 : 0));
            before0 = colour;
            out[x] = last0;
        }
    } else {
        // Even and odd columns each have their own counter and last colour. A B A B A C becomes 0
        // 0 0 0 0 1: only C differs from the pixel two before it. The loop starts at x = 2, so x
        // is even throughout.
        for (; x + 1 < width; x += 2) {
            const Colour even = colourAt(x), odd = colourAt(x + 1);
            last0 = static_cast<std::uint8_t>((last0 + (even != before0 ? 1 : 0)) & kMask);
            last1 = static_cast<std::uint8_t>((last1 + (odd != before1 ? 1 : 0)) & kMask);
            before0 = even;
            before1 = odd;
            out[x] = last0;
            out[x + 1] = last1;
        }
        // An odd width leaves one pixel, in an even column, so it is compared with before0.
        if (x < width) {
            out[x] = static_cast<std::uint8_t>((last0 + (colourAt(x) != before0 ? 1 : 0)) & kMask);
        }
    }
}

const std::uint8_t* StandIns(BmpFormat format, const std::uint8_t* pixels, std::int32_t width,
                             std::uint8_t* out) {
    if (format == BmpFormat::Bits4Rle) {
        StandInsAt<2>(pixels, width, out);
    } else {
        StandInsAt<1>(pixels, width, out);
    }
    return out;
}

// encodeBand asks this only for formats of more than 8 bits that are not 32-bit, so the default
// stands for the 24-bit one.
PixelPacking PackingOf(BmpFormat format) {
    switch (format) {
    case BmpFormat::Bits16:
        return PixelPacking::Rgb555;
    case BmpFormat::Bits16Rgb565:
        return PixelPacking::Rgb565;
    default:
        return PixelPacking::Bgr24;
    }
}

// Every Slot builds an encoder, whatever the format, so formats without run lengths get an Rle8
// one too; it is not run for them.
RunLength RunLengthOf(BmpFormat format) {
    return format == BmpFormat::Bits4Rle ? RunLength::Rle4 : RunLength::Rle8;
}

} // namespace

// Within a round of forEachRow each thread works with a slot of its own, so the scratch in it
// needs no lock.
struct BmpWriter::Slot {
    // The row of indices is there only for palette formats. It is declared after the encoder and
    // is all zeros when the body hands it over for the trial encoding.
    Slot(unsigned n, BmpFormat format, std::int32_t width)
        : number(n), encoder(RunLengthOf(format)),
          indices(PaletteCapacity(format) > 0 ? static_cast<std::size_t>(width) : 0) {
        if (IsRunLength(format)) {
            // The encoder's scratch for rows of this width, had now: the threads never allocate.
            encoder.encodedSize(indices, RowEnd::Line);
        }
    }

    // Also the place of this slot's census in gatherColours, which makes one for each slot in the
    // same order.
    unsigned number; // among the slots
    RunLengthEncoder encoder;
    std::vector<std::uint8_t> indices;
};

// All the passes that settle the headers run in here. Failures end up in m_refusal, running out of
// memory included, so the caller must look at refusal() and not wait for an exception of that
// kind.
BmpWriter::BmpWriter(const BmpTarget& target, RowSource& source, unsigned threads)
    : m_source(source), m_format(target.format), m_width(source.width()), m_height(source.height()),
      m_fourth(source.fourthByte()) {
    try {
        // Must come before prepare, which divides by the width and counts bands from m_height - 1.
        if (m_width < 1 || m_height < 1) {
            refuse(BmpWriteRefusal::Reason::NoPicture);
            return;
        }
        // Widened before multiplying: two 32-bit sides can give a product past 32 bits.
        const std::int64_t pixels = std::int64_t{m_width} * m_height;
        if (threads == 0) {
            // hardware_concurrency may answer 0 when the count is not known; the clamp makes that
            // 1.
            threads = pixels < kPixelsWorthThreads
                          ? 1
                          : std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        }
        // Without a team, forEachRow does the work on the calling thread with the first slot.
        if (threads > 1) {
            m_team = std::make_unique<ThreadTeam>(threads);
        }
        prepare(target);
    } catch (const std::bad_alloc&) {
        refuse(BmpWriteRefusal::Reason::NoMemory);
    }
    // prepare may have set m_pixelBytes before a later step refused, so what it worked out is
    // taken back.
    if (m_refusal) {
        m_headers.clear();
        m_pixelBytes = 0;
    }
}

// Defined here because the unique_ptr members need Slot, ThreadTeam and ErrorDiffusion to be
// complete types when they are destroyed.
BmpWriter::~BmpWriter() = default;

// Leaves colours and capacity at 0; choosePalette fills in the whole refusal itself for
// TooManyColours, which needs them.
void BmpWriter::refuse(BmpWriteRefusal::Reason reason) {
    m_refusal = BmpWriteRefusal{.reason = reason, .format = m_format};
}

// The order matters: the bands and slots are needed by the passes that choose the palette, the
// palette by those that measure reduced run-length rows, and both the palette and the pixel size
// by the headers. Each step that refuses returns at once and leaves m_refusal set.
void BmpWriter::prepare(const BmpTarget& target) {
    const bool runLength = IsRunLength(m_format);
    m_fileUp = runLength || !target.topDown;
    const RowAccess access = m_source.access();
    // A source that can start from either end follows the file, which makes inFileOrder true; one
    // bound to a direction decides the pass itself, and the chunks may then come out of the file's
    // order.
    m_passUp = access == RowAccess::Any ? m_fileUp : access == RowAccess::FromBottom;
    // Alpha is declared only when the format keeps it and the source's fourth byte really is
    // alpha. The palette and its count are filled in by choosePalette.
    m_layout = {.format = m_format,
                .width = m_width,
                .height = m_height,
                .topDown = !m_fileUp,
                .alpha = KeepsAlpha(m_format) && m_fourth == FourthByte::Alpha,
                .xPelsPerMeter = target.xPelsPerMeter,
                .yPelsPerMeter = target.yPelsPerMeter,
                .palette = {},
                .coloursUsed = 0};
    if (runLength) {
        if (m_width > kWidestRunLengthRow) {
            return refuse(BmpWriteRefusal::Reason::TooLarge);
        }
        m_largestRowSize = RunLengthEncoder::largestRowSize(RunLengthOf(m_format), m_width);
    } else {
        m_stride = static_cast<std::uint64_t>(RowStride(m_width, BitsPerPixel(m_format)));
        // Ensures that stride times height stays within 32 bits. At 32 bits a pixel and a width of
        // 32,768 the stride is 131,072, so at most 32,767 rows pass; one more would make exactly
        // 4,294,967,296 bytes.
        if (static_cast<std::uint64_t>(m_height) > kLargestFile / m_stride) {
            return refuse(BmpWriteRefusal::Reason::TooLarge);
        }
        m_pixelBytes = m_stride * static_cast<std::uint64_t>(m_height);
        m_largestRowSize = m_stride;
    }
    // Rows written where they are go in the pieces the image model saves in, large enough for the
    // disk to start on each while the next is given.
    const bool inPlace = m_format == BmpFormat::Bits32 && m_source.rowsStay();
    // At least one row, even when a single row is wider than a band, and never more rows than the
    // picture has.
    m_bandRows = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        (inPlace ? kInPlaceBandBytes / 4 : kBandPixels) / m_width, 1, m_height));
    // Rounds up: 600 rows in bands of 262 make 599 / 262 + 1 = 3 bands, the last of 76 rows.
    m_bandCount = (m_height - 1) / m_bandRows + 1;
    const unsigned slots = m_team ? m_team->size() : 1;
    for (unsigned i = 0; i < slots; ++i) {
        m_slots.push_back(std::make_unique<Slot>(i, m_format, m_width));
    }
    // Palette formats learn of translucent pixels while their colours are gathered. The others
    // need a pass of their own, and only when the source has alpha that the format would drop.
    if (PaletteCapacity(m_format) > 0) {
        if (!choosePalette(target)) {
            return;
        }
    } else if (m_fourth == FourthByte::Alpha && !KeepsAlpha(m_format) && !findTranslucency()) {
        return;
    }
    // Left to do only when the palette was reduced: rows of a picture whose colours fit were
    // planned while the colours were gathered.
    if (runLength && !m_rowsPlanned && !measureRunLengths()) {
        return;
    }
    // The first size check that a run-length file's pixel bytes meet, and the one that counts the
    // headers for every format. It also makes the narrowing to 32 bits in the next step lossless.
    if (m_pixelBytes > kLargestFile - HeadersSize(m_layout)) {
        return refuse(BmpWriteRefusal::Reason::TooLarge);
    }
    m_headers = HeaderBytes(m_layout, static_cast<std::uint32_t>(m_pixelBytes));
    // Rows given straight from the source need no buffers; encodeBand makes them later if the rows
    // turn out to be laid out otherwise.
    if (!inPlace) {
        allocateBuffers();
    }
    // Measuring may have run the error diffusion through the whole picture, so the writing pass
    // has to begin with a new one.
    startPass();
}

// Ends in one of four ways: an exact palette, the source's palette to reduce to, a palette chosen
// from a histogram, or false with m_refusal set. Both reductions set m_quantized, which startPass
// looks at to set up the diffusion.
bool BmpWriter::choosePalette(const BmpTarget& target) {
    const int capacity = PaletteCapacity(m_format);
    std::vector<Colour> colours;
    const std::optional<bool> fit = gatherColours(capacity, colours);
    if (!fit) {
        return false;
    }
    if (*fit) {
        std::span<const Colour> source;
        if (target.sourcePalette) {
            source = target.sourcePalette->entries;
        }
        m_exact = ExactPalette::make(colours, capacity, FourthByte::Padding, source,
                                     target.sourceEntries);
        m_layout.palette = m_exact->entries();
        m_paletteFromSource = m_exact->fromSource();
        m_layout.coloursUsed = static_cast<std::uint32_t>(m_layout.palette.size());
        // The source's count may be carried over only if its table is written entry for entry; for
        // a shorter table it would no longer describe what follows the headers.
        const bool whole = m_paletteFromSource && target.sourceEntries == SourceEntries::Whole &&
                           m_layout.palette.size() == source.size();
        if (whole) {
            // The file's own count where it says what the table holds (0 only for a full one).
            const std::uint32_t used = target.sourcePalette->coloursUsed;
            const auto full = std::uint32_t{1} << BitsPerPixel(m_format);
            // For an 8-bit file full is 256: a source count of 0 is kept with 256 entries, but
            // with 200 entries the file says 200.
            if (used == m_layout.coloursUsed || (used == 0 && m_layout.coloursUsed == full)) {
                m_layout.coloursUsed = used;
            }
        }
        return true;
    }
    const bool withAlpha = m_fourth == FourthByte::Alpha;
    if (!target.quantize) {
        // Only the refusal says how many colours there are: counted to the last pixel.
        ColourCensus census(capacity, FourthByte::Padding, PastTheLimit::KeepCounting);
        // Runs on the calling thread with a single census, as its total must count each colour
        // once for the whole picture.
        if (!forEachBand([&](const std::uint8_t* row) {
                census.addRow(row, m_width);
                return true;
            })) {
            return false;
        }
        m_refusal = BmpWriteRefusal{.reason = BmpWriteRefusal::Reason::TooManyColours,
                                    .format = m_format,
                                    .colours = census.total(),
                                    .capacity = capacity};
        return false;
    }
    // A source table larger than the format holds cannot be used: one of 200 entries does not fit
    // a 4-bit file's 16, and a palette is then chosen from the histogram below.
    if (target.quantizeToSource && target.sourcePalette && !target.sourcePalette->entries.empty() &&
        target.sourcePalette->entries.size() <= static_cast<std::size_t>(capacity)) {
        // alphaDropped is known already: gatherColours reads on until it finds a translucent pixel.
        m_layout.palette = target.sourcePalette->entries;
        m_layout.coloursUsed = static_cast<std::uint32_t>(m_layout.palette.size());
        m_paletteFromSource = true;
        m_quantized = true;
        return true;
    }
    // Only now, so that a picture whose colours fit never pays for it.
    ColourHistogram histogram(FourthByte::Padding);
    if (!forEachBand([&](const std::uint8_t* row) {
            histogram.addRow(row, m_width);
            m_alphaDropped = m_alphaDropped || (withAlpha && AnyTranslucent(row, m_width));
            return true;
        })) {
        return false;
    }
    m_layout.palette = ChoosePalette(histogram, capacity);
    m_layout.coloursUsed = static_cast<std::uint32_t>(m_layout.palette.size());
    m_quantized = true;
    return true;
}

// Each slot has its own census, so threads count without locks, and the results are merged after
// the last band. False means the colours do not fit; an empty result means that a refusal is
// already set.
std::optional<bool> BmpWriter::gatherColours(int capacity, std::vector<Colour>& colours) {
    std::vector<std::unique_ptr<ColourCensus>> censuses;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        censuses.push_back(std::make_unique<ColourCensus>(capacity, FourthByte::Padding));
    }
    const bool withAlpha = m_fourth == FourthByte::Alpha;
    std::atomic<bool> translucent{false};
    bool over = false;
    // The run-length rows are planned in the same pass, from stand-ins for their indices, which
    // an exact palette's would not change: a pass over the rows fewer. Reduced, they are planned
    // again from their real indices.
    const bool plan = IsRunLength(m_format);
    // Atomic, like translucent, because several threads may set it in the same round.
    std::atomic<bool> planFailed{false};
    if (plan) {
        startRowPlans();
    }
    // One census over its limit settles that the colours do not fit, but reading goes on while the
    // picture has alpha and no translucent pixel was found, since alphaDropped must be right for a
    // reduced picture too.
    for (std::int32_t k = 0; k < m_bandCount && !(over && (!withAlpha || translucent)); ++k) {
        const Band band = bandOfPass(k);
        const std::optional<PixelRows> rows = m_source.band(band.first, band.count);
        if (!rows) {
            refuse(BmpWriteRefusal::Reason::RowsUnreadable);
            return std::nullopt;
        }
        forEachRow(band, *rows, [&](Slot& slot, std::int32_t y, const std::uint8_t* pixels) {
            ColourCensus& census = *censuses[slot.number];
            // A census past its limit has given its answer; its rows are still looked at for
            // translucent pixels.
            if (!census.overLimit()) {
                census.addRow(pixels, m_width);
            }
            if (plan && !planRowAt(slot, band, y, pixels)) {
                planFailed = true;
            }
            if (withAlpha && !translucent && AnyTranslucent(pixels, m_width)) {
                translucent = true;
            }
        });
        over = std::any_of(censuses.begin(), censuses.end(),
                           [](const auto& census) { return census->overLimit(); });
    }
    m_alphaDropped = translucent;
    if (over) {
        return false;
    }
    if (planFailed) {
        refuse(BmpWriteRefusal::Reason::RowsUnreadable);
        return std::nullopt;
    }
    // Threads may have met the same colours, so the lists are sorted and repeats dropped before
    // counting. Two lists of 200 with 150 in common make 250, which fit 256; with none in common
    // they make 400, which do not, though neither census went over.
    for (const auto& census : censuses) {
        colours.insert(colours.end(), census->colours().begin(), census->colours().end());
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    const bool fit = colours.size() <= static_cast<std::size_t>(capacity);
    // Only now are the planned sizes known to hold. Otherwise m_rowsPlanned stays false and
    // prepare measures again from the reduced indices.
    if (plan && fit) {
        finishRowPlans();
        m_rowsPlanned = true;
    }
    return fit;
}

// The look returns false at the first row with a translucent pixel, which ends the pass with
// m_alphaDropped still true.
bool BmpWriter::findTranslucency() {
    return forEachBand([&](const std::uint8_t* row) {
        m_alphaDropped = AnyTranslucent(row, m_width);
        return !m_alphaDropped;
    });
}

// Runs on the calling thread and takes rows straight from the source, without diffusion. Within a
// band they go from the lowest up, whichever way the pass runs, so look must not depend on their
// order. Being told to stop is a success, hence the true.
bool BmpWriter::forEachBand(const std::function<bool(const std::uint8_t* row)>& look) {
    for (std::int32_t k = 0; k < m_bandCount; ++k) {
        const Band band = bandOfPass(k);
        const std::optional<PixelRows> rows = m_source.band(band.first, band.count);
        if (!rows) {
            refuse(BmpWriteRefusal::Reason::RowsUnreadable);
            return false;
        }
        for (std::int32_t r = 0; r < band.count; ++r) {
            if (!look(rows->row(r))) {
                return true;
            }
        }
    }
    return true;
}

// Goes through the picture just as the writing pass will: startPass sets up the diffusion,
// readBand turns each band into indices, and planRowAt measures those. The write has to meet the
// same indices again, or its row sizes will not match.
bool BmpWriter::measureRunLengths() {
    startPass();
    startRowPlans();
    for (std::int32_t k = 0; k < m_bandCount; ++k) {
        const Band band = bandOfPass(k);
        const std::optional<PixelRows> rows = readBand(band);
        if (!rows) {
            refuse(BmpWriteRefusal::Reason::RowsUnreadable);
            return false;
        }
        std::atomic<bool> failed{false};
        forEachRow(band, *rows, [&](Slot& slot, std::int32_t y, const std::uint8_t* pixels) {
            if (!planRowAt(slot, band, y, pixels)) {
                failed = true;
            }
        });
        if (failed) {
            refuse(BmpWriteRefusal::Reason::RowsUnreadable);
            return false;
        }
    }
    finishRowPlans();
    return true;
}

void BmpWriter::startRowPlans() {
    m_rowSizes.assign(static_cast<std::size_t>(m_height), 0);
    m_stepWords = RunLengthEncoder::stepWords(m_width);
    // Sizes in bytes, 8 to a word. When they exceed the limit m_steps stays empty, and that
    // emptiness is what tells planRowAt to measure only and encodeBand to plan while encoding.
    if (m_stepWords * 8 * static_cast<std::uint64_t>(m_height) <= kLargestStepsSize) {
        m_steps.resize(m_stepWords * static_cast<std::size_t>(m_height));
    }
}

// Called from several threads at once; each call writes only the size and steps of its own stored
// row, which were set aside beforehand, so nothing is resized here.
bool BmpWriter::planRowAt(Slot& slot, const Band& band, std::int32_t y,
                          const std::uint8_t* pixels) {
    const std::uint8_t* indices = m_diffusion
                                      ? indicesOf(slot, band, y, pixels)
                                      : StandIns(m_format, pixels, m_width, slot.indices.data());
    const std::int32_t stored = storedRow(y);
    // The last stored row closes the bitmap, not just its line. encodeBand must choose the end in
    // the same way, or the measured size would be wrong.
    const RowEnd end = stored == m_height - 1 ? RowEnd::Bitmap : RowEnd::Line;
    const std::span<const std::uint8_t> row(indices, indices ? m_width : 0);
    const auto size = !indices          ? std::nullopt
                      : m_steps.empty() ? slot.encoder.encodedSize(row, end)
                                        : slot.encoder.planRow(row, end, stepsOf(stored));
    if (!size) {
        return false;
    }
    m_rowSizes[static_cast<std::size_t>(stored)] = static_cast<std::uint32_t>(*size);
    return true;
}

// Adds the sizes up into starts, with one more entry for the end: sizes 10, 6 and 8 give starts 0,
// 10, 16 and 24, and 24 pixel bytes. The extra entry lets encodeBand find a band's length by
// subtraction, even for the last band.
void BmpWriter::finishRowPlans() {
    m_rowStarts.resize(m_rowSizes.size() + 1);
    std::uint64_t at = 0;
    for (std::size_t i = 0; i < m_rowSizes.size(); ++i) {
        m_rowStarts[i] = at;
        at += m_rowSizes[i];
    }
    m_rowStarts.back() = at;
    m_pixelBytes = at;
}

// Called before measuring and again before writing. A new ErrorDiffusion carries no errors over
// from the pass before, so both passes start from the same state.
void BmpWriter::startPass() {
    if (m_quantized) {
        const int colours = PaletteCapacity(m_format);
        m_diffusion = std::make_unique<ErrorDiffusion>(
            m_layout.palette, m_width, FourthByte::Padding,
            DiffusionOptions{.strength = DiffusionStrengthFor(colours), .serpentine = true});
        m_bandIndices.resize(static_cast<std::size_t>(m_width) *
                             static_cast<std::size_t>(m_bandRows));
    }
    m_headersGiven = false;
    m_nextBand = 0;
}

// Its own inverse. In a file of 5 rows stored from the top, row 0 from the bottom is stored as row
// 4.
std::int32_t BmpWriter::storedRow(std::int32_t rowFromBottom) const {
    return m_fileUp ? rowFromBottom : m_height - 1 - rowFromBottom;
}

// The short band comes last in either direction. With 600 rows in bands of 262, a pass upwards
// starts at rows 0, 262 and 524; one downwards starts at 338, 76 and 0, the last with 76 rows.
BmpWriter::Band BmpWriter::bandOfPass(std::int32_t index) const {
    Band band;
    if (m_passUp) {
        band.first = index * m_bandRows;
        band.count = std::min(m_bandRows, m_height - band.first);
    } else {
        const std::int32_t end = m_height - index * m_bandRows;
        band.first = std::max(0, end - m_bandRows);
        band.count = end - band.first;
    }
    // In a file stored from the top the band's highest row comes first, so the smaller of its two
    // ends is taken.
    band.firstStored = std::min(storedRow(band.first), storedRow(band.first + band.count - 1));
    return band;
}

// Diffusion is done here, on the calling thread, because each row depends on the one before; the
// threads then only look its indices up. Bands must therefore be read in the order of the pass,
// each once.
std::optional<PixelRows> BmpWriter::readBand(const Band& band) {
    std::optional<PixelRows> rows = m_source.band(band.first, band.count);
    if (rows && m_diffusion) {
        // Errors are handed on from row to row in the order the rows are read.
        for (std::int32_t i = 0; i < band.count; ++i) {
            // Only the order of the work follows the pass; the indices are kept by distance from
            // the band's lowest row, where indicesOf looks for them.
            const std::int32_t r = m_passUp ? i : band.count - 1 - i;
            m_diffusion->mapRow(rows->row(r),
                                m_bandIndices.data() + static_cast<std::size_t>(r) * m_width);
        }
    }
    return rows;
}

// Rows are handed out in no fixed order, so work may write only to its slot, to places belonging
// to its own row, or to atomics.
void BmpWriter::forEachRow(
    const Band& band, const PixelRows& rows,
    const std::function<void(Slot&, std::int32_t, const std::uint8_t*)>& work) {
    std::atomic<std::int32_t> taken{0};
    const auto share = [&](Slot& slot) {
        for (;;) {
            // In a band of 10 rows the takes are 0 to 3, 4 to 7, and 8 and 9; the next take starts
            // at 12 and ends that thread's share.
            const std::int32_t start = taken.fetch_add(kRowsATake);
            if (start >= band.count) {
                return;
            }
            for (std::int32_t r = start; r < std::min(start + kRowsATake, band.count); ++r) {
                work(slot, band.first + r, rows.row(r));
            }
        }
    };
    if (!m_team) {
        share(*m_slots.front());
        return;
    }
    // Set back before each round, so that every share gets a different slot. There are as many
    // slots as the team's size.
    m_slotsTaken = 0;
    m_team->run([&] { share(*m_slots[m_slotsTaken++]); });
}

const std::uint8_t* BmpWriter::indicesOf(Slot& slot, const Band& band, std::int32_t y,
                                         const std::uint8_t* pixels) const {
    if (m_diffusion) {
        return m_bandIndices.data() + static_cast<std::size_t>(y - band.first) * m_width;
    }
    return m_exact->mapRow(pixels, m_width, slot.indices.data()) ? slot.indices.data() : nullptr;
}

// An empty result means failure, which is unambiguous because a band has at least one row. Where
// the source's rows already lie as the file needs them, the result points into them and buffer is
// not touched.
std::span<const std::uint8_t> BmpWriter::encodeBand(const Band& band, const PixelRows& rows,
                                                    std::vector<std::uint8_t>& buffer) {
    const auto rowBytes = static_cast<std::size_t>(4) * static_cast<std::size_t>(m_width);
    if (m_format == BmpFormat::Bits32 && m_source.rowsStay()) {
        // Rows must follow each other without gaps and in the file's direction. For a file stored
        // from the top that means a negative stride, and the band's bytes then begin at its
        // highest row.
        if (rows.stride == (m_fileUp ? 1 : -1) * static_cast<std::ptrdiff_t>(rowBytes)) {
            // Already as the file stores them.
            return {m_fileUp ? rows.row(0) : rows.row(band.count - 1),
                    rowBytes * static_cast<std::size_t>(band.count)};
        }
        // prepare made no buffers for a source whose rows stay. This makes both, so the other one
        // is ready for the next band.
        if (buffer.empty()) {
            allocateBuffers();
        }
    }
    const bool runLength = IsRunLength(m_format);
    const int bits = BitsPerPixel(m_format);
    std::atomic<bool> failed{false};
    forEachRow(band, rows, [&](Slot& slot, std::int32_t y, const std::uint8_t* pixels) {
        const std::int32_t stored = storedRow(y);
        const std::span<std::uint8_t> target =
            runLength ? runLengthRowIn(buffer, band, stored)
                      : std::span(buffer).subspan(
                            static_cast<std::size_t>(stored - band.firstStored) * m_largestRowSize,
                            static_cast<std::size_t>(m_largestRowSize));
        if (bits == 32) {
            std::memcpy(target.data(), pixels, rowBytes);
            return;
        }
        if (bits > 8) {
            PackPixelRow(PackingOf(m_format), pixels, m_width, target);
            return;
        }
        const std::uint8_t* indices = indicesOf(slot, band, y, pixels);
        if (!indices) {
            failed = true;
            return;
        }
        const std::span<const std::uint8_t> row(indices, static_cast<std::size_t>(m_width));
        if (!runLength) {
            PackIndexRow(bits, row, target);
            return;
        }
        const RowEnd end = stored == m_height - 1 ? RowEnd::Bitmap : RowEnd::Line;
        // Must test the same condition as planRowAt: steps are there for all rows or for none.
        const auto size = m_steps.empty()
                              ? slot.encoder.encodeRow(row, end, target)
                              : slot.encoder.writePlannedRow(row, stepsOf(stored), end, target);
        // A shorter row fails as well: the headers and the starts of the rows after it are already
        // fixed.
        if (!size || *size != m_rowSizes[static_cast<std::size_t>(stored)]) {
            failed = true; // the source changed since its size was measured
        }
    });
    if (failed) {
        return {};
    }
    if (!runLength) {
        return {buffer.data(), static_cast<std::size_t>(m_stride) * band.count};
    }
    const auto first = static_cast<std::size_t>(band.firstStored);
    return std::span(buffer).first(static_cast<std::size_t>(
        m_rowStarts[first + static_cast<std::size_t>(band.count)] - m_rowStarts[first]));
}

std::span<std::uint8_t> BmpWriter::runLengthRowIn(std::vector<std::uint8_t>& buffer,
                                                  const Band& band, std::int32_t stored) const {
    // Each row's size is known from the pass that planned it: the row is written where it stays,
    // in just that room, which a row that turns out longer (the source changed) does not fit.
    const auto at = static_cast<std::size_t>(stored);
    // Starts count from the first pixel byte, the buffer from the band's first row. With starts 0,
    // 10 and 16 and a band beginning at row 1, row 2 goes to 16 - 10 = 6.
    const std::uint64_t from = m_rowStarts[static_cast<std::size_t>(band.firstStored)];
    return std::span(buffer).subspan(static_cast<std::size_t>(m_rowStarts[at] - from),
                                     m_rowSizes[at]);
}

// Room for a full band of the largest rows, so no later band makes a buffer grow, which would
// invalidate a chunk already given out.
void BmpWriter::allocateBuffers() {
    for (auto& buffer : m_buffers) {
        buffer.resize(static_cast<std::size_t>(m_largestRowSize) *
                      static_cast<std::size_t>(m_bandRows));
    }
}

std::span<std::uint64_t> BmpWriter::stepsOf(std::int32_t stored) {
    return std::span(m_steps).subspan(static_cast<std::size_t>(stored) * m_stepWords, m_stepWords);
}

std::uint64_t BmpWriter::storedRowOffset(std::int32_t stored) const {
    return IsRunLength(m_format) ? m_rowStarts[static_cast<std::size_t>(stored)]
                                 : static_cast<std::uint64_t>(stored) * m_stride;
}

// The headers come first, then one band per call. Once rows have failed, m_rowsFailed keeps every
// later call empty. offset is set only when bytes are returned.
std::span<const std::uint8_t> BmpWriter::nextBytes(std::uint64_t& offset) {
    if (m_refusal || m_rowsFailed) {
        return {};
    }
    if (!m_headersGiven) {
        m_headersGiven = true;
        offset = 0;
        return m_headers;
    }
    if (m_nextBand >= m_bandCount) {
        return {};
    }
    const Band band = bandOfPass(m_nextBand);
    // The two buffers take turns, so a chunk outlasts the making of the next one and is
    // overwritten by the one after.
    std::vector<std::uint8_t>& buffer = m_buffers[m_nextBand % 2];
    ++m_nextBand;
    std::span<const std::uint8_t> bytes;
    try {
        if (const std::optional<PixelRows> rows = readBand(band)) {
            bytes = encodeBand(band, *rows, buffer);
        }
    } catch (const std::bad_alloc&) {
        bytes = {};
    }
    if (bytes.empty()) {
        m_rowsFailed = true;
        return {};
    }
    // Row starts count from the first pixel byte, which follows the headers in the file.
    offset = m_headers.size() + storedRowOffset(band.firstStored);
    return bytes;
}

// Gives nothing when the pass runs against the file's order, as chunks simply appended would then
// put the rows in the wrong places.
std::span<const std::uint8_t> BmpWriter::next() {
    if (!inFileOrder()) {
        return {};
    }
    std::uint64_t offset = 0;
    return nextBytes(offset);
}

PlacedChunk BmpWriter::nextPlaced() {
    PlacedChunk chunk;
    chunk.bytes = nextBytes(chunk.offset);
    return chunk;
}

// Uses up the writer's one pass over the chunks: any taken before this call are not given again.
bool BmpWriter::writeTo(const ChunkSink& sink) {
    if (m_refusal || !inFileOrder()) {
        return false;
    }
    std::uint64_t given = 0;
    for (std::span<const std::uint8_t> chunk = next(); !chunk.empty(); chunk = next()) {
        if (!sink(chunk)) {
            return false;
        }
        given += chunk.size();
    }
    // An empty chunk ends the loop both after the last band and after a failure; the byte count
    // tells the two apart.
    return given == size();
}
