// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The program's own entry with the command line it was given: it starts, opens the file named
// there, prints the window's title and the program's folder as UTF-8 lines, and quits through
// File, Exit. With TAVRIO_CHECK_SAVE_AS set it first saves the picture there through File, Save
// bitmap and prints the messages shown.
#include "FolderPaths.h"
#include "FrameWnd.h"
#include "PathText.h"
#include "ResourceIds.h"
#include "Shell.h"
#include "TavrioApp.h"
#include "UiSeam.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers the save dialog with the given name and prints every message box.
class PrintingSeam : public CUiSeam {
public:
    explicit PrintingSeam(std::wstring saveAs) : m_saveAs(std::move(saveAs)) {}
    std::optional<std::wstring> AnswerFileDialog(const FileDialogRequest&) override {
        return m_saveAs;
    }
    std::optional<std::wstring> AnswerFolderChooser(const std::wstring&) override {
        return std::nullopt;
    }
    void MessageBoxShown(const std::wstring& text, const std::wstring&, const CWnd*) override {
        std::printf("message: %s\n", BytesFromWide(text).c_str());
    }
    std::optional<int> AnswerDialog(UINT, CDialog&) override { return IDCANCEL; }

private:
    std::wstring m_saveAs;
};

class ReportingApp : public CTavrioApp {
public:
    bool InitInstance() override {
        const bool started = CTavrioApp::InitInstance();
        QTimer::singleShot(0, [this] {
            std::wstring folder;
            ExtractFolder(AfxGetModuleFileName(), folder);
            std::printf("%s\n%s\n", BytesFromWide(m_pMainWnd->GetWindowText()).c_str(),
                        BytesFromWide(folder).c_str());
            if (const char* saveAs = std::getenv("TAVRIO_CHECK_SAVE_AS")) {
                PrintingSeam seam(WideFromBytes(saveAs));
                AfxSetUiSeam(&seam);
                m_pMainWnd->OnCmdMsg(ID_SAVE_BITMAP);
                AfxSetUiSeam(nullptr);
            }
            std::fflush(stdout);
            m_pMainWnd->OnCmdMsg(ID_APP_EXIT);
        });
        return started;
    }
};

ReportingApp theApp;

} // namespace

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
