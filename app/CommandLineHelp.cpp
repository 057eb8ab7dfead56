// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLineHelp.h"

#include "Version.h"

#include <string_view>

// Answers a command line whose sole argument asks for help or the version, writing to the caller's
// stream and giving exit status 0; nullopt in every other case lets the program start. The array
// is visible to other sources only because the included header declares it extern, since a const
// at namespace scope is otherwise local to its source.
const char kTavrioHelp[] =
    "usage: tavrio [FILE]\n"
    "       tavrio -- FILE\n"
    "       tavrio --help | --version\n"
    "\n"
    "Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,\n"
    "invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.\n"
    "\n"
    "  FILE       the BMP file to open; the window opens without one, or with a message\n"
    "             when the file is not one it opens\n"
    "  --help, -h prints this and ends\n"
    "  --version  prints the version and ends\n"
    "\n"
    "Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen\n"
    "(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are taken too.\n"
    "Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not\n"
    "set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.\n";

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::ostream& out) {
    // argc counts the program's own name, so 2 means exactly one argument. "tavrio -- --help" has
    // 3 and goes on to the program.
    if (argc != 2) {
        return std::nullopt;
    }
    // Through string_view, == compares characters; on the char pointers it would compare
    // addresses.
    const std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
        out << kTavrioHelp;
        return 0;
    }
    if (option == "--version") {
        out << "tavrio " << kTavrioVersion << "\n";
        return 0;
    }
    return std::nullopt;
}
