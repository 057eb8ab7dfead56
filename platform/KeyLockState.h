// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

struct KeyLockState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// The keyboard's lock indicators where the window system tells them (X11); nothing elsewhere.
std::optional<KeyLockState> ReadKeyLockState();
