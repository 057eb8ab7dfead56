// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TavrioDoc.h"

#include "DlgSplit.h"
#include "FolderPaths.h"
#include "PathText.h"
#include "ProgressDialog.h"
#include "ResourceIds.h"
#include "SplitIntoTiles.h"
#include "TavrioView.h"
#include "WinApp.h"

#include <filesystem>

// Holds the open picture and carries out the commands that load, save, alter and split it. A
// loaded file replaces m_image only once it has been read, and the views are then told with
// kHintNewImage. The flip and invert handlers change the pixels in place and finish in Edited,
// which marks the document as modified and updates the views without a hint. Splitting reads the
// image and writes separate files, so it leaves the modified flag alone.
IMPLEMENT_DYNCREATE(CTavrioDoc)

BEGIN_MESSAGE_MAP(CTavrioDoc, CDocument)
ON_COMMAND(ID_FLIP_X, OnFlipX)
ON_COMMAND(ID_FLIP_Y, OnFlipY)
ON_COMMAND(ID_INVERT_RED, OnInvertRed)
ON_COMMAND(ID_INVERT_GREEN, OnInvertGreen)
ON_COMMAND(ID_INVERT_BLUE, OnInvertBlue)
ON_COMMAND(ID_SPLIT, OnSplit)
END_MESSAGE_MAP()

namespace {

// Kept in the settings apart from what the file dialogs remember.
constexpr const wchar_t* kSplitSection = L"Split";
constexpr const wchar_t* kSplitFolderEntry = L"Folder";

} // namespace

bool CTavrioDoc::OnOpenDocument(const std::wstring& path) {
    OpenImage(path, BareName(path));
    // True even for a refused file: OpenImage has already shown the reason, and the previous
    // picture stays open.
    return true;
}

std::wstring CTavrioDoc::RefusalMessage(const std::wstring& fileName) {
    return fileName +
           L": eigther wrong image type or compression applied.\nChoose another bitmap, please.";
}

void CTavrioDoc::OpenImage(std::wstring path, std::wstring fileName) {
    // Loaded into a local first, so a refusal leaves m_image, the paths and the title untouched.
    CBmpImage image = CBmpImage::LoadFromFile(PathFromWide(path));
    if (!image.HasImage()) {
        ShowMessage(RefusalMessage(fileName));
        return;
    }
    // The loaded block is adopted rather than copied: one image in memory, not two.
    const std::wstring title = fileName + image.GetDescription();
    // The title had to be built before this, since the move takes the contents of image away.
    m_image = std::move(image);
    m_strImagePath = AbsolutePath(path);
    m_strBrowsePath = m_strImagePath;
    SetModifiedFlag(false);
    SetTitle(title);
    // Comes after the move because the view rebuilds its scaled copies from m_image; the hint also
    // resets its zoom and scroll position.
    UpdateAllViews(nullptr, kHintNewImage);
}

// Saving under another path changes neither m_strImagePath nor the title; the document still
// counts as the file it was opened from.
bool CTavrioDoc::SaveImage(std::wstring path) {
    WriteFailure failure;
    if (m_image.WriteToFile(PathFromWide(path), failure)) {
        SetModifiedFlag(false);
        return true;
    }
    if (!m_image.HasImage()) {
        ShowMessage(BareName(path) + L": the bitmap could not be saved.");
        return false;
    }
    ShowMessage(BareName(path) + L": the bitmap could not be saved (" +
                WideFromBytes(failure.Describe()) + L").");
    return false;
}

// The handlers call this even with no picture, and an empty document must not become modified.
// Without a hint the view keeps its zoom and scroll position but renews its scaled copies.
void CTavrioDoc::Edited() {
    if (m_image.HasImage()) {
        SetModifiedFlag();
    }
    UpdateAllViews(nullptr);
}

void CTavrioDoc::ShowMessage(std::wstring text) {
    POSITION position = GetFirstViewPosition();
    if (position == 0) {
        return;
    }
    auto* view = static_cast<CTavrioView*>(GetNextView(position));
    if (view == nullptr) {
        return;
    }
    view->ShowMessage(text);
}

void CTavrioDoc::OnFlipX() {
    m_image.FlipX();
    Edited();
}

void CTavrioDoc::OnFlipY() {
    m_image.FlipY();
    Edited();
}

void CTavrioDoc::OnInvertRed() {
    m_image.InvertChannel(Channel::Red);
    Edited();
}

void CTavrioDoc::OnInvertGreen() {
    m_image.InvertChannel(Channel::Green);
    Edited();
}

void CTavrioDoc::OnInvertBlue() {
    m_image.InvertChannel(Channel::Blue);
    Edited();
}

std::wstring CTavrioDoc::DefaultSplitFolder() const {
    if (const CWinApp* app = AfxGetApp()) {
        const std::wstring chosen = app->GetProfileString(kSplitSection, kSplitFolderEntry);
        // Checked at each use, as the remembered folder may have been removed since it was stored.
        if (IsFolder(chosen)) {
            return chosen;
        }
    }
    return FolderOfFile(m_strImagePath);
}

// With no image there is nothing to cut: nothing is asked and nothing written. A split that
// could not write every tile says so once at the end, after the progress display has gone; one
// the user stopped says nothing more.
void CTavrioDoc::OnSplit() {
    if (!m_image.HasImage()) {
        return;
    }
    const std::int32_t largest = LargestSide(m_image.GetWidth(), m_image.GetHeight());
    // Tested before the dialog opens, so that it is never given an upper limit below its lower
    // one.
    if (largest < kSmallestSide) {
        ShowMessage(L"The picture is " + std::to_wstring(m_image.GetWidth()) + L" x " +
                    std::to_wstring(m_image.GetHeight()) +
                    L" pixels: only a picture at least 2 pixels wide and high can be split.");
        return;
    }
    CDlgSplit dialog(largest, DefaultSplitFolder());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const std::int32_t side = dialog.GetSide();
    const std::wstring folder = dialog.GetFolder();
    // The default is not stored, so until the user picks a folder the offer keeps following the
    // open picture's own.
    if (dialog.IsFolderChosen()) {
        if (CWinApp* app = AfxGetApp()) {
            app->WriteProfileString(kSplitSection, kSplitFolderEntry, folder);
        }
    }
    // Widened before multiplying: a side of 50,000 would give 2,500,000,000, more than 32 signed
    // bits hold.
    CProgressDialog progress(L"Writing the tiles", std::int64_t{side} * side);
    const SplitResult result =
        SplitIntoTiles(m_image, side, folder, [&progress](const SplitResult& sofar) {
            // Failed tiles count as handled too, so the display still reaches its total when some
            // cannot be written.
            return progress.Step(sofar.written + sofar.failed, SplitProgressText(sofar));
        });
    progress.Close();
    if (!result.stopped && result.failed > 0) {
        ShowMessage(SplitFailureText(result, folder));
    }
}
