// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "WinApp.h"

#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "GuardedApplication.h"
#include "PathText.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "UiSeam.h"

#include <QApplication>
#include <QSettings>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace {
// The application object that AfxGetApp returns. It is not owned: the constructor registers the
// object and the destructor takes it out again.
CWinApp* g_app = nullptr;
bool g_oleInitFails = false;
const QString kRecentSection = QStringLiteral("Recent File List");
} // namespace

// Only ID_APP_EXIT is routed here. OnFileNew has no entry, so ID_FILE_NEW reaches it only when
// another map, such as a derived class's, sends it there.
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const wchar_t* appName) : m_strAppName(appName != nullptr ? appName : L"") {
    g_app = this;
}

CWinApp::~CWinApp() {
    DestroyDocuments();
    // The pointer is cleared only if it still names this object, so that destroying an older one
    // does not unregister a newer one.
    if (g_app == this) {
        g_app = nullptr;
    }
}

// The title is filled in here when the constructor got none. LoadStdProfileSettings names the
// settings file after it, so this must run first in a program that relies on the string.
bool CWinApp::InitInstance() {
    if (m_strAppName.empty()) {
        m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
    return true;
}

int CWinApp::Run() {
    return QApplication::exec();
}

// The settings exist only after LoadStdProfileSettings, hence the test.
int CWinApp::ExitInstance() {
    if (m_settings) {
        m_settings->sync();
    }
    return 0;
}

// The templates are owned here, so clearing the list deletes them. m_pMainWnd is only a plain
// pointer and is reset so that it does not dangle. A second call does nothing more.
void CWinApp::DestroyDocuments() {
    m_templates.clear();
    m_pMainWnd = nullptr;
}

// Takes ownership of the template. The first one added is the one that OnFileNew and
// OpenDocumentFile use.
void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

// Must be called before LoadStdProfileSettings, which reads the key once when it opens the
// settings. The name must not be null.
void CWinApp::SetRegistryKey(const wchar_t* company) {
    m_strRegistryKey = company;
}

// The settings live in an INI file under the user's config folder, named after the key and
// the application title.
void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    m_nMaxRecentFiles = maxRecentFiles;
    m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             ToQString(m_strRegistryKey), ToQString(m_strAppName));
    m_recentFiles.clear();
    // The stored names count from 1. Empty entries are skipped, so File1 and File3 without a File2
    // load as two neighbours. A maximum of 0 loads none but still opens the settings.
    for (UINT i = 1; i <= m_nMaxRecentFiles; ++i) {
        const QString path =
            m_settings->value(kRecentSection + "/File" + QString::number(i)).toString();
        if (!path.isEmpty()) {
            m_recentFiles.push_back(FromQString(path));
        }
    }
}

void CWinApp::AddToRecentFileList(const std::wstring& path) {
    if (!m_settings || m_nMaxRecentFiles == 0) {
        return;
    }
    std::error_code error;
    // An absolute path stays valid when the current folder changes, and lets a relative name match
    // its earlier full entry. If it cannot be formed, the path is kept as given.
    const std::filesystem::path full = std::filesystem::absolute(PathFromWide(path), error);
    const std::wstring entry = error ? path : WideFromPath(full);
    // Removing the entry before putting it in front keeps the list free of duplicates: a, b, c
    // becomes b, a, c when b is opened again.
    std::erase(m_recentFiles, entry);
    m_recentFiles.insert(m_recentFiles.begin(), entry);
    if (m_recentFiles.size() > m_nMaxRecentFiles) {
        m_recentFiles.resize(m_nMaxRecentFiles);
    }
    // The whole group is dropped before it is written again, so that no higher-numbered entry of a
    // longer list remains.
    m_settings->remove(kRecentSection);
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i) {
        m_settings->setValue(kRecentSection + "/File" + QString::number(i + 1),
                             ToQString(m_recentFiles[i]));
    }
    m_settings->sync();
}

std::wstring CWinApp::GetProfileString(const std::wstring& section, const std::wstring& entry,
                                       const std::wstring& fallback) const {
    if (!m_settings) {
        return fallback;
    }
    const QVariant value = m_settings->value(ToQString(section) + "/" + ToQString(entry));
    // An invalid value means that the entry is missing. A stored empty text is valid and is
    // returned as empty, not as fallback.
    return value.isValid() ? FromQString(value.toString()) : fallback;
}

