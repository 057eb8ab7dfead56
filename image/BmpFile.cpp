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

CBmpFile::CBmpFile(const std::filesystem::path& path, Reading reading) {
    Open(path, reading);
}

CBmpFile::~CBmpFile() {
    if (m_nFd >= 0) {
        ::close(m_nFd);
    }
}

CBmpFile::CBmpFile(ImageBlock fileBytes) {
    m_nFileSize = fileBytes.size();
    m_data = std::move(fileBytes);
    ReadHeaders();
}

void CBmpFile::Open(const std::filesystem::path& path, Reading reading) {
    // Opened without waiting, and checked through the descriptor: whatever is swapped in under
    // the name (a FIFO, a device), nothing blocks, and only a plain file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return Refuse(errno == ENOENT || errno == ENOTDIR
                          ? std::string("no such file")
                          : std::string("cannot be opened: ") + std::strerror(errno));
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        return Refuse(std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return Refuse(std::string("cannot be read: ") + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return Refuse("not a regular file");
    }
    // Reads wait for the disk as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_nFileSize = static_cast<std::size_t>(status.st_size);
    m_opened = {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    std::setvbuf(file.get(), nullptr, _IONBF, 0); // reads straight into the blocks
    // The headers first; then, for a picture they accept, only the bytes it is made of.
    m_bHeadersOnly = true;
    if (!ReadFrom(file.get(), std::min(m_nFileSize, kBytesForHeaders))) {
        return;
    }
    ReadHeaders();
    if (!m_bLoaded || reading == Reading::HeadersOnly) {
        return;
    }
    m_bLoaded = false;
    m_bHeadersOnly = false;
    if (reading == Reading::Bands) {
        // Only the headers and the colour table now; the rows, or the run-length stream, when
        // they are converted.
        if (!ReadFrom(file.get(), std::min<std::size_t>(m_fileHeader.bfOffBits, kBytesForTable))) {
            return;
        }
        m_nFd = ::dup(fd);
        if (m_nFd < 0) {
            return Refuse(std::string("cannot be read: ") + std::strerror(errno));
        }
    } else if (!ReadFrom(file.get(), GetBytesUsed())) {
        return;
    }
    ReadPalette();
    m_bLoaded = true;
}

bool CBmpFile::ReadStoredRows(RowRange& range, ImageBlock& scratch) const {
    const std::int32_t low = m_bFlipped ? Height() - range.first - range.count : range.first;
    const std::uint64_t rowBytes = (std::uint64_t(Width()) * m_infoHeader.biBitCount + 7) / 8;
    const std::uint64_t bytes = std::uint64_t(m_nStride) * (range.count - 1) + rowBytes;
    if (scratch.size() < bytes) {
        scratch = ImageBlock::Allocate(static_cast<std::size_t>(bytes));
        if (!scratch) {
            NoteReadFailure(kNoMemory);
            return false;
        }
    }
    if (!ReadFileBytes(m_fileHeader.bfOffBits + std::uint64_t(m_nStride) * low, scratch.data(),
                       bytes)) {
        return false;
    }
    range.rows = scratch.data();
    range.firstStored = low;
    return true;
}

bool CBmpFile::ReadFileBytes(std::uint64_t offset, std::uint8_t* into, std::uint64_t count) const {
    std::uint64_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(m_nFd, into + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            NoteReadFailure(n == 0 ? kShortRead : errno); // at 0, the bytes are not there any more
            return false;
        }
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

void CBmpFile::NoteReadFailure(int failure) const {
    m_readFailure = failure;
}

std::string CBmpFile::GetReadFailure() const {
    const int failure = m_readFailure;
    if (failure == kNoMemory) {
        return Text("not enough memory to hold %d x %d pixels", Width(), Height());
    }
    struct stat now {};
    const bool changed = failure == kShortRead || (m_nFd >= 0 && ::fstat(m_nFd, &now) == 0 &&
                                                   FileStamp{now.st_size, now.st_mtim.tv_sec,
                                                             now.st_mtim.tv_nsec} != m_opened);
    if (changed) {
        return "the file changed while it was read";
    }
    return std::string("cannot be read: ") + std::strerror(failure > 0 ? failure : EIO);
}

bool CBmpFile::ConvertRows(std::int32_t first, std::int32_t count, std::uint8_t* target) {
    return ConvertRowsWith(first, count, target, m_band);
}

bool CBmpFile::ConvertRowsWith(std::int32_t first, std::int32_t count, std::uint8_t* target,
                               ImageBlock& scratch) const {
    if (!CanConvertBands() || m_bHeadersOnly || first < 0 || count < 1 ||
        count > Height() - first) {
        return false;
    }
    if (m_nFd < 0) {
        ConvertPixels(target, {first, count});
        return true;
    }
    const std::int32_t bandRows = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_nStride, 1), 1, count));
    for (std::int32_t done = 0; done < count; done += bandRows) {
        RowRange range{first + done, std::min(bandRows, count - done)};
        if (!ReadStoredRows(range, scratch)) {
            return false;
        }
        ConvertPixels(target + std::int64_t{done} * Width() * 4, range);
    }
    return true;
}

