// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ProgressDialog.h"

#include "FrameWnd.h"
#include "QtText.h"
#include "UiSeam.h"
#include "WinApp.h"

#include <QProgressDialog>
#include <limits>

// Shows the progress of long work and polls for Cancel, through a Qt dialog or, when a seam is
// installed, through that alone. The caller reports to Step until it returns false; Close, or the
// destructor, ends the display.
CProgressDialog::CProgressDialog(const std::wstring& label, std::int64_t total, CWnd* owner)
    : m_nTotal(total), m_nScale(1) {
    // Doubles until the total fits in an int: 5,000,000,000 gives a scale of 4 and a maximum of
    // 1,250,000,000.
    while (m_nTotal / m_nScale > std::numeric_limits<int>::max()) {
        m_nScale *= 2;
    }
    if (AfxGetUiSeam() != nullptr) {
        return; // tests answer through the seam; no window
    }
    CWnd* parent = owner != nullptr ? owner : AfxGetMainWnd();
    m_pDialog = std::make_unique<QProgressDialog>(
        ToQString(label), QStringLiteral("Cancel"), 0, static_cast<int>(total / m_nScale),
        parent != nullptr ? parent->GetSafeHwnd() : nullptr);
    m_pDialog->setWindowTitle(ToQString(AfxGetAppTitle()));
    m_pDialog->setWindowModality(Qt::ApplicationModal);
    m_pDialog->setMinimumDuration(500);
    // Otherwise Qt would reset and hide the dialog on reaching the maximum, before Close.
    m_pDialog->setAutoReset(false);
    m_pDialog->setValue(0);
}

CProgressDialog::~CProgressDialog() {
    Close();
}

bool CProgressDialog::Step(std::int64_t done, const std::wstring& text) {
    if (CUiSeam* seam = AfxGetUiSeam()) {
        return !seam->CancelProgress(done, m_nTotal, text);
    }
    if (!m_pDialog || m_bClosed) {
        return true;
    }
    m_pDialog->setLabelText(ToQString(text));
    m_pDialog->setValue(static_cast<int>(done / m_nScale)); // modal: also handles input
    return !m_pDialog->wasCanceled();
}

void CProgressDialog::Close() {
    if (m_bClosed) {
        return;
    }
    // Makes the destructor's call after an explicit Close do nothing, so the seam hears of the end
    // once.
    m_bClosed = true;
    if (CUiSeam* seam = AfxGetUiSeam()) {
        seam->ProgressClosed();
    }
    if (m_pDialog) {
        m_pDialog->close();
        m_pDialog.reset();
    }
}
