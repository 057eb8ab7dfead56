// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "InputFile.h"

#include "CliMessages.h"
#include "StandardInput.h"

// Opens an input by path, or reads standard input when it is given as "-". OpenAcceptedInput
// builds on OpenInputFile and turns a refused file into a reported null, so its callers need no
// isLoaded check.
std::unique_ptr<BmpFile> OpenInputFile(const std::string& given, BmpFile::Reading reading,
                                       MissingRows missingRows) {
    if (given != "-") {
        return std::make_unique<BmpFile>(std::filesystem::path(given), reading, missingRows);
    }
    std::string why;
    std::unique_ptr<BmpFile> reader = ReadStandardInput(reading, why, missingRows);
    if (!reader) {
        ComplainAbout(InputName(given), why);
    }
    return reader;
}

std::unique_ptr<BmpFile> OpenAcceptedInput(const std::string& given, BmpFile::Reading reading) {
    std::unique_ptr<BmpFile> reader = OpenInputFile(given, reading);
    // A null reader was already reported by OpenInputFile and is passed on without a second
    // message.
    if (reader && !reader->isLoaded()) {
        ComplainAbout(InputName(given), reader->refusal());
        return nullptr;
    }
    return reader;
}