// The file's first size bytes, as the whole of m_data.
bool CBmpFile::ReadFrom(std::FILE* file, std::size_t size) {
    m_data = ImageBlock::Allocate(size);
    if (!m_data && size != 0) {
        Refuse("out of memory");
        return false;
    }
    if (size != 0 &&
        (std::fseek(file, 0, SEEK_SET) != 0 || std::fread(m_data.data(), 1, size, file) != size)) {
        Refuse("cannot be read: the file changed or is damaged");
        return false;
    }
    return true;
}

// The bytes up to the end of the pixel data: for rows, up to the last one's last pixel; for a
// run-length stream, up to the end of the file but no further than a decoder that writes at
// least a pixel for each two bytes (and a row's end for each row) could use.
std::size_t CBmpFile::GetBytesUsed() const {
    const std::uint64_t offset = m_fileHeader.bfOffBits;
    const std::uint64_t pixels = std::uint64_t(Width()) * std::uint64_t(Height());
    const std::uint64_t data =
        IsRunLengthEncoded() ? std::min<std::uint64_t>(m_nFileSize - offset,
                                                       2 * pixels + 4 * std::uint64_t(Height()) + 4)
                             : std::uint64_t(m_nStride) * std::uint64_t(Height() - 1) +
                                   (std::uint64_t(Width()) * m_infoHeader.biBitCount + 7) / 8;
    return static_cast<std::size_t>(std::min<std::uint64_t>(offset + data, m_nFileSize));
}

void CBmpFile::Refuse(std::string reason) {
    m_bLoaded = false;
    m_strRefusal = std::move(reason);
    m_data = ImageBlock();
    m_bIndexed = false;
    m_bFlipped = false;
    m_nStride = 0;
}

void CBmpFile::ReadHeaders() {
    if (m_nFileSize < static_cast<std::size_t>(kHeadersSize)) {
        // Too short to tell what it is, an empty file is only that.
        const std::string notABmp =
            m_data.size() >= 2 ? NotABmpReason(m_data.data(), m_data.size()) : std::string();
        return Refuse(notABmp.empty() ? Text("too short for a BMP file (%zu bytes)", m_nFileSize)
                                      : notABmp);
    }
    m_fileHeader = ReadFileHeader(m_data.data());
    m_infoHeader.biSize = LoadU32(m_data.data() + kFileHeaderSize);
    std::string why = CheckHeaderSize();
    if (why.empty()) {
        m_infoHeader = ReadAnyInfoHeader(m_data.data() + kFileHeaderSize, m_infoHeader.biSize);
        why = CheckPixelFormat();
    }
    if (why.empty()) {
        WorkOutPixelOffset();
    }
    if (why.empty()) {
        why = ReadMasks();
    }
    if (why.empty()) {
        why = CheckDimensions();
    }
    if (why.empty()) {
        why = CheckPixelOffset();
    }
    if (why.empty()) {
        m_bIndexed = m_infoHeader.biBitCount <= 8;
        m_bFlipped = Height() < 0;
        m_infoHeader.biHeight = m_bFlipped ? -Height() : Height();
        m_nStride = IsRunLengthEncoded() ? 0 : RowStride(Width(), m_infoHeader.biBitCount);
        why = CheckRowsPresent();
    }
    if (!why.empty()) {
        // Read from what is not a BMP file at all, the fields would only mislead.
        const std::string notABmp = NotABmpReason(m_data.data(), m_data.size());
        return Refuse(notABmp.empty() ? why : notABmp);
    }
    if (!m_bHeadersOnly) {
        ReadPalette();
    }
    m_bLoaded = true;
}

std::string CBmpFile::CheckHeaderSize() const {
    const std::uint32_t size = m_infoHeader.biSize;
    if (size < kCoreHeaderSize || (size > kCoreHeaderSize && size < 16)) {
        return Text("unsupported header size %u", size);
    }
    return {};
}

