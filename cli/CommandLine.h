// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

// One option a command takes.
struct OptionSpec {
    const char* name; // the long name, without "--"
    char shortName;   // 0 when it has none
    bool takesValue;
    int id; // what onOption is told: the short name, when there is one
};

// Told of each option in the order given, with its value (empty when it takes none); gives the
// problem with it, or nothing when it is fine.
using OptionHandler = std::function<std::optional<std::string>(int id, const std::string& value)>;

// The arguments of one command as GNU tools take them (getopt_long): options before or after
// operands, long ones by any unambiguous start, "--" ends them, "-" is an operand. Gives the
// operands in order, or nothing after reporting a usage error.
std::optional<std::vector<std::string>> ParseArguments(const std::string& command,
                                                       const std::vector<std::string>& arguments,
                                                       std::span<const OptionSpec> options,
                                                       const OptionHandler& onOption);

// The same for options that take no value: given gets the id of each one given.
std::optional<std::vector<std::string>> ParseFlags(const std::string& command,
                                                   const std::vector<std::string>& arguments,
                                                   std::span<const OptionSpec> options,
                                                   std::set<int>& given);
