# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Writes OUTPUT, a C++ file whose function FUNCTION returns the bytes of INPUT.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Made from ${INPUT} by embed.cmake; do not edit.\n#include <cstdint>\n#include <span>\n\nnamespace {\nconst std::uint8_t kBytes[] = {\n    ${bytes}\n};\n}\n\nstd::span<const std::uint8_t> ${FUNCTION}() { return kBytes; }\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
