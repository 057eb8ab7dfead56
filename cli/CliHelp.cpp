// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliHelp.h"

namespace {

struct CommandHelp {
    const char* command;
    const char* usage;
    const char* text;
};

const CommandHelp kCommands[] = {
    {"info", "tavrio-cli info [--json] FILE...\n",
     "  info FILE...     one line for each file: its name and its format, as the window's title\n"
     "                   shows them; only the headers are read\n"
     "      --json       one JSON object a line instead, with the name as given and the\n"
     "                   header's fields\n"},
    {"convert",
     "tavrio-cli convert [EDIT...] [--format FORMAT] [--png-compression LEVEL] [--partial]\n"
     "                   IN OUT\n"
     "tavrio-cli convert [EDIT...] [--format FORMAT] [--png-compression LEVEL] [--partial]\n"
     "                   [-j N] -o DIR | --suffix TEXT IN...\n",
     "  convert IN OUT   writes IN as the 32-bpp BMP that Save bitmap writes, or as PNG when\n"
     "                   OUT ends in .png, after the edits in the order given:\n"
     "      --flip-x       left-right\n"
     "      --flip-y       top-bottom\n"
     "      --invert-red, --invert-green, --invert-blue\n"
     "                     one colour channel\n"
     "      --rotate-cw    a quarter turn clockwise\n"
     "      --rotate-ccw   a quarter turn counter-clockwise\n"
     "      --format FORMAT  bmp or png, whatever the output's name\n"
     "      --png-compression LEVEL\n"
     "                     fast, default or best: how small a PNG is made, against how long\n"
     "                     it takes (default: as small as the usual PNG writers make it)\n"
     "      --partial      an IN cut short, its last rows missing, is written with the rows it\n"
     "                     has and the missing ones transparent (rather than refused, or for\n"
     "                     a run-length stream filled with colour 0)\n"
     "  convert -o DIR IN...  or  convert --suffix TEXT IN...\n"
     "                   converts each IN after the same edits\n"
     "  -o, --output-dir DIR  into DIR, under the input's own name\n"
     "      --suffix TEXT     with TEXT before the extension (beside the input, or in DIR)\n"
     "  -j, --jobs N          N files at a time (default: one for each core); the files are\n"
     "                        synced once at the end, and one failure does not stop the rest\n"},
    {"split", "tavrio-cli split IN N FOLDER\n",
     "  split IN N FOLDER\n"
     "                   cuts IN into N x N tiles (N from 2 to 1000, and at most the picture's\n"
     "                   width and height) and writes them into FOLDER\n"
     "                   as \"[splitted]Y<row>X<column>.bmp\", as the window's Split does\n"},
};

constexpr const char* kStreams = "An IN or FILE of \"-\" is standard input, an OUT of \"-\" "
                                 "standard output (never a terminal).\n";
constexpr const char* kExitStatus =
    "Exit status: 0 done, 1 a file was refused or could not be written, 2 a usage error.\n";

} // namespace

std::string HelpText(const std::string& command) {
    std::string usage, text;
    for (const CommandHelp& help : kCommands) {
        if (command.empty() || command == help.command) {
            usage += help.usage;
            text += help.text;
        }
    }
    if (command.empty()) {
        usage += "tavrio-cli -h | --help | --version\n";
        text += "  -h, --help       prints this, or with a command, that command's help\n"
                "      --version    prints the version\n";
    } else {
        text += "  -h, --help       prints this\n";
    }
    // "usage: " before the first line, as many spaces before the others.
    std::string shown = "usage: ";
    for (std::size_t at = 0; at < usage.size();) {
        const std::size_t end = usage.find('\n', at) + 1;
        shown += (at == 0 ? "" : "       ") + usage.substr(at, end - at);
        at = end;
    }
    const std::string intro =
        command.empty() ? "Tavrio's image model from the command line.\n\n" : std::string();
    return shown + "\n" + intro + text + "\n" + kStreams + kExitStatus;
}
