// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFile.h"

#include "FileSignature.h"
#include "LittleEndian.h"
#include "OnThreads.h"
#include "SizeLimits.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Reading the headers needs the file header, the info header's first 40 bytes and the masks
// that may follow them (up to offset 70); nothing past that.
constexpr std::size_t kBytesForHeaders = 70;
// The colour table lies within this many bytes of the file's start in every file that has one
// of its 256 entries at all: headers, masks and the table itself.
constexpr std::size_t kBytesForTable = 64 * 1024;
// Below this many pixels a conversion is over before threads would pay for themselves.
constexpr std::int64_t kPixelsWorthThreads = 4 << 20;
constexpr unsigned kMostConversionThreads = 4;
// The stored rows read for one band of a conversion from the file.
constexpr std::int64_t kBandBytes = 1 << 20;

std::string Text(const char* format, auto... values) {
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A mask is one run of set bits, or none, inside a pixel of bits bits.
bool IsUsableMask(std::uint32_t mask, std::uint16_t bits) {
    if (mask == 0) {
        return true;
    }
    if (bits < 32 && mask >> bits != 0) {
        return false;
    }
    const std::uint64_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

} // namespace

BmpFile::BmpFile(const std::filesystem::path& path, Reading reading) {
    open(path, reading);
}

BmpFile::~BmpFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

BmpFile::BmpFile(ImageBlock fileBytes) {
    m_fileSize = fileBytes.size();
    m_data = std::move(fileBytes);
    readHeaders();
}

BmpFile::BmpFile(ImageBlock firstBytes, std::size_t fileSize) {
    m_fileSize = fileSize;
    m_data = std::move(firstBytes);
    m_headersOnly = true;
    readHeaders();
    if (m_loaded && m_fileSize != kSizeNotKnown && m_data.size() >= bytesUsed()) {
        m_headersOnly = false;
        readPalette();
    }
}

void BmpFile::open(const std::filesystem::path& path, Reading reading) {
    // Opened without waiting, and checked through the descriptor: whatever is swapped in under
    // the name (a FIFO, a device), nothing blocks, and only a plain file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_lackedDescriptors = errno == EMFILE;
        return refuse(errno == ENOENT || errno == ENOTDIR
                          ? std::string("no such file")
                          : std::string("cannot be opened: ") + std::strerror(errno));
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        return refuse(std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return refuse(std::string("cannot be read: ") + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse("not a regular file");
    }
    // Reads wait for the disk as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fileSize = static_cast<std::size_t>(status.st_size);
    m_opened = {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    std::setvbuf(file.get(), nullptr, _IONBF, 0); // reads straight into the blocks
    // The headers first; then, for a picture they accept, only the bytes it is made of.
    m_headersOnly = true;
    if (!readFrom(file.get(), std::min(m_fileSize, kBytesForHeaders))) {
        return;
    }
    readHeaders();
    if (!m_loaded || reading == Reading::HeadersOnly) {
        return;
    }
    m_loaded = false;
    m_headersOnly = false;
    if (reading == Reading::Bands) {
        // Only the headers and the colour table now; the rows, or the run-length stream, when
        // they are converted.
        if (!readFrom(file.get(),
                      std::min<std::size_t>(m_fileHeader.pixelOffset, kBytesForTable))) {
            return;
        }
        m_fd = ::dup(fd);
        if (m_fd < 0) {
            m_lackedDescriptors = errno == EMFILE;
            return refuse(std::string("cannot be read: ") + std::strerror(errno));
        }
    } else if (!readFrom(file.get(), bytesUsed())) {
        return;
    }
    readPalette();
    m_loaded = true;
}

bool BmpFile::readStoredRows(RowRange& range, ImageBlock& scratch) const {
    const std::int32_t low = m_flipped ? height() - range.first - range.count : range.first;
    const std::uint64_t rowBytes = (std::uint64_t(width()) * m_infoHeader.bitCount + 7) / 8;
    const std::uint64_t bytes = std::uint64_t(m_stride) * (range.count - 1) + rowBytes;
    if (scratch.size() < bytes) {
        scratch = ImageBlock::allocate(static_cast<std::size_t>(bytes));
        if (!scratch) {
            noteReadFailure(kNoMemory);
            return false;
        }
    }
    if (!readFileBytes(m_fileHeader.pixelOffset + std::uint64_t(m_stride) * low, scratch.data(),
                       bytes)) {
        return false;
    }
    range.rows = scratch.data();
    range.firstStored = low;
    return true;
}

bool BmpFile::readFileBytes(std::uint64_t offset, std::uint8_t* into, std::uint64_t count) const {
    std::uint64_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(m_fd, into + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            noteReadFailure(n == 0 ? kShortRead : errno); // at 0, the bytes are not there any more
            return false;
        }
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

void BmpFile::noteReadFailure(int failure) const {
    m_readFailure = failure;
}

std::string BmpFile::readFailure() const {
    const int failure = m_readFailure;
    if (failure == kNoMemory) {
        return Text("not enough memory to hold %d x %d pixels", width(), height());
    }
    struct stat now {};
    const bool changed = failure == kShortRead || (m_fd >= 0 && ::fstat(m_fd, &now) == 0 &&
                                                   FileStamp{now.st_size, now.st_mtim.tv_sec,
                                                             now.st_mtim.tv_nsec} != m_opened);
    if (changed) {
        return "the file changed while it was read";
    }
    return std::string("cannot be read: ") + std::strerror(failure > 0 ? failure : EIO);
}

bool BmpFile::convertRows(std::int32_t first, std::int32_t count, std::uint8_t* target) {
    return convertRowsWith(first, count, target, m_band);
}

bool BmpFile::convertRowsWith(std::int32_t first, std::int32_t count, std::uint8_t* target,
                              ImageBlock& scratch) const {
    if (!canConvertBands() || m_headersOnly || first < 0 || count < 1 || count > height() - first) {
        return false;
    }
    if (m_fd < 0) {
        convertPixels(target, {first, count});
        return true;
    }
    const std::int32_t bandRows = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_stride, 1), 1, count));
    for (std::int32_t done = 0; done < count; done += bandRows) {
        RowRange range{first + done, std::min(bandRows, count - done)};
        if (!readStoredRows(range, scratch)) {
            return false;
        }
        convertPixels(target + std::int64_t{done} * width() * 4, range);
    }
    return true;
}

// The file's first size bytes, as the whole of m_data.
bool BmpFile::readFrom(std::FILE* file, std::size_t size) {
    m_data = ImageBlock::allocate(size);
    if (!m_data && size != 0) {
        refuse("out of memory");
        return false;
    }
    if (size != 0 &&
        (std::fseek(file, 0, SEEK_SET) != 0 || std::fread(m_data.data(), 1, size, file) != size)) {
        refuse("cannot be read: the file changed or is damaged");
        return false;
    }
    return true;
}

// The bytes up to the end of the pixel data: for rows, up to the last one's last pixel; for a
// run-length stream, up to the end of the file but no further than a decoder that writes at
// least a pixel for each two bytes (and a row's end for each row) could use.
std::size_t BmpFile::bytesUsed() const {
    const std::uint64_t offset = m_fileHeader.pixelOffset;
    const std::uint64_t pixels = std::uint64_t(width()) * std::uint64_t(height());
    const std::uint64_t data =
        isRunLengthEncoded() ? std::min<std::uint64_t>(m_fileSize - offset,
                                                       2 * pixels + 4 * std::uint64_t(height()) + 4)
                             : std::uint64_t(m_stride) * std::uint64_t(height() - 1) +
                                   (std::uint64_t(width()) * m_infoHeader.bitCount + 7) / 8;
    return static_cast<std::size_t>(std::min<std::uint64_t>(offset + data, m_fileSize));
}

std::uint64_t BmpFile::declaredEnd() const {
    const std::uint64_t rows = isRunLengthEncoded()
                                   ? bytesUsed()
                                   : m_fileHeader.pixelOffset + std::uint64_t(m_stride) * height();
    return std::max<std::uint64_t>(rows, m_fileHeader.fileSize);
}

void BmpFile::refuse(std::string reason) {
    m_loaded = false;
    m_refusal = std::move(reason);
    m_data = ImageBlock();
    m_indexed = false;
    m_flipped = false;
    m_stride = 0;
}

void BmpFile::readHeaders() {
    if (m_fileSize < static_cast<std::size_t>(kHeadersSize)) {
        // Too short to tell what it is, an empty file is only that.
        const std::string notABmp =
            m_data.size() >= 2 ? NotABmpReason(m_data.data(), m_data.size()) : std::string();
        return refuse(notABmp.empty() ? Text("too short for a BMP file (%zu bytes)", m_fileSize)
                                      : notABmp);
    }
    m_fileHeader = ReadFileHeader(m_data.data());
    m_infoHeader.headerSize = LoadU32(m_data.data() + kFileHeaderSize);
    std::string why = checkHeaderSize();
    if (why.empty()) {
        m_infoHeader = ReadAnyInfoHeader(m_data.data() + kFileHeaderSize, m_infoHeader.headerSize);
        why = checkPixelFormat();
    }
    if (why.empty()) {
        workOutPixelOffset();
    }
    if (why.empty()) {
        why = readMasks();
    }
    if (why.empty()) {
        why = checkDimensions();
    }
    if (why.empty()) {
        why = checkPixelOffset();
    }
    if (why.empty()) {
        m_indexed = m_infoHeader.bitCount <= 8;
        m_flipped = height() < 0;
        m_infoHeader.height = m_flipped ? -height() : height();
        m_stride = isRunLengthEncoded() ? 0 : RowStride(width(), m_infoHeader.bitCount);
        why = checkRowsPresent();
    }
    if (!why.empty()) {
        // Read from what is not a BMP file at all, the fields would only mislead.
        const std::string notABmp = NotABmpReason(m_data.data(), m_data.size());
        return refuse(notABmp.empty() ? why : notABmp);
    }
    if (!m_headersOnly) {
        readPalette();
    }
    m_loaded = true;
}

std::string BmpFile::checkHeaderSize() const {
    const std::uint32_t size = m_infoHeader.headerSize;
    if (size < kCoreHeaderSize || (size > kCoreHeaderSize && size < 16)) {
        return Text("unsupported header size %u", size);
    }
    return {};
}

std::string BmpFile::checkPixelFormat() const {
    const std::uint32_t compression = m_infoHeader.compression;
    const std::uint16_t bits = m_infoHeader.bitCount;
    const std::uint32_t headerSize = m_infoHeader.headerSize;
    const bool os2Header = (headerSize >= 16 && headerSize < kInfoHeaderSize) || headerSize == 64;
    bool accepted = false;
    switch (compression) {
    case kCompressionRgb:
        accepted = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
                   bits == 32;
        break;
    case kCompressionRle8:
        accepted = bits == 8;
        break;
    case kCompressionRle4:
        accepted = bits == 4;
        break;
    case kCompressionBitFields:
        if (os2Header) {
            return "unsupported compression 3 after an OS/2 header (Huffman coding)";
        }
        [[fallthrough]];
    case kCompressionAlphaBitFields:
        accepted = bits == 16 || bits == 24 || bits == 32;
        break;
    case kCompressionJpeg:
        return os2Header ? "unsupported compression 4 after an OS/2 header (RLE24)"
                         : "unsupported compression 4 (embedded JPEG)";
    case kCompressionPng:
        return "unsupported compression 5 (embedded PNG)";
    default:
        return Text("unsupported compression %u", compression);
    }
    if (!accepted) {
        return Text("unsupported bit count %u with compression %u", unsigned{bits}, compression);
    }
    return {};
}

// A pixel offset inside the headers (0, say) cannot be where the pixels are: they follow the
// headers, the masks after a 40-byte header and a colour table of the entries the header
// declares (all that the bits can index, for a palette picture that declares none).
void BmpFile::workOutPixelOffset() {
    const std::uint64_t headersEnd = std::uint64_t{kFileHeaderSize} + m_infoHeader.headerSize;
    if (m_fileHeader.pixelOffset >= headersEnd) {
        return;
    }
    const std::uint32_t compression = m_infoHeader.compression;
    std::uint64_t offset = headersEnd;
    if (m_infoHeader.headerSize == kInfoHeaderSize) {
        offset += compression == kCompressionBitFields        ? 12
                  : compression == kCompressionAlphaBitFields ? 16
                                                              : 0;
    }
    std::uint64_t entries = m_infoHeader.coloursUsed;
    if (entries == 0 && m_infoHeader.bitCount <= 8) {
        entries = std::uint64_t{1} << m_infoHeader.bitCount;
    }
    offset += entries * (m_infoHeader.headerSize == kCoreHeaderSize ? 3 : 4);
    m_fileHeader.pixelOffset = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(offset, std::numeric_limits<std::uint32_t>::max()));
}

