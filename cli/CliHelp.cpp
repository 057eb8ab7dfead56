// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliHelp.h"

namespace {

// Holds the help of each command as a table of fixed texts and assembles from it the help of one
// command or of the whole program. HelpText gathers the usage lines and the descriptions
// separately, since all usage lines are shown first, and then indents the usage to line up behind
// its heading. The texts carry their own line breaks and column spacing, on which the assembly
// relies.
struct CommandHelp {
    const char* command;
    const char* usage;
    const char* text;
};

// The order here is the order shown. Each usage text must end in a line break, because HelpText
// cuts the joined text at them. Continuation lines are indented as if "tavrio-cli" stood in column
// 0, as HelpText shifts all usage lines by the same amount.
const CommandHelp kCommands[] = {
    {"info", "tavrio-cli info [--json] FILE...\n",
     "  info FILE...     one line for each file: its name and its format, as the window's title\n"
     "                   shows them; only the headers are read\n"
     "      --json       one JSON object a line instead, with the name as given and the\n"
     "                   header's fields\n"},
    {"convert",
     "tavrio-cli convert [EDIT...] [--format FORMAT] [--png-compression LEVEL]\n"
     "                   [--bmp-format NAME [--quantize]] [--partial] IN OUT\n"
     "tavrio-cli convert [EDIT...] [--format FORMAT] [--png-compression LEVEL]\n"
     "                   [--bmp-format NAME [--quantize]] [--partial]\n"
     "                   [-j N] -o DIR | --suffix TEXT IN...\n",
     "  convert IN OUT   writes IN as the 32-bpp BMP that Save bitmap writes (or as\n"
     "                   --bmp-format says), or as PNG when OUT ends in .png, after the\n"
     "                   edits in the order given:\n"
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
     "      --bmp-format NAME  the BMP written: 32 (the default, as Save bitmap writes it),\n"
     "                     24, 16 (5-5-5), 16-565, 8, 8-rle, 4, 4-rle or 1 (palettes of the\n"
     "                     colours used, 8-rle and 4-rle run-length encoded), or same: the\n"
     "                     format of IN, its palette entry for entry (a PNG OUT with it is a\n"
     "                     usage error)\n"
     "      --quantize     a picture with more colours than the palette holds is reduced to\n"
     "                     them, with error diffusion, instead of refused\n"
     "      --partial      an IN cut short, its last rows missing, is written with the rows it\n"
     "                     has and the missing ones transparent (rather than refused, or for\n"
     "                     a run-length stream filled with colour 0)\n"
     "  convert -o DIR IN...  or  convert --suffix TEXT IN...\n"
     "                   converts each IN after the same edits\n"
     "  -o, --output-dir DIR  into DIR, under the input's own name\n"
     "      --suffix TEXT     with TEXT before the extension (beside the input, or in DIR)\n"
     "  -j, --jobs N          N files at a time (default: one for each core); the files are\n"
     "                        synced once at the end, and one failure does not stop the rest\n"},
    {"split", "tavrio-cli split [--bmp-format NAME [--quantize]] IN N FOLDER\n",
     "  split IN N FOLDER\n"
     "                   cuts IN into N x N tiles (N from 2 to 1000, and at most the picture's\n"
     "                   width and height) and writes them into FOLDER\n"
     "                   as \"[splitted]Y<row>X<column>.bmp\", as the window's Split does\n"
     "      --bmp-format NAME, --quantize\n"
     "                   each tile in that format, as convert writes it; a palette is the\n"
     "                   whole picture's, the same in every tile\n"},
    {"thumbnail", "tavrio-cli thumbnail [-s SIZE] IN OUT\n",
     "  thumbnail IN OUT writes a thumbnail of IN to OUT as PNG: its longer side SIZE pixels,\n"
     "                   never enlarged, each pixel the average of those it covers, alpha\n"
     "                   kept; with the keys the desktop's thumbnail cache reads (Thumb::URI,\n"
     "                   Thumb::MTime) of a named IN, so that file managers can run it\n"
     "  -s, --size SIZE  from 1 to 4096 (default 256)\n"},
};

constexpr const char* kStreams = "An IN or FILE of \"-\" is standard input, an OUT of \"-\" "
                                 "standard output (never a terminal).\n";
constexpr const char* kExitStatus =
    "Exit status: 0 done, 1 a file was refused or could not be written, 2 a usage error.\n";

} // namespace

// An empty command selects all entries. A name that matches none leaves usage and text without an
// entry, so only the heading and the common closing lines are shown.
std::string HelpText(const std::string& command) {
    std::string usage, text;
    for (const CommandHelp& help : kCommands) {
        if (command.empty() || command == help.command) {
            usage += help.usage;
            text += help.text;
        }
    }
    // The program's own options belong to no table entry and are added last; for a single command
    // only the help option is listed, as --version is not a command's.
    if (command.empty()) {
        usage += "tavrio-cli -h | --help | --version\n";
        text += "  -h, --help       prints this, or with a command, that command's help\n"
                "      --version    prints the version\n";
    } else {
        text += "  -h, --help       prints this\n";
    }
    // "usage: " before the first line, as many spaces before the others.
    std::string shown = "usage: ";
    // Each turn copies one line with its break. For "info" the break is at 32, so end is 33, the
    // whole length, and the loop ends after one line; with all commands the next line starts at 33
    // and gets seven spaces, the width of "usage: ".
    for (std::size_t at = 0; at < usage.size();) {
        // Without a closing line break find would give npos, the sum would wrap to 0, and the loop
        // would start again from the beginning without end.
        const std::size_t end = usage.find('\n', at) + 1;
        shown += (at == 0 ? "" : "       ") + usage.substr(at, end - at);
        at = end;
    }
    const std::string intro =
        command.empty() ? "Tavrio's image model from the command line.\n\n" : std::string();
    // The usage block already ends in a line break, so the added one makes an empty line. The
    // notes on streams and exit status close the help of a single command as well.
    return shown + "\n" + intro + text + "\n" + kStreams + kExitStatus;
}