bool CWinApp::WriteProfileString(const std::wstring& section, const std::wstring& entry,
                                 const std::wstring& value) {
    if (!m_settings) {
        return false;
    }
    m_settings->setValue(ToQString(section) + "/" + ToQString(entry), ToQString(value));
    // Writing at once lets the status tell about this store, such as a file that cannot be
    // written.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

int CWinApp::GetProfileInt(const std::wstring& section, const std::wstring& entry,
                           int fallback) const {
    const std::wstring text = GetProfileString(section, entry);
    std::size_t used = 0;
    try {
        const int value = std::stoi(text, &used);
        // The whole text must be the number: "12px" uses 2 of 4 characters and gives fallback. A
        // missing entry reads as empty text, for which stoi throws, as it does for a number beyond
        // int. Both exceptions are logic errors.
        return used == text.size() ? value : fallback;
    } catch (const std::logic_error&) {
        return fallback;
    }
}

bool CWinApp::WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value) {
    return WriteProfileString(section, entry, std::to_wstring(value));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    info = CCommandLineInfo();
    bool optionsEnded = false; // after "--" a name may start with '-'
    for (const std::wstring& argument : m_arguments) {
        if (!optionsEnded && argument == L"--") {
            optionsEnded = true;
            continue;
        }
        // The first name wins and later ones are ignored, as are arguments that start with '-'. So
        // "-x a.bmp b.bmp" opens a.bmp, and "-- -a.bmp" opens -a.bmp.
        if (!argument.empty() && (optionsEnded || argument[0] != L'-') &&
            info.m_strFileName.empty()) {
            info.m_nShellCommand = CCommandLineInfo::FileOpen;
            info.m_strFileName = argument;
        }
    }
}

// A named file is opened once the window is up, so that a refusal shows over the window.
bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    // The new document comes first even when a file is named, because its handling must set
    // m_pMainWnd. The result of the later open is not looked at, so true means that the window is
    // there, not that the file was opened.
    if (!OnCmdMsg(ID_FILE_NEW) || m_pMainWnd == nullptr) {
        return false;
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
        AfxRunGuarded([&] { OpenDocumentFile(info.m_strFileName); });
    }
    return true;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) {
        m_templates.front()->OpenDocumentFile(nullptr);
    }
}

CDocument* CWinApp::OpenDocumentFile(const std::wstring& path) {
    if (m_templates.empty()) {
        return nullptr;
    }
    CDocument* document = m_templates.front()->OpenDocumentFile(&path);
    // The path is added only after the template's call returns, so an exception from the open
    // leaves the recent list as it was.
    AddToRecentFileList(path);
    return document;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        m_pMainWnd->Close();
    }
}

CWinApp* AfxGetApp() {
    return g_app;
}
CFrameWnd* AfxGetMainWnd() {
    return g_app != nullptr ? g_app->m_pMainWnd : nullptr;
}

std::wstring AfxGetAppTitle() {
    if (g_app != nullptr && !g_app->m_strAppName.empty()) {
        return g_app->m_strAppName;
    }
    return AfxLoadString(AFX_IDS_APP_TITLE);
}

int AfxWinMain(int argc, char** argv) {
    // A file-size limit makes a save fail like a full disk, with a message, not a kill that loses
    // the edits.
    std::signal(SIGXFSZ, SIG_IGN);
    // Stays null when the caller already made a Qt application, which then remains the caller's.
    // Otherwise it is destroyed on return, after the documents.
    std::unique_ptr<QApplication> qtApp;
    if (QApplication::instance() == nullptr) {
        qtApp = std::make_unique<CGuardedApplication>(argc, argv); // takes out Qt's own options
    }
    // The CWinApp must already exist, for example as a global object, because only its constructor
    // registers it.
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    // The arguments as the bytes they are: Qt's strings would lose a name that is not UTF-8.
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(WideFromBytes(argv[i]));
    }
    app->SetArguments(std::move(arguments));
    // When InitInstance refuses, the event loop is skipped, but the settings are still synced and
    // the documents destroyed.
    const int code = app->InitInstance() ? app->Run() : 0;
    const int exitCode = app->ExitInstance();
    app->DestroyDocuments();
    // A nonzero code from the event loop takes precedence, and otherwise ExitInstance decides.
    return code != 0 ? code : exitCode;
}

bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* /*init*/) {
    return true;
}
bool AfxOleInit() {
    return !g_oleInitFails;
}
void AfxEnableControlContainer(void* /*occupationManager*/) {}
// The setting is global and holds until it is set back.
void AfxSetOleInitFailsForTest(bool fails) {
    g_oleInitFails = fails;
}
