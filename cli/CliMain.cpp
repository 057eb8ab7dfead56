// tavrio-cli: the image model from the command line.
#include "CliCommands.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunCli(arguments);
}
