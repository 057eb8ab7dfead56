// The program's own entry with the command line it was given: it starts, opens the file named
// there, prints the window's title and the program's folder as UTF-8 lines, and quits through
// File, Exit.
#include "FolderPaths.h"
#include "FrameWnd.h"
#include "PathText.h"
#include "TavrioApp.h"

#include <QTimer>
#include <cstdio>

namespace {

class ReportingApp : public CTavrioApp {
public:
    bool InitInstance() override {
        const bool started = CTavrioApp::InitInstance();
        QTimer::singleShot(0, [this] {
            std::printf("%s\n%s\n", BytesFromWide(m_pMainWnd->GetWindowText()).c_str(),
                        BytesFromWide(GetModuleFolder()).c_str());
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
