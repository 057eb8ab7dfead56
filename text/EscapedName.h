// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// A name (or a line that holds names) as it may go to a terminal, a log or a menu: one line, and
// nothing a terminal would take as a command. Control characters are escaped as C does (a newline
// as \n, ESC as \x1b, CSI as \xc2\x9b), and so is the backslash itself; every other character stays
// as it is, and so do bytes of other encodings but those of their controls (0x80 to 0x9F).
std::string EscapedName(std::string_view bytes);
