// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AfxTypes.h"

#include <string>

class QPainter;
class CWnd;

constexpr UINT TA_LEFT = 0;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BASELINE = 24;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
constexpr DWORD SRCCOPY = 0x00CC0020;

struct BITMAPINFO; // the 40-byte info header of a block, as it lies in memory

// A device context over the painter of a paint in progress.
class CDC {
public:
    explicit CDC(QPainter* painter) : m_pPainter(painter) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    UINT SetTextAlign(UINT flags);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int mode);
    bool TextOut(int x, int y, const std::wstring& text, int length);

    // How many device pixels a logical pixel spans on the screen painted on (1, 1.5, 2, ...).
    double GetDevicePixelRatio() const;
    // The part of the device that the paint may change, in device pixels.
    CRect GetClipBoxInDevicePixels() const;
    // HALFTONE: scaled bitmaps are drawn smooth (bilinear); COLORONCOLOR: each pixel a sharp block.
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_nStretchMode; }

    QPainter* GetPainter() const { return m_pPainter; }

private:
    QPainter* m_pPainter;
    UINT m_nTextAlign = TA_LEFT | TA_TOP;
    COLORREF m_textColor = 0;
    int m_nBkMode = OPAQUE;
    int m_nStretchMode = 3; // COLORONCOLOR
};

// Painting of one window, for the length of its paint handler; clipped to the region that needs
// repainting.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
};

COLORREF GetSysColor(int index);

// Bitmaps are drawn in device pixels, whatever the screen's scale: one bitmap pixel on one
// device pixel is the picture at its natural size.

// Draws bottom-up (positive height) or top-down 32-bpp uncompressed rows 1:1 with their top-left
// corner at device pixel (x, y), straight from the caller's memory and only where the painter's
// clip lets pixels through. Returns the number of scan lines drawn. startScan and colorUse are
// accepted and ignored: the rows are always the bitmap's own, from its first, and 32-bpp rows
// have no colour table.
int SetDIBitsToDevice(CDC* dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT colorUse);

// Draws the source rectangle of such rows (whole pixels, rows counted from the picture's top)
// scaled onto the destination rectangle in device pixels, whose edges may fall between device
// pixels, in the stretch mode of dc; the rows are handed over from the caller's memory, never
// copied first. Only SRCCOPY is known. Returns the number of source rows drawn.
int StretchDIBits(CDC* dc, double xDest, double yDest, double destWidth, double destHeight,
                  int xSrc, int ySrc, int srcWidth, int srcHeight, const void* bits,
                  const BITMAPINFO* info, UINT colorUse, DWORD rop);
