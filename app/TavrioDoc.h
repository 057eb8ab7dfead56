// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"
#include "Document.h"

#include <string>

// The document: owns the working image, opens and saves it, and runs the edits on it.
class CTavrioDoc : public CDocument {
    DECLARE_DYNCREATE(CTavrioDoc)

public:
    // The hint of the views' update when another image replaced the working one.
    static constexpr long kHintNewImage = 1;

    // A file named on the command line opens as File, Open does; the window stays either way.
    bool OnOpenDocument(const std::wstring& path) override;

    // Adopts the image of the file at path, titled fileName followed by its description, or
    // shows why it was refused and keeps what was there.
    void OpenImage(std::wstring path, std::wstring fileName);
    // Writes the working image to path; a failure is shown, success is silent. True when saved.
    bool SaveImage(std::wstring path);
    // What the window says of a file it does not open.
    static std::wstring RefusalMessage(const std::wstring& fileName);
    // A message box owned by the first view; nothing without a view.
    void ShowMessage(std::wstring text);

    bool HasImage() const { return m_image.HasImage(); }
    // The open image's file, absolute; empty with none.
    const std::wstring& GetImagePath() const { return m_strImagePath; }
    // Where Next and Previous File go on from: the open image's file, or the file they last
    // tried, refused or not.
    const std::wstring& GetBrowsePath() const { return m_strBrowsePath; }
    void SetBrowsePath(std::wstring path) { m_strBrowsePath = std::move(path); }
    std::int32_t GetWidth() const { return m_image.GetWidth(); }
    std::int32_t GetHeight() const { return m_image.GetHeight(); }
    const std::uint8_t* GetBits() const { return m_image.GetBits(); }
    const std::uint8_t* GetBitmapInfo() const { return m_image.GetBitmapInfo(); }

    CBmpImage m_image;

private:
    // The folder the split offers first: the one last chosen there, while it exists, else the
    // open image's own.
    std::wstring DefaultSplitFolder() const;

    std::wstring m_strImagePath; // of the open image, made absolute; empty with none
    std::wstring m_strBrowsePath;
    void Edited();

protected:
    void OnFlipX();
    void OnFlipY();
    void OnInvertRed();
    void OnInvertGreen();
    void OnInvertBlue();
    void OnSplit();

    DECLARE_MESSAGE_MAP()
};