// Bit-field masks lie at offsets 54, 58 and 62 (and the unused alpha one at 66), right after a
// 40-byte header or inside a longer one, and always before the pixel data.
std::string BmpFile::readMasks() {
    const std::uint32_t compression = m_infoHeader.compression;
    if (compression != kCompressionBitFields && compression != kCompressionAlphaBitFields) {
        m_masks = {0x7C00, 0x03E0, 0x001F}; // 5-5-5, used at 16 bits uncompressed
        return {};
    }
    const std::uint32_t end = compression == kCompressionAlphaBitFields ? 70 : 66;
    if (m_fileHeader.pixelOffset < end) {
        return Text("bit-field masks overlap the pixel data (offset %u)", m_fileHeader.pixelOffset);
    }
    if (m_fileSize < end) {
        return Text("bit-field masks beyond the end of the file (%zu bytes)", m_fileSize);
    }
    const char* names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        m_masks[i] = LoadU32(m_data.data() + kHeadersSize + 4 * i);
        if (!IsUsableMask(m_masks[i], m_infoHeader.bitCount)) {
            return Text("bad %s bit-field mask 0x%08X at %u bits", names[i], m_masks[i],
                        unsigned{m_infoHeader.bitCount});
        }
    }
    readAlphaMask();
    return {};
}

