// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TavrioApp.h"

#include "AboutDlg.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "Shell.h"
#include "TavrioDoc.h"
#include "TavrioResources.h"
#include "TavrioView.h"
#include "Wnd.h"

// Starts the program and answers the About command. The constructor hands over the resources, then
// InitInstance prepares controls, OLE and settings, registers the document template and lets the
// command line open the first document.
BEGIN_MESSAGE_MAP(CTavrioApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

CTavrioApp::CTavrioApp() {
    AfxSetResources(&TavrioResources());
}

bool CTavrioApp::InitInstance() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    if (!AfxOleInit()) {
        AfxMessageBox(IDP_OLE_INIT_FAILED);
        return false;
    }
    AfxEnableControlContainer();
    AfxSetDesktopEntry(L"org.example.Tavrio");
    // Must precede LoadStdProfileSettings, which reads the recent files, here up to four, from the
    // place this key selects.
    SetRegistryKey(L"Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    auto* docTemplate =
        new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTavrioDoc), RUNTIME_CLASS(CMainFrame),
                               RUNTIME_CLASS(CTavrioView));
    AddDocTemplate(docTemplate);

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // Needs the template added above: handling the command line creates the main window, so
    // m_pMainWnd can be used only after this succeeds.
    if (!ProcessShellCommand(commandLine)) {
        return false;
    }
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return true;
}

void CTavrioApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
