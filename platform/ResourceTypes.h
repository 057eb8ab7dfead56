// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AfxTypes.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// The program's resources as plain data: what a resource script would hold.

struct MenuItemTemplate {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    std::wstring text; // "&" marks the mnemonic; "\t" separates the shortcut shown at the right
    UINT id = 0;
    std::vector<MenuItemTemplate> children; // of a popup
};

constexpr UINT FVIRTKEY = 0x01;
constexpr UINT FNOINVERT = 0x02;
constexpr UINT FSHIFT = 0x04;
constexpr UINT FCONTROL = 0x08;
constexpr UINT FALT = 0x10;

// Virtual keys other than letters and digits.
constexpr UINT VK_ADD = 0x6B;       // + on the keypad
constexpr UINT VK_SUBTRACT = 0x6D;  // - on the keypad
constexpr UINT VK_OEM_PLUS = 0xBB;  // the key of = and +: either character
constexpr UINT VK_OEM_MINUS = 0xBD; // the key of - and _
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;

struct AcceleratorEntry {
    UINT flags;
    UINT key; // a virtual key: an upper-case letter or digit, or one of the VK_ keys
    UINT command;
};

struct ToolbarTemplate {
    int buttonWidth = 16;
    int buttonHeight = 15;
    std::vector<UINT> items; // ID_SEPARATOR (0) for a separator
};

struct DialogControlTemplate {
    enum class Kind { DefPushButton, PushButton, LeftText, CenterText, EditText, GroupBox };
    Kind kind;
    int id;
    std::wstring text;
    int x, y, cx, cy; // dialog units
    DWORD style;
};

struct DialogTemplate {
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::wstring caption;
    int pointSize = 8;
    std::wstring faceName;
    DWORD style = 0;
    std::vector<DialogControlTemplate> controls; // in tab order
};

struct ResourceSet {
    std::map<UINT, MenuItemTemplate> menus; // the popup list of each menu bar
    std::map<UINT, std::vector<AcceleratorEntry>> accelerators;
    std::map<UINT, ToolbarTemplate> toolbars;
    std::map<UINT, std::wstring> strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::span<const std::uint8_t>> bitmaps; // whole .bmp files
    std::map<UINT, std::span<const std::uint8_t>> icons;   // whole .ico files
};

// The program hands its resources to the layer once, before anything is created.
void AfxSetResources(const ResourceSet* resources);
const ResourceSet& AfxGetResources();

// The string of id, or an empty one when the table has none.
std::wstring AfxLoadString(UINT id);
