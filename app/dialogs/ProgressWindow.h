// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Prompts.h"

#include <cstdint>
#include <memory>

class QProgressDialog;

// The modal progress display of a long command: it appears once the work has taken about half a
// second, shows how far it is, and has a Cancel button.
class ProgressWindow : public Progress {
public:
    ProgressWindow(QWidget* owner, const QString& label, std::int64_t total);
    ~ProgressWindow() override;

    bool step(std::int64_t done, const QString& text) override;
    void close() override;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_scale = 1; // Qt counts in int: steps are divided down to fit
};
