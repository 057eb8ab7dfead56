// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CWnd;
class QProgressDialog;

// A modal progress display of a long command: it appears only once the work has taken about half
// a second, shows the caller's text of how far it is, and has a Cancel button. While it is up the
// rest of the program's windows take no input.
class CProgressDialog {
public:
    CProgressDialog(const std::wstring& label, std::int64_t total, CWnd* owner = nullptr);
    ~CProgressDialog();
    CProgressDialog(const CProgressDialog&) = delete;
    CProgressDialog& operator=(const CProgressDialog&) = delete;

    // Reports done steps, described by text; false once the user has asked to stop.
    bool Step(std::int64_t done, const std::wstring& text);
    // Takes the display down for good, so that nothing that follows is hidden behind it.
    void Close();

private:
    std::unique_ptr<QProgressDialog> m_pDialog;
    std::int64_t m_nTotal;
    int m_nScale; // Qt counts in int: steps are divided down to fit
    bool m_bClosed = false;
};