// The alpha mask follows the colour ones: declared by compression 6, or by compression 3 with a
// header long enough to hold it. One that is not a single run of bits inside the pixel, apart
// from the colours, is ignored, as files written with a careless mask must still open.
void BmpFile::readAlphaMask() {
    m_alphaMask = 0;
    const bool declared = m_infoHeader.compression == kCompressionAlphaBitFields ||
                          (m_infoHeader.compression == kCompressionBitFields &&
                           m_infoHeader.headerSize >= kAlphaMaskHeaderSize);
    if (!declared || m_data.size() < kAlphaMaskOffset + 4) {
        return;
    }
    const std::uint32_t mask = LoadU32(m_data.data() + kAlphaMaskOffset);
    const bool apart = (mask & (m_masks[0] | m_masks[1] | m_masks[2])) == 0;
    if (mask != 0 && apart && IsUsableMask(mask, m_infoHeader.bitCount)) {
        m_alphaMask = mask;
    }
}

std::string BmpFile::checkDimensions() const {
    const std::int32_t width = this->width();
    const std::int32_t height = this->height();
    if (width < 1) {
        return Text("width %d below 1", width);
    }
    if (height == 0 || height == std::numeric_limits<std::int32_t>::min()) {
        return Text("height %d", height);
    }
    if (!BlockSizeFor(4, width, height < 0 ? -std::int64_t{height} : height)) {
        return Text("too large: %d x %d pixels (the largest picture Tavrio holds is 2 GiB, "
                    "%s pixels)",
                    width, height < 0 ? -height : height, kLargestPixelCountText);
    }
    return {};
}

