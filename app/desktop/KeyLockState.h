// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>

// The keyboard's lock lights, as the status bar's lock panes show them.
struct KeyLockState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Where the status bar reads the lights from: the window system's, or a test's.
using KeyLockReader = std::function<std::optional<KeyLockState>()>;

// The lights where the window system tells them (X11); nothing elsewhere.
std::optional<KeyLockState> ReadKeyLockState();
