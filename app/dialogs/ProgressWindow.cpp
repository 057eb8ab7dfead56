// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ProgressWindow.h"

#include "ProgramTitle.h"

#include <QProgressDialog>
#include <limits>

// Shows progress in a modal dialog whose bar counts in int while callers report 64-bit steps, so
// the total and each step are divided by one scale fixed here. Closing destroys the dialog; later
// steps then do nothing.
ProgressWindow::ProgressWindow(QWidget* owner, const QString& label, std::int64_t total) {
    // A total of 5,000,000,000 ends with a scale of 4 and a maximum of 1,250,000,000.
    while (total / m_scale > std::numeric_limits<int>::max()) {
        m_scale *= 2;
    }
    m_dialog = std::make_unique<QProgressDialog>(label, QProgressDialog::tr("Cancel"), 0,
                                                 static_cast<int>(total / m_scale), owner);
    m_dialog->setWindowTitle(ProgramTitle());
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

ProgressWindow::~ProgressWindow() {
    close();
}

bool ProgressWindow::step(std::int64_t done, const QString& text) {
    if (!m_dialog) {
        // A step after close must not look like a cancellation.
        return true;
    }
    m_dialog->setLabelText(text);
    m_dialog->setValue(static_cast<int>(done / m_scale)); // modal: also handles input
    return !m_dialog->wasCanceled();
}

void ProgressWindow::close() {
    if (m_dialog) {
        m_dialog->close();
        m_dialog.reset();
    }
}