std::string BmpFile::checkPixelOffset() const {
    if (m_fileHeader.pixelOffset > m_fileSize) {
        return Text("pixel data beyond the end of the file (offset %u, %zu bytes)",
                    m_fileHeader.pixelOffset, m_fileSize);
    }
    return {};
}

// Every stored row must lie in the file; only the padding of the last one may be cut off. A
// run-length stream describes what it describes, and the rest is filled in.
std::string BmpFile::checkRowsPresent() const {
    if (isRunLengthEncoded()) {
        return {};
    }
    const std::int64_t lastRow = (std::int64_t{width()} * m_infoHeader.bitCount + 7) / 8;
    const std::int64_t needed = m_stride * (height() - 1) + lastRow;
    const auto held = static_cast<std::int64_t>(m_fileSize - m_fileHeader.pixelOffset);
    if (held < needed) {
        return Text("rows missing: %lld of %lld bytes of pixel data", static_cast<long long>(held),
                    static_cast<long long>(needed));
    }
    return {};
}

// The colour table follows the info header (and, after a 40-byte one, its masks), and holds the
// entries that lie wholly before the pixel data.
void BmpFile::readPalette() {
    m_palette.fill(0);
    if (!m_indexed) {
        return;
    }
    std::uint64_t start = std::uint64_t{kFileHeaderSize} + m_infoHeader.headerSize;
    if (m_infoHeader.headerSize == kInfoHeaderSize) {
        start += m_infoHeader.compression == kCompressionBitFields        ? 12
                 : m_infoHeader.compression == kCompressionAlphaBitFields ? 16
                                                                          : 0;
    }
    const std::uint64_t entrySize = m_infoHeader.headerSize == kCoreHeaderSize ? 3 : 4;
    const std::uint64_t end = std::min<std::uint64_t>(m_fileHeader.pixelOffset, m_data.size());
    std::uint64_t entries = end > start ? (end - start) / entrySize : 0;
    if (m_infoHeader.coloursUsed != 0) {
        entries = std::min<std::uint64_t>(entries, m_infoHeader.coloursUsed);
    }
    entries = std::min<std::uint64_t>(entries, m_palette.size());
    const std::uint8_t* table = m_data.data() + start;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = table + entrySize * i;
        m_palette[i] = entry[0] | (std::uint32_t{entry[1]} << 8) | (std::uint32_t{entry[2]} << 16);
    }
}