std::string CBmpFile::CheckPixelFormat() const {
    const std::uint32_t compression = m_infoHeader.biCompression;
    const std::uint16_t bits = m_infoHeader.biBitCount;
    const std::uint32_t headerSize = m_infoHeader.biSize;
    const bool os2Header = (headerSize >= 16 && headerSize < kInfoHeaderSize) || headerSize == 64;
    bool accepted = false;
    switch (compression) {
    case BI_RGB:
        accepted = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
                   bits == 32;
        break;
    case BI_RLE8:
        accepted = bits == 8;
        break;
    case BI_RLE4:
        accepted = bits == 4;
        break;
    case BI_BITFIELDS:
        if (os2Header) {
            return "unsupported compression 3 after an OS/2 header (Huffman coding)";
        }
        [[fallthrough]];
    case BI_ALPHABITFIELDS:
        accepted = bits == 16 || bits == 24 || bits == 32;
        break;
    case BI_JPEG:
        return os2Header ? "unsupported compression 4 after an OS/2 header (RLE24)"
                         : "unsupported compression 4 (embedded JPEG)";
    case BI_PNG:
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
void CBmpFile::WorkOutPixelOffset() {
    const std::uint64_t headersEnd = std::uint64_t{kFileHeaderSize} + m_infoHeader.biSize;
    if (m_fileHeader.bfOffBits >= headersEnd) {
        return;
    }
    const std::uint32_t compression = m_infoHeader.biCompression;
    std::uint64_t offset = headersEnd;
    if (m_infoHeader.biSize == kInfoHeaderSize) {
        offset += compression == BI_BITFIELDS ? 12 : compression == BI_ALPHABITFIELDS ? 16 : 0;
    }
    std::uint64_t entries = m_infoHeader.biClrUsed;
    if (entries == 0 && m_infoHeader.biBitCount <= 8) {
        entries = std::uint64_t{1} << m_infoHeader.biBitCount;
    }
    offset += entries * (m_infoHeader.biSize == kCoreHeaderSize ? 3 : 4);
    m_fileHeader.bfOffBits = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(offset, std::numeric_limits<std::uint32_t>::max()));
}

// Bit-field masks lie at offsets 54, 58 and 62 (and the unused alpha one at 66), right after a
// 40-byte header or inside a longer one, and always before the pixel data.
std::string CBmpFile::ReadMasks() {
    const std::uint32_t compression = m_infoHeader.biCompression;
    if (compression != BI_BITFIELDS && compression != BI_ALPHABITFIELDS) {
        m_masks = {0x7C00, 0x03E0, 0x001F}; // 5-5-5, used at 16 bits uncompressed
        return {};
    }
    const std::uint32_t end = compression == BI_ALPHABITFIELDS ? 70 : 66;
    if (m_fileHeader.bfOffBits < end) {
        return Text("bit-field masks overlap the pixel data (offset %u)", m_fileHeader.bfOffBits);
    }
    if (m_nFileSize < end) {
        return Text("bit-field masks beyond the end of the file (%zu bytes)", m_nFileSize);
    }
    const char* names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        m_masks[i] = LoadU32(m_data.data() + kHeadersSize + 4 * i);
        if (!IsUsableMask(m_masks[i], m_infoHeader.biBitCount)) {
            return Text("bad %s bit-field mask 0x%08X at %u bits", names[i], m_masks[i],
                        unsigned{m_infoHeader.biBitCount});
        }
    }
    ReadAlphaMask();
    return {};
}

// The alpha mask follows the colour ones: declared by compression 6, or by compression 3 with a
// header long enough to hold it. One that is not a single run of bits inside the pixel, apart
// from the colours, is ignored, as files written with a careless mask must still open.
void CBmpFile::ReadAlphaMask() {
    m_alphaMask = 0;
    const bool declared =
        m_infoHeader.biCompression == BI_ALPHABITFIELDS ||
        (m_infoHeader.biCompression == BI_BITFIELDS && m_infoHeader.biSize >= kAlphaMaskHeaderSize);
    if (!declared || m_data.size() < kAlphaMaskOffset + 4) {
        return;
    }
    const std::uint32_t mask = LoadU32(m_data.data() + kAlphaMaskOffset);
    const bool apart = (mask & (m_masks[0] | m_masks[1] | m_masks[2])) == 0;
    if (mask != 0 && apart && IsUsableMask(mask, m_infoHeader.biBitCount)) {
        m_alphaMask = mask;
    }
}

