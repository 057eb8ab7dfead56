// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

// What the reader does with a file cut short, whose last stored rows are not in it: refuses it
// (an uncompressed one; a run-length stream that runs out has what it does not describe in
// palette colour 0, as after an end-of-bitmap code), or shows the rows that are there whole, the
// missing ones transparent. An uncompressed file that holds not one whole row is refused either
// way, and a stream that describes none is shown as when refused.
enum class MissingRows { Refused, Transparent };
