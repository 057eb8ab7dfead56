#include "TavrioDoc.h"

#include "DlgSplit.h"
#include "ProgressDialog.h"
#include "ResourceIds.h"
#include "SplitIntoTiles.h"
#include "TavrioView.h"

#include <filesystem>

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
std::wstring BareName(const std::wstring& path) {
    return std::filesystem::path(path).filename().wstring();
}
} // namespace

bool CTavrioDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

bool CTavrioDoc::OnOpenDocument(const std::wstring& path) {
    OpenImage(path, BareName(path));
    return true;
}

void CTavrioDoc::Serialize(CArchive& archive) {
    // Nothing is read or written through an archive: images come and go by OpenImage and
    // SaveImage.
    (void)archive.IsStoring();
}

void CTavrioDoc::OpenImage(std::wstring path, std::wstring fileName) {
    CBmpImage image = CBmpImage::LoadFromFile(std::filesystem::path(path));
    if (!image.HasImage()) {
        ShowMessage(fileName +
                    L": eigther wrong image type or compression applied.\nChoose another bitmap, "
                    L"please.");
        return;
    }
    // The loaded block is adopted rather than copied: one image in memory, not two.
    const std::wstring title = fileName + image.GetInfo();
    m_image = std::move(image);
    SetTitle(title);
    UpdateAllViews(nullptr);
}

void CTavrioDoc::SaveImage(std::wstring path) {
    if (!m_image.WriteToFile(std::filesystem::path(path))) {
        ShowMessage(BareName(path) + L": the bitmap could not be saved.");
    }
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
    UpdateAllViews(nullptr);
}

void CTavrioDoc::OnFlipY() {
    m_image.FlipY();
    UpdateAllViews(nullptr);
}

void CTavrioDoc::OnInvertRed() {
    m_image.InvertChannel(0);
    UpdateAllViews(nullptr);
}

void CTavrioDoc::OnInvertGreen() {
    m_image.InvertChannel(1);
    UpdateAllViews(nullptr);
}

void CTavrioDoc::OnInvertBlue() {
    m_image.InvertChannel(2);
    UpdateAllViews(nullptr);
}

// With no image there is nothing to cut: nothing is asked and nothing written. A split that
// could not write every tile says so once at the end; one the user stopped says nothing more.
void CTavrioDoc::OnSplit() {
    if (!m_image.HasImage()) {
        return;
    }
    CDlgSplit dialog;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const std::int32_t side = dialog.GetSide();
    const std::wstring folder = dialog.GetFolder();
    CProgressDialog progress(L"Writing the tiles", std::int64_t{side} * side);
    const SplitResult result = SplitIntoTiles(
        m_image, side, folder, [&progress](std::int64_t handled, std::int64_t /*total*/) {
            return progress.Step(handled);
        });
    if (!result.stopped && result.failed > 0) {
        ShowMessage(std::to_wstring(result.failed) + L" of " + std::to_wstring(result.total) +
                    L" tiles could not be written to " + folder + L".");
    }
}