std::string CBmpFile::CheckDimensions() const {
    const std::int32_t width = Width();
    const std::int32_t height = Height();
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

std::string CBmpFile::CheckPixelOffset() const {
    if (m_fileHeader.bfOffBits > m_nFileSize) {
        return Text("pixel data beyond the end of the file (offset %u, %zu bytes)",
                    m_fileHeader.bfOffBits, m_nFileSize);
    }
    return {};
}

// Every stored row must lie in the file; only the padding of the last one may be cut off. A
// run-length stream describes what it describes, and the rest is filled in.
std::string CBmpFile::CheckRowsPresent() const {
    if (IsRunLengthEncoded()) {
        return {};
    }
    const std::int64_t lastRow = (std::int64_t{Width()} * m_infoHeader.biBitCount + 7) / 8;
    const std::int64_t needed = m_nStride * (Height() - 1) + lastRow;
    const auto held = static_cast<std::int64_t>(m_nFileSize - m_fileHeader.bfOffBits);
    if (held < needed) {
        return Text("rows missing: %lld of %lld bytes of pixel data", static_cast<long long>(held),
                    static_cast<long long>(needed));
    }
    return {};
}

// The colour table follows the info header (and, after a 40-byte one, its masks), and holds the
// entries that lie wholly before the pixel data.
void CBmpFile::ReadPalette() {
    m_palette.fill(0);
    if (!m_bIndexed) {
        return;
    }
    std::uint64_t start = std::uint64_t{kFileHeaderSize} + m_infoHeader.biSize;
    if (m_infoHeader.biSize == kInfoHeaderSize) {
        start += m_infoHeader.biCompression == BI_BITFIELDS        ? 12
                 : m_infoHeader.biCompression == BI_ALPHABITFIELDS ? 16
                                                                   : 0;
    }
    const std::uint64_t entrySize = m_infoHeader.biSize == kCoreHeaderSize ? 3 : 4;
    const std::uint64_t end = std::min<std::uint64_t>(m_fileHeader.bfOffBits, m_data.size());
    std::uint64_t entries = end > start ? (end - start) / entrySize : 0;
    if (m_infoHeader.biClrUsed != 0) {
        entries = std::min<std::uint64_t>(entries, m_infoHeader.biClrUsed);
    }
    entries = std::min<std::uint64_t>(entries, m_palette.size());
    const std::uint8_t* table = m_data.data() + start;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = table + entrySize * i;
        m_palette[i] = entry[0] | (std::uint32_t{entry[1]} << 8) | (std::uint32_t{entry[2]} << 16);
    }
}

std::int32_t CBmpFile::GetConvertedSize() const {
    return BlockSizeFor(4, Width(), Height()).value_or(0);
}

ImageBlock CBmpFile::CreateConvertedImage(std::string* why) const {
    if (!m_bLoaded || m_bHeadersOnly) {
        return {};
    }
    const auto fail = [why](std::string reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return ImageBlock();
    };
    ImageBlock block = ImageBlock::Allocate(static_cast<std::size_t>(GetConvertedSize()));
    if (!block) {
        return fail(Text("not enough memory to hold %d x %d pixels", Width(), Height()));
    }
    WriteConvertedHeaders(block.data());
    if (!ConvertAllRows(block.data() + kHeadersSize)) {
        return fail("cannot be read whole: " + GetReadFailure());
    }
    return block;
}

const std::uint8_t* CBmpFile::GetSourceRow(RowRange range, std::int32_t convertedRow) const {
    const std::int32_t stored = m_bFlipped ? Height() - 1 - convertedRow : convertedRow;
    const std::uint8_t* rows = range.rows != nullptr ? range.rows : PixelData();
    return rows + std::int64_t{stored - range.firstStored} * m_nStride;
}

std::uint8_t* CBmpFile::GetTargetRow(std::uint8_t* target, RowRange range,
                                     std::int32_t convertedRow) const {
    return target + std::int64_t{convertedRow - range.first} * Width() * 4;
}

void CBmpFile::ConvertPixels(std::uint8_t* target, RowRange range) const {
    switch (m_infoHeader.biBitCount) {
    case 1:
        return ConvertPackedIndices<1>(target, range);
    case 2:
        return ConvertPackedIndices<2>(target, range);
    case 4:
        return ConvertPackedIndices<4>(target, range);
    case 8:
        return ConvertPackedIndices<8>(target, range);
    case 16:
        return ConvertBitFields(target, range);
    default:
        return m_infoHeader.biCompression == BI_RGB ? CopyTrueColour(target, range)
                                                    : ConvertBitFields(target, range);
    }
}

