// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"

#include <memory>
#include <string>

// The reader of a file given on the command line, read as asked, or of standard input for "-"
// (see ReadStandardInput). Null after a failed read of standard input, which is reported; a
// file's refusal is the reader's to tell. A picture cut short is refused or read in part as
// missingRows says.
std::unique_ptr<BmpFile> OpenInputFile(const std::string& given, BmpFile::Reading reading,
                                       MissingRows missingRows = MissingRows::Refused);

// The same, but null too when the reader refused the file, which is then reported.
std::unique_ptr<BmpFile> OpenAcceptedInput(const std::string& given, BmpFile::Reading reading);
