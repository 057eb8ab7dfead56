// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "InputFile.h"

#include "CliMessages.h"
#include "StandardInput.h"

std::unique_ptr<CBmpFile> OpenInputFile(const std::string& given, CBmpFile::Reading reading) {
    if (given != "-") {
        return std::make_unique<CBmpFile>(std::filesystem::path(given), reading);
    }
    std::string why;
    std::optional<ImageBlock> bytes = ReadStandardInput(why);
    if (!bytes) {
        ComplainAbout(InputName(given), why);
        return nullptr;
    }
    return std::make_unique<CBmpFile>(std::move(*bytes));
}

std::unique_ptr<CBmpFile> OpenAcceptedInput(const std::string& given, CBmpFile::Reading reading) {
    std::unique_ptr<CBmpFile> reader = OpenInputFile(given, reading);
    if (reader && !reader->IsLoaded()) {
        ComplainAbout(InputName(given), reader->GetRefusal());
        return nullptr;
    }
    return reader;
}