bool CBmpFile::ConvertAllRows(std::uint8_t* target) const {
    if (IsRunLengthEncoded()) {
        return m_infoHeader.biCompression == BI_RLE4 ? DecodeRunLengths<4>(target)
                                                     : DecodeRunLengths<8>(target);
    }
    // Bands of rows, taken in turn by a few threads; each writes only its own rows (and, for a
    // reader opened for bands, reads them from the file first).
    const std::int32_t bandRows = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_nStride, 1), 1, Height()));
    std::atomic<std::int32_t> nextRow{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        ImageBlock scratch;
        try {
            for (std::int32_t first = nextRow.fetch_add(bandRows); first < Height() && !failed;
                 first = nextRow.fetch_add(bandRows)) {
                if (!ConvertRowsWith(first, std::min(bandRows, Height() - first),
                                     target + std::int64_t{first} * Width() * 4, scratch)) {
                    failed = true;
                }
            }
        } catch (const std::bad_alloc&) {
            NoteReadFailure(kNoMemory);
            failed = true;
        }
    };
    const std::int64_t pixels = std::int64_t{Width()} * Height();
    const unsigned threads =
        pixels < kPixelsWorthThreads
            ? 1
            : std::clamp(std::thread::hardware_concurrency(), 1u, kMostConversionThreads);
    RunOnThreads(threads, work);
    return !failed;
}

bool CBmpFile::HasVisibleAlpha() const {
    if (m_alphaMask == 0 || !m_bLoaded || m_bHeadersOnly) {
        return false;
    }
    if (!m_visibleAlpha) {
        m_visibleAlpha = AnyAlphaBitSet();
    }
    return *m_visibleAlpha;
}

// Whether any pixel has a bit of its alpha set: read a band at a time, as the conversion reads.
bool CBmpFile::AnyAlphaBitSet() const {
    const int bytes = m_infoHeader.biBitCount / 8;
    const std::int32_t bandRows = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_nStride, 1), 1, Height()));
    ImageBlock scratch;
    for (std::int32_t first = 0; first < Height(); first += bandRows) {
        RowRange range{first, std::min(bandRows, Height() - first)};
        if (m_nFd >= 0 && !ReadStoredRows(range, scratch)) {
            return true; // taken as there: the conversion will meet the same failure
        }
        for (std::int32_t y = range.first; y < range.first + range.count; ++y) {
            const std::uint8_t* row = GetSourceRow(range, y);
            for (const std::uint8_t* p = row; p < row + bytes * Width(); p += bytes) {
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

std::size_t CBmpFile::WriteSavedHeaders(std::uint8_t* target) const {
    if (HasVisibleAlpha()) {
        WriteAlphaHeaders(Width(), Height(), m_infoHeader.biXPelsPerMeter,
                          m_infoHeader.biYPelsPerMeter, target);
        return kAlphaHeadersSize;
    }
    WriteConvertedHeaders(target);
    return kHeadersSize;
}

std::uint64_t CBmpFile::GetSavedSize() const {
    return std::uint64_t(GetConvertedSize()) - kHeadersSize +
           (HasVisibleAlpha() ? kAlphaHeadersSize : kHeadersSize);
}

void CBmpFile::WriteConvertedHeaders(std::uint8_t* target) const {
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(GetConvertedSize()) - kHeadersSize;
    WriteFileHeader(MakeFileHeader(pixelBytes), target);
    WriteInfoHeader(MakeInfoHeader(Width(), Height(), 32, pixelBytes, m_infoHeader.biXPelsPerMeter,
                                   m_infoHeader.biYPelsPerMeter),
                    target + kFileHeaderSize);
}

std::uint32_t CBmpFile::GetPaletteColour(std::uint32_t index) const {
    return index < m_palette.size() ? m_palette[index] : 0;
}

std::uint32_t CBmpFile::GetAlphaMask() const {
    constexpr std::size_t kAlphaMaskOffset = 66;
    const bool declared =
        m_infoHeader.biSize >= 56 || m_infoHeader.biCompression == BI_ALPHABITFIELDS;
    return m_bLoaded && declared && m_data.size() >= kAlphaMaskOffset + 4
               ? LoadU32(m_data.data() + kAlphaMaskOffset)
               : 0;
}

std::wstring CBmpFile::GetDescription() const {
    if (!m_bLoaded) {
        return {};
    }
    char text[4096] = {};
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | %s | %s | %s]", Width(), Height(),
                  static_cast<int>(m_infoHeader.biBitCount),
                  IsRunLengthEncoded() ? "Compressed" : "Not compressed",
                  m_bFlipped ? "Flipped" : "Not flipped", m_bIndexed ? "Indexed" : "Not Indexed");
    return std::wstring(text, text + std::char_traits<char>::length(text));
}
