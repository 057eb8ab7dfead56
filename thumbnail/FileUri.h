// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>

// The file: URI of an absolute path, its bytes escaped as the desktop's file managers escape
// them, so that the thumbnail cache's names (the MD5 of the URI) are the ones they look for:
// letters, digits, "-._~!$&'()*+,=:@" and "/" stay; every other byte becomes %XX, upper case.
std::string FileUri(const std::filesystem::path& absolute);
