// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "KeyLockState.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define TAVRIO_HAS_XKB 1
#endif

// Reads the three lock lights by name from the X server through Xkb. It gives nullopt when built
// without the Xkb header or when Qt is not running on X11.
std::optional<KeyLockState> ReadKeyLockState() {
#ifdef TAVRIO_HAS_XKB
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return std::nullopt;
    }
    const auto isOn = [display](const char* name) {
        Bool on = False;
        // True means look up only: a name the server does not know gives None, and that light
        // reads as off.
        const Atom atom = XInternAtom(display, name, True);
        return atom != None &&
               XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    return KeyLockState{isOn("Caps Lock"), isOn("Num Lock"), isOn("Scroll Lock")};
#else
    return std::nullopt;
#endif
}
