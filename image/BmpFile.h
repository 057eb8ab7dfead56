#pragma once

#include "BmpHeaders.h"
#include "ImageBlock.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// One BMP file read whole into memory: its headers, whether it is accepted, the layout of its
// pixel data, and its conversion into a complete 32-bpp bottom-up image block. It lives for one
// load only.
//
// Accepted: uncompressed files of 8, 16 (5-5-5), 24 or 32 bits per pixel, and RLE8 files of 8
// bits, with an info header of at least 40 bytes, a width of at least 1, a height other than 0,
// pixel data that begins inside the file and, uncompressed, holds every row, and a converted
// image that fits a signed 32-bit size. Anything else is refused: the reader is not loaded.
class CBmpFile {
public:
    explicit CBmpFile(const std::filesystem::path& path);
    // The same acceptance and conversion for a file already in memory.
    explicit CBmpFile(ImageBlock fileBytes);

    CBmpFile(const CBmpFile&) = delete;
    CBmpFile& operator=(const CBmpFile&) = delete;

    bool IsLoaded() const { return m_bLoaded; }

    // The complete converted image of GetConvertedSize() bytes, or an empty block when the memory
    // cannot be had. Only for a loaded reader.
    ImageBlock CreateConvertedImage() const;
    // 4 x width x height + 54. Only for a loaded reader.
    std::int32_t GetConvertedSize() const;
    // "[WxH | Nbpp | Compressed | Flipped | Indexed]"; empty when not loaded.
    std::wstring GetInfoText() const;

private:
    void Open(const std::filesystem::path& path);
    void Reset();
    void ReadHeaders();
    bool IsSupported() const;
    bool HasAllRows() const;
    std::int64_t ComputeStride() const;
    void ReadPalette();

    std::int32_t Width() const { return m_infoHeader.biWidth; }
    std::int32_t Height() const { return m_infoHeader.biHeight; }
    const std::uint8_t* PixelData() const { return m_data.data() + m_fileHeader.bfOffBits; }
    // The stored row that becomes converted row y (converted rows count from the bottom).
    const std::uint8_t* GetSourceRow(std::int32_t convertedRow) const;
    std::uint8_t* GetTargetRow(std::uint8_t* target, std::int32_t convertedRow) const;

    void ConvertPixels(std::uint8_t* target) const;
    void CopyTrueColour(std::uint8_t* target) const;
    void Convert555(std::uint8_t* target) const;
    void ConvertIndexed(std::uint8_t* target) const;
    void DecodeRle8(std::uint8_t* target) const;
    std::uint32_t GetPaletteColour(std::uint32_t index) const;

    bool m_bLoaded = false;
    ImageBlock m_data;
    std::size_t m_nFileSize = 0;
    bool m_bIndexed = false;
    bool m_bFlipped = false;
    std::int64_t m_nStride = 0;
    std::int32_t m_nBytesPerPixel = 0;
    BITMAPFILEHEADER m_fileHeader;
    BITMAPINFOHEADER m_infoHeader;
    // The entries the file holds, each as blue, green, red, 0; the rest black.
    std::array<std::uint32_t, 256> m_palette{};
};
