// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TavrioApp.h"

CTavrioApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
