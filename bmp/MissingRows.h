// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

// What the reader does with an uncompressed file cut short, whose last stored rows are not in
// it: refuses it, or shows the rows that are there, the missing ones transparent. A file that
// holds not one whole row is refused either way.
enum class MissingRows { Refused, Transparent };
