// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLineHelp.h"

#include "DescriptorWrite.h"
#include "Translations.h"
#include "Version.h"

#include <QTranslator>
#include <cerrno>
#include <string>
#include <string_view>
#include <unistd.h>

// Answers the command line with plain streams and descriptors, so that it can run before there is
// an application object. AnswerCommandLine() walks the arguments in order and stops at the first
// that settles the matter: its text goes to one of the two streams passed in, and its exit status
// is returned. Translated() loads the catalogue itself for the help and the usage error.
// PrintAnswer() then takes a finished text with its status, and closes standard output behind it,
// so nothing can be printed there afterwards.
const char kTavrioHelp[] = QT_TRANSLATE_NOOP(
    "CommandLineHelp",
    "usage: tavrio [FILE...]\n"
    "       tavrio -- FILE...\n"
    "       tavrio --help | --version\n"
    "\n"
    "Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,\n"
    "invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.\n"
    "\n"
    "  FILE       the BMP file to open; the window opens without one, or with a message\n"
    "             when the file is not one it opens; of several, the first opens, and Next\n"
    "             and Previous File walk them in the order given\n"
    "  --help, -h prints this and ends\n"
    "  --version  prints the version and ends\n"
    "\n"
    "Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen\n"
    "(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.\n"
    "Delete moves the picture's file to the trash, after asking; Space and Backspace go\n"
    "to the next and previous file, Ctrl+P prints. Help, Keyboard Shortcuts lists every\n"
    "key.\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are taken too; any other option is\n"
    "a usage error (exit status 2).\n"
    "Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not\n"
    "set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.\n");

namespace {

// The English text is also the key the catalogue is searched with, so an edit here needs the same
// edit in the translations. AnswerCommandLine() fills in %1.
const char kUnknownOption[] = QT_TRANSLATE_NOOP(
    "CommandLineHelp", "tavrio: unknown option %1\nTry 'tavrio --help' for more information.\n");

// Qt's own options, which its application object takes out of the arguments: those that take
// the next argument as their value, and those that stand alone. Each may start with "--" too.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowtitle",
                                                    "qwindowicon",
                                                    "session",
                                                    "style",
                                                    "stylesheet",
                                                    "display",
                                                    "geometry",
                                                    "title",
                                                    "name",
                                                    "qmljsdebugger",
                                                    "visual",
                                                    "ncols",
                                                    "cmap",
                                                    "fn",
                                                    "font",
                                                    "bg",
                                                    "background",
                                                    "fg",
                                                    "foreground",
                                                    "btn",
                                                    "button",
                                                    "im",
                                                    "inputstyle"};
constexpr std::string_view kQtOptions[] = {"reverse", "widgetcount", "nograb",
                                           "dograb",  "sync",        "testability"};

// Whole names only, in the case given, without dashes or "=value"; N is deduced from the array, so
// a list can grow without a count to update.
template <std::size_t N> bool Names(const std::string_view (&names)[N], std::string_view option) {
    for (const std::string_view name : names) {
        if (option == name) {
            return true;
        }
    }
    return false;
}

// A text in the language of the user's locale, as UTF-8 (Qt's 8-bit encoding everywhere): there
// is no application object yet to translate it.
std::string Translated(const char* english) {
    const std::unique_ptr<QTranslator> catalogue = ProgramCatalogue(QLocale());
    // The context has to be the one given to QT_TRANSLATE_NOOP above, or no translation is found.
    const QString text = catalogue ? catalogue->translate("CommandLineHelp", english) : QString();
    // No catalogue and no entry for the text both end here with an empty string, and the English
    // is used.
    return text.isEmpty() ? english : text.toStdString();
}

} // namespace

// The first deciding argument wins: "--version --help" prints the version alone, and an unknown
// option before "--help" ends with 2 and no help.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            break; // files from here on, whatever they start with
        }
        if (argument == "--help" || argument == "-h") {
            out << Translated(kTavrioHelp);
            return 0;
        }
        if (argument == "--version") {
            out << "tavrio " << kTavrioVersion << "\n";
            return 0;
        }
        // The size is tested first, as an empty argument has no first character; past this line
        // argument[1] exists too.
        if (argument.size() < 2 || argument[0] != '-') {
            continue; // a file, or "-"
        }
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        // "--style=fusion" and "-style" both come down to "style"; without a '=', find() gives
        // npos and the name stays whole.
        name = name.substr(0, name.find('='));
        if (Names(kQtOptionsWithValue, name)) {
            // In "-title --help" the second argument is the title, and skipping it keeps it from
            // being answered as an option. "-title=x" carries its value itself, so nothing is
            // skipped. When the option comes last, i passes argc and the loop simply ends.
            i += argument.find('=') == std::string_view::npos ? 1 : 0; // its value
        } else if (!Names(kQtOptions, name)) {
            // The option as the bytes it is, whatever their encoding.
            const std::string text = Translated(kUnknownOption);
            const std::size_t at = text.find("%1");
            // The text is split by hand around %1 because QString::arg() would need the argument
            // decoded first. If a translation has lost its %1, at is npos: the whole text is
            // written here and the argument is left out.
            err << text.substr(0, at);
            if (at != std::string::npos) {
                // The argument is shown as typed, with its dashes and any "=value"; 2 is the
                // length of "%1".
                err << argument << text.substr(at + 2);
            }
            return 2;
        }
    }
    return std::nullopt;
}

int PrintAnswer(std::string_view text, int status, std::ostream& err) {
    WriteFailure failure;
    // Written straight to the descriptor, so that the system's error is at hand for the message.
    bool written = WriteToDescriptor(
        STDOUT_FILENO, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), &failure);
    // Some file systems report a failed write only when the file is closed.
    if (written && ::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) {
        // errno is taken at once, before another call can change it.
        failure.error = std::error_code(errno, std::generic_category());
        written = false;
    }
    if (!written) {
        err << "tavrio: standard output: could not be written: " << failure.error.message() << "\n";
        return 1;
    }
    // A text that arrived whole keeps the caller's status, whether that is 0 or not.
    return status;
}
