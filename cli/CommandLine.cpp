// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include "CliMessages.h"

#include <getopt.h>

namespace {

// What is wrong with a long option that getopt_long turned down, from the argument itself.
std::string LongOptionProblem(const std::string& argument, std::span<const OptionSpec> options,
                              bool missingValue) {
    // For "--format=png" the '=' is at 8, so 6 characters from 2 give "format". Without '=' the
    // count stays huge and substr takes all the rest.
    const std::string name = argument.substr(2, argument.find('=') - 2);
    std::vector<const OptionSpec*> matches;
    for (const OptionSpec& option : options) {
        const std::string candidate = option.name;
        if (candidate == name) {
            // An exact name wins over longer names that start with it, so earlier partial matches
            // are dropped.
            matches = {&option};
            break;
        }
        if (candidate.starts_with(name)) {
            matches.push_back(&option);
        }
    }
    if (matches.empty()) {
        return "unrecognized option '--" + name + "'";
    }
    if (matches.size() > 1) {
        std::string which;
        for (const OptionSpec* match : matches) {
            which += (which.empty() ? "--" : ", --") + std::string(match->name);
        }
        return "ambiguous option '--" + name + "' (" + which + ")";
    }
    // With one match the option is known, so the trouble is its value: "--help=x" gives "option
    // '--help' takes no value".
    return "option '--" + std::string(matches.front()->name) +
           (missingValue ? "' needs a value" : "' takes no value");
}

} // namespace

std::optional<std::vector<std::string>> ParseArguments(const std::string& command,
                                                       const std::vector<std::string>& arguments,
                                                       std::span<const OptionSpec> options,
                                                       const OptionHandler& onOption) {
    // getopt_long's own texts would not be escaped: it stays silent (the leading ':'), and the
    // problems are told here.
    std::string shortOptions = ":";
    std::vector<option> longOptions;
    for (const OptionSpec& accepted : options) {
        if (accepted.shortName != 0) {
            shortOptions += accepted.shortName;
            // A ':' after a letter tells getopt_long that it takes a value; the options of convert
            // give ":ho:j:".
            if (accepted.takesValue) {
                shortOptions += ':';
            }
        }
        // With a null flag pointer getopt_long returns the id itself, so long and short forms
        // reach onOption alike.
        longOptions.push_back({accepted.name, accepted.takesValue ? required_argument : no_argument,
                               nullptr, accepted.id});
    }
    // getopt_long finds the end of the table by this entry of zeros.
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // getopt_long wants writable char pointers and skips the first as the program's name. The
    // storage is filled before any pointer into it is taken, since growing it later could move the
    // strings.
    std::vector<std::string> storage = {"tavrio-cli"};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());
    opterr = 0;
    optind = 0; // starts afresh, for each command of a process
    for (;;) {
        const int found =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        if (found == '?' || found == ':') {
            // After a long option is turned down, optind already stands past it, so the argument
            // before is the one to report.
            const std::string argument = argv[optind - 1];
            const bool missingValue = found == ':';
            std::string problem;
            if (argument.starts_with("--")) {
                problem = LongOptionProblem(argument, options, missingValue);
            } else {
                const std::string letter(1, static_cast<char>(optopt));
                problem = missingValue ? "option '-" + letter + "' needs a value"
                                       : "invalid option -- '" + letter + "'";
            }
            UsageError(command, problem);
            return std::nullopt;
        }
        // optarg is null for an option without a value, and a std::string cannot be made from
        // null.
        if (const auto problem = onOption(found, optarg != nullptr ? optarg : "")) {
            UsageError(command, *problem);
            return std::nullopt;
        }
    }
    // getopt_long has moved the operands behind the options by now: "in.bmp -h out.bmp" leaves
    // "in.bmp" and "out.bmp" from optind on.
    return std::vector<std::string>(argv.begin() + optind, argv.begin() + argc);
}

std::optional<std::vector<std::string>> ParseFlags(const std::string& command,
                                                   const std::vector<std::string>& arguments,
                                                   std::span<const OptionSpec> options,
                                                   std::set<int>& given) {
    // The handler accepts every id, so the only failures are those getopt_long finds; a repeated
    // option stays one entry in the set.
    return ParseArguments(command, arguments, options,
                          [&](int id, const std::string&) -> std::optional<std::string> {
                              given.insert(id);
                              return std::nullopt;
                          });
}