std::int32_t BmpFile::convertedSize() const {
    return BlockSizeFor(4, width(), height()).value_or(0);
}

ImageBlock BmpFile::createConvertedImage(std::string* why) const {
    if (!m_loaded || m_headersOnly) {
        return {};
    }
    const auto fail = [why](std::string reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return ImageBlock();
    };
    ImageBlock block = ImageBlock::allocate(static_cast<std::size_t>(convertedSize()));
    if (!block) {
        return fail(Text("not enough memory to hold %d x %d pixels", width(), height()));
    }
    writeConvertedHeaders(block.data());
    if (!convertAllRows(block.data() + kHeadersSize)) {
        return fail("cannot be read whole: " + readFailure());
    }
    return block;
}

const std::uint8_t* BmpFile::sourceRow(RowRange range, std::int32_t convertedRow) const {
    const std::int32_t stored = m_flipped ? height() - 1 - convertedRow : convertedRow;
    const std::uint8_t* rows = range.rows != nullptr ? range.rows : pixelData();
    return rows + std::int64_t{stored - range.firstStored} * m_stride;
}

std::uint8_t* BmpFile::targetRow(std::uint8_t* target, RowRange range,
                                 std::int32_t convertedRow) const {
    return target + std::int64_t{convertedRow - range.first} * width() * 4;
}

void BmpFile::convertPixels(std::uint8_t* target, RowRange range) const {
    switch (m_infoHeader.bitCount) {
    case 1:
        return convertPackedIndices<1>(target, range);
    case 2:
        return convertPackedIndices<2>(target, range);
    case 4:
        return convertPackedIndices<4>(target, range);
    case 8:
        return convertPackedIndices<8>(target, range);
    case 16:
        return convertBitFields(target, range);
    default:
        return m_infoHeader.compression == kCompressionRgb ? copyTrueColour(target, range)
                                                           : convertBitFields(target, range);
    }
}

bool BmpFile::convertAllRows(std::uint8_t* target) const {
    if (isRunLengthEncoded()) {
        return m_infoHeader.compression == kCompressionRle4 ? decodeRunLengths<4>(target)
                                                            : decodeRunLengths<8>(target);
    }
    // Bands of rows, taken in turn by a few threads; each writes only its own rows (and, for a
    // reader opened for bands, reads them from the file first).
    const std::int32_t bandRows = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_stride, 1), 1, height()));
    std::atomic<std::int32_t> nextRow{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        ImageBlock scratch;
        try {
            for (std::int32_t first = nextRow.fetch_add(bandRows); first < height() && !failed;
                 first = nextRow.fetch_add(bandRows)) {
                if (!convertRowsWith(first, std::min(bandRows, height() - first),
                                     target + std::int64_t{first} * width() * 4, scratch)) {
                    failed = true;
                }
            }
        } catch (const std::bad_alloc&) {
            noteReadFailure(kNoMemory);
            failed = true;
        }
    };
    const std::int64_t pixels = std::int64_t{width()} * height();
    const unsigned threads =
        pixels < kPixelsWorthThreads
            ? 1
            : std::clamp(std::thread::hardware_concurrency(), 1u, kMostConversionThreads);
    RunOnThreads(threads, work);
    return !failed;
}

