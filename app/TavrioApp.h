// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "WinApp.h"

// The application: start-up, and the About command.
class CTavrioApp : public CWinApp {
public:
    CTavrioApp();

    bool InitInstance() override;

protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
