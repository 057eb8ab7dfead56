// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AfxTypes.h"

#include <cstdint>
#include <optional>
#include <string>

class CWnd;
class CDialog;

// What a modal file dialog was asked to show.
struct FileDialogRequest {
    bool open = true; // an open dialog; else a save dialog
    std::wstring defaultExtension;
    std::wstring initialName;
    DWORD flags = 0;
    std::wstring filter;
    std::wstring initialFolder; // where the dialog starts; empty: wherever Qt chooses
};

// Where tests answer the modal parts of the user interface in place of a person. While a seam is
// installed, each call is offered to it first; an answer of nullopt from AnswerDialog lets the
// real dialog run.
class CUiSeam {
public:
    virtual ~CUiSeam() = default;
    // The chosen full path, or nullopt for Cancel.
    virtual std::optional<std::wstring> AnswerFileDialog(const FileDialogRequest& request) = 0;
    // The chosen folder, or nullopt for Cancel.
    virtual std::optional<std::wstring> AnswerFolderChooser(const std::wstring& title) = 0;
    // Records a message box; it counts as closed with OK.
    virtual void MessageBoxShown(const std::wstring& text, const std::wstring& caption,
                                 const CWnd* owner) = 0;
    // The answer to "Save the changes to ...?": IDYES (Save), IDNO (Discard) or IDCANCEL.
    virtual int AnswerSaveChanges(const std::wstring& /*text*/) { return IDCANCEL; }
    // The result of a template dialog, or nullopt to run it for real.
    virtual std::optional<int> AnswerDialog(UINT templateId, CDialog& dialog) = 0;
    // Whether the user stops a long command after done of total steps, shown as text.
    virtual bool CancelProgress(std::int64_t /*done*/, std::int64_t /*total*/,
                                const std::wstring& /*text*/) {
        return false;
    }
    // The progress display of a long command was taken down.
    virtual void ProgressClosed() {}
};

void AfxSetUiSeam(CUiSeam* seam);
CUiSeam* AfxGetUiSeam();

// For tests: makes the start-up's OLE step fail, to reach its message.
void AfxSetOleInitFailsForTest(bool fails);
