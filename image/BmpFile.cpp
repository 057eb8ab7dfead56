#include "BmpFile.h"

#include "SizeLimits.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <system_error>

CBmpFile::CBmpFile(const std::filesystem::path& path) {
    Open(path);
}

CBmpFile::CBmpFile(ImageBlock fileBytes) {
    m_nFileSize = fileBytes.size();
    m_data = std::move(fileBytes);
    ReadHeaders();
}

void CBmpFile::Open(const std::filesystem::path& path) {
    Reset();
    // Devices and pipes have no length to read up to; only a plain file can be taken whole.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return;
    }
    const long length = std::ftell(file.get());
    if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return;
    }
    m_nFileSize = static_cast<std::size_t>(length);
    m_data = ImageBlock::Allocate(m_nFileSize);
    if (!m_data) {
        Reset();
        return;
    }
    std::setvbuf(file.get(), nullptr, _IONBF, 0); // one read straight into the block
    const std::size_t read = std::fread(m_data.data(), 1, m_nFileSize, file.get());
    file.reset();
    if (read != m_nFileSize) {
        Reset();
        return;
    }
    ReadHeaders();
}

void CBmpFile::Reset() {
    m_bLoaded = false;
    m_data = ImageBlock();
    m_nFileSize = 0;
    m_bIndexed = false;
    m_bFlipped = false;
    m_nStride = 0;
    m_nBytesPerPixel = 0;
}

void CBmpFile::ReadHeaders() {
    if (m_nFileSize < static_cast<std::size_t>(kHeadersSize)) {
        Reset();
        return;
    }
    m_fileHeader = ReadFileHeader(m_data.data());
    m_infoHeader = ReadInfoHeader(m_data.data() + kFileHeaderSize);
    const std::int32_t height = m_infoHeader.biHeight;
    const bool sizeFits =
        m_infoHeader.biWidth >= 1 && height != 0 &&
        height != std::numeric_limits<std::int32_t>::min() &&
        BlockSizeFor(4, m_infoHeader.biWidth, height < 0 ? -std::int64_t{height} : height);
    if (!IsSupported() || !sizeFits || m_fileHeader.bfOffBits > m_nFileSize) {
        Reset();
        return;
    }
    m_nBytesPerPixel = m_infoHeader.biBitCount / 8;
    m_bIndexed = m_infoHeader.biBitCount == 8;
    m_bFlipped = height < 0;
    m_infoHeader.biHeight = m_bFlipped ? -height : height;
    m_nStride = ComputeStride();
    if (!HasAllRows()) {
        Reset();
        return;
    }
    ReadPalette();
    m_bLoaded = true;
}

bool CBmpFile::IsSupported() const {
    if (m_infoHeader.biSize < kInfoHeaderSize) {
        return false; // the old OS/2 headers lay their fields out differently
    }
    switch (m_infoHeader.biCompression) {
    case BI_RGB:
        return m_infoHeader.biBitCount == 8 || m_infoHeader.biBitCount == 16 ||
               m_infoHeader.biBitCount == 24 || m_infoHeader.biBitCount == 32;
    case BI_RLE8:
        return m_infoHeader.biBitCount == 8;
    default:
        return false;
    }
}

std::int64_t CBmpFile::ComputeStride() const {
    return m_infoHeader.biCompression == BI_RGB ? RowStride(Width(), m_infoHeader.biBitCount) : 0;
}

// Every stored row must lie in the file; only the padding of the last one may be cut off.
bool CBmpFile::HasAllRows() const {
    if (m_infoHeader.biCompression != BI_RGB) {
        return true; // a stream: whatever it does not describe is filled in
    }
    const std::int64_t needed =
        m_nStride * (Height() - 1) + std::int64_t{Width()} * m_nBytesPerPixel;
    const std::int64_t held = static_cast<std::int64_t>(m_nFileSize - m_fileHeader.bfOffBits);
    return held >= needed;
}

// The colour table lies between the end of the info header and the pixel data.
void CBmpFile::ReadPalette() {
    m_palette.fill(0);
    if (!m_bIndexed) {
        return;
    }
    const std::uint64_t start = std::uint64_t{kFileHeaderSize} + m_infoHeader.biSize;
    const std::uint64_t end = m_fileHeader.bfOffBits;
    std::uint64_t entries = end > start ? (end - start) / 4 : 0;
    if (m_infoHeader.biClrUsed != 0 && m_infoHeader.biClrUsed < entries) {
        entries = m_infoHeader.biClrUsed;
    }
    if (entries > m_palette.size()) {
        entries = m_palette.size();
    }
    const std::uint8_t* table = m_data.data() + start;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = table + 4 * i;
        m_palette[i] = entry[0] | (std::uint32_t{entry[1]} << 8) | (std::uint32_t{entry[2]} << 16);
    }
}

std::int32_t CBmpFile::GetConvertedSize() const {
    return BlockSizeFor(4, Width(), Height()).value_or(0);
}

ImageBlock CBmpFile::CreateConvertedImage() const {
    if (!m_bLoaded) {
        return {};
    }
    ImageBlock block = ImageBlock::Allocate(static_cast<std::size_t>(GetConvertedSize()));
    if (!block) {
        return block;
    }
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(GetConvertedSize()) - kHeadersSize;
    WriteFileHeader(MakeFileHeader(pixelBytes), block.data());
    WriteInfoHeader(MakeInfoHeader(Width(), Height(), 32, pixelBytes, m_infoHeader.biXPelsPerMeter,
                                   m_infoHeader.biYPelsPerMeter),
                    block.data() + kFileHeaderSize);
    ConvertPixels(block.data() + kHeadersSize);
    return block;
}

const std::uint8_t* CBmpFile::GetSourceRow(std::int32_t convertedRow) const {
    const std::int32_t stored = m_bFlipped ? Height() - 1 - convertedRow : convertedRow;
    return PixelData() + stored * m_nStride;
}

std::uint8_t* CBmpFile::GetTargetRow(std::uint8_t* target, std::int32_t convertedRow) const {
    return target + std::int64_t{convertedRow} * Width() * 4;
}

void CBmpFile::ConvertPixels(std::uint8_t* target) const {
    if (m_infoHeader.biCompression == BI_RLE8) {
        DecodeRle8(target);
    } else if (m_bIndexed) {
        ConvertIndexed(target);
    } else if (m_infoHeader.biBitCount == 16) {
        Convert555(target);
    } else {
        CopyTrueColour(target);
    }
}

std::uint32_t CBmpFile::GetPaletteColour(std::uint32_t index) const {
    return index < m_palette.size() ? m_palette[index] : 0;
}

std::wstring CBmpFile::GetInfoText() const {
    if (!m_bLoaded) {
        return {};
    }
    char text[4096] = {};
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | %s | %s | %s]", Width(), Height(),
                  static_cast<int>(m_infoHeader.biBitCount),
                  m_infoHeader.biCompression != BI_RGB ? "Compressed" : "Not compressed",
                  m_bFlipped ? "Flipped" : "Not flipped", m_bIndexed ? "Indexed" : "Not Indexed");
    return std::wstring(text, text + std::char_traits<char>::length(text));
}
