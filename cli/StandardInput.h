// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"

#include <memory>
#include <string>

// The reader of standard input, read once (a pipe cannot be read twice) and no further than its
// headers declare: its first bytes decide, so that what is not a BMP file is refused before more
// is read, with the reason a file gets. Read as asked, the picture is held once, the bytes it
// uses and nothing past them (what lies beyond, up to where the headers say the file ends, is
// read and dropped); headers only, it is read to that end and nothing but the headers is held.
// Null, with why, when it cannot be read, declares more than 2 GiB, or the memory to hold it
// cannot be had. A picture cut short is refused or read in part as missingRows says.
std::unique_ptr<BmpFile> ReadStandardInput(BmpFile::Reading reading, std::string& why,
                                           MissingRows missingRows = MissingRows::Refused);
