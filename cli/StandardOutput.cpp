// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "StandardOutput.h"

#include "CliMessages.h"
#include "DescriptorWrite.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace {

bool g_failed = false;

void TellFailure(const std::error_code& error) {
    if (!g_failed) {
        Complain(OutputName("-") + ": could not be written: " + error.message());
    }
    g_failed = true;
}

} // namespace

bool Print(std::string_view text) {
    if (g_failed) {
        return false;
    }
    WriteFailure failure;
    if (!WriteToDescriptor(STDOUT_FILENO, reinterpret_cast<const std::uint8_t*>(text.data()),
                           text.size(), &failure)) {
        TellFailure(failure.error);
        return false;
    }
    return true;
}

int FinishStandardOutput(int status) {
    // Some file systems report a failed write only when the file is closed. Nothing open there
    // (EBADF) is not a failure.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) {
        TellFailure(std::error_code(errno, std::generic_category()));
    }
    return g_failed && status == 0 ? kExitFailure : status;
}