unsigned BmpFile::runLengthThreads() const {
    if (m_runLengthThreads != 0) {
        return m_runLengthThreads;
    }
    return std::int64_t{width()} * height() < kPixelsWorthThreads
               ? 1
               : std::clamp(std::thread::hardware_concurrency(), 1u, kMostConversionThreads);
}

bool BmpFile::hasVisibleAlpha() const {
    if (m_alphaMask == 0 || !m_loaded || m_headersOnly) {
        return false;
    }
    if (!m_visibleAlpha) {
        m_visibleAlpha = anyAlphaBitSet();
    }
    return *m_visibleAlpha;
}

// Whether any pixel has a bit of its alpha set: read a band at a time, as the conversion reads.
bool BmpFile::anyAlphaBitSet() const {
    const int bytes = m_infoHeader.bitCount / 8;
    const std::int32_t bandRows = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_stride, 1), 1, height()));
    ImageBlock scratch;
    for (std::int32_t first = 0; first < height(); first += bandRows) {
        RowRange range{first, std::min(bandRows, height() - first)};
        if (m_fd >= 0 && !readStoredRows(range, scratch)) {
            return true; // taken as there: the conversion will meet the same failure
        }
        for (std::int32_t y = range.first; y < range.first + range.count; ++y) {
            const std::uint8_t* row = sourceRow(range, y);
            for (const std::uint8_t* p = row; p < row + bytes * width(); p += bytes) {
                const std::uint32_t pixel = bytes == 2   ? LoadU16(p)
                                            : bytes == 3 ? p[0] | p[1] << 8 | p[2] << 16
                                                         : LoadU32(p);
                if ((pixel & m_alphaMask) != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::size_t BmpFile::writeSavedHeaders(std::uint8_t* target) const {
    if (hasVisibleAlpha()) {
        WriteAlphaHeaders(width(), height(), m_infoHeader.xPixelsPerMetre,
                          m_infoHeader.yPixelsPerMetre, target);
        return kAlphaHeadersSize;
    }
    writeConvertedHeaders(target);
    return kHeadersSize;
}

std::uint64_t BmpFile::savedSize() const {
    return std::uint64_t(convertedSize()) - kHeadersSize +
           (hasVisibleAlpha() ? kAlphaHeadersSize : kHeadersSize);
}

void BmpFile::writeConvertedHeaders(std::uint8_t* target) const {
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(convertedSize()) - kHeadersSize;
    WriteFileHeader(MakeFileHeader(pixelBytes), target);
    WriteInfoHeader(MakeInfoHeader(width(), height(), 32, pixelBytes, m_infoHeader.xPixelsPerMetre,
                                   m_infoHeader.yPixelsPerMetre),
                    target + kFileHeaderSize);
}

std::uint32_t BmpFile::paletteColour(std::uint32_t index) const {
    return index < m_palette.size() ? m_palette[index] : 0;
}

std::uint32_t BmpFile::alphaMask() const {
    constexpr std::size_t kAlphaMaskOffset = 66;
    const bool declared =
        m_infoHeader.headerSize >= 56 || m_infoHeader.compression == kCompressionAlphaBitFields;
    return m_loaded && declared && m_data.size() >= kAlphaMaskOffset + 4
               ? LoadU32(m_data.data() + kAlphaMaskOffset)
               : 0;
}

std::string BmpFile::description() const {
    if (!m_loaded) {
        return {};
    }
    char text[4096] = {};
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | %s | %s | %s]", width(), height(),
                  static_cast<int>(m_infoHeader.bitCount),
                  isRunLengthEncoded() ? "Compressed" : "Not compressed",
                  m_flipped ? "Flipped" : "Not flipped", m_indexed ? "Indexed" : "Not Indexed");
    return text;
}
