// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

// Without a display (no X server or Wayland compositor to be reached), Qt ends the program while
// making its application object: warnings that say why, then an abort. Called before that
// object is made, this tells it instead as one line on standard error, "tavrio: cannot open a
// display: <Qt's reason>", and ends the program with status 1. Qt's messages while it starts
// are held until the platform is up, then given as usual.
void ReportDisplayFailure();
