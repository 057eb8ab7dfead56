// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CmdTarget.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;
class CFrameWnd;
class CDocument;
class CSingleDocTemplate;
class CRecentFileList;
class QSettings;

constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

// What the command line asks for; the program adds no switches of its own.
class CCommandLineInfo {
public:
    enum Command { FileNew, FileOpen };
    Command m_nShellCommand = FileNew;
    std::wstring m_strFileName;
};

// The application: owns the Qt application and its event loop, the document templates and the
// per-user settings with their recent-file list. Exactly one exists at a time.
class CWinApp : public CCmdTarget {
public:
    // With no name the title comes from string AFX_IDS_APP_TITLE.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    virtual bool InitInstance();
    // Runs the event loop until the main window closes; returns the exit code.
    virtual int Run();
    virtual int ExitInstance();
    // Destroys the documents with their frames and views; their windows must go while the Qt
    // application still exists.
    void DestroyDocuments();

    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    void SetRegistryKey(const wchar_t* company);
    void LoadStdProfileSettings(UINT maxRecentFiles);
    void ParseCommandLine(CCommandLineInfo& info);
    bool ProcessShellCommand(CCommandLineInfo& info);
    // The framework's opening path: the document opens the file, which enters the recent list.
    virtual CDocument* OpenDocumentFile(const std::wstring& path);
    void AddToRecentFileList(const std::wstring& path);
    // A value of the per-user settings, or fallback when there is none.
    std::wstring GetProfileString(const std::wstring& section, const std::wstring& entry,
                                  const std::wstring& fallback = {}) const;
    // Stores a value in the per-user settings at once; false when there are none.
    bool WriteProfileString(const std::wstring& section, const std::wstring& entry,
                            const std::wstring& value);
    // The same for whole numbers; a value that is not one reads as fallback.
    int GetProfileInt(const std::wstring& section, const std::wstring& entry, int fallback) const;
    bool WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value);

    // The arguments after the program's name; AfxWinMain sets them from the command line.
    void SetArguments(std::vector<std::wstring> arguments) { m_arguments = std::move(arguments); }

    CFrameWnd* m_pMainWnd = nullptr;
    std::wstring m_strAppName;
    std::wstring m_strRegistryKey;

protected:
    void OnFileNew();
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    std::vector<std::wstring> m_arguments;
    std::unique_ptr<QSettings> m_settings;
    std::vector<std::wstring> m_recentFiles;
    UINT m_nMaxRecentFiles = 0;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();
std::wstring AfxGetAppTitle();

// The program's entry: makes the Qt application if there is none, then InitInstance, Run and
// ExitInstance of the one CWinApp.
int AfxWinMain(int argc, char** argv);

// Nothing needs initialising on this platform: these succeed and ignore their arguments; tests
// can make the OLE step fail.
struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
constexpr DWORD ICC_WIN95_CLASSES = 0xFF;
bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
bool AfxOleInit();
void AfxEnableControlContainer(void* occupationManager = nullptr);
