// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

// The program's resource and command identifiers.

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
// Sharing 100 with the dialog above is no clash: this number keys the string table, the other the
// dialogs, and each has its own map.
#define IDP_OLE_INIT_FAILED 100
#define IDD_SPLIT 130

// Command numbers also key the string table, so no two may be equal.
#define ID_INVERT_RED 32771
#define ID_INVERT_GREEN 32772
#define ID_INVERT_BLUE 32773
#define ID_FLIP_X 32774
#define ID_FLIP_Y 32775
#define ID_SAVE_BITMAP 32776
#define ID_SPLIT 32791
#define ID_ZOOM_IN 32792
#define ID_ZOOM_OUT 32793
#define ID_ZOOM_ACTUAL_SIZE 32794
#define ID_ZOOM_FIT 32795
#define ID_INDICATOR_ZOOM 32796
#define ID_FILE_NEXT 32797
#define ID_FILE_PREVIOUS 32798
#define ID_SCROLL_TOP 32799
#define ID_SCROLL_BOTTOM 32800
#define ID_SCROLL_TOP_LEFT 32801
#define ID_SCROLL_BOTTOM_RIGHT 32802

#define IDC_SIDE 1000
#define IDC_FOLDER 1001
#define IDC_SIDE_RANGE 1002
