// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The manual page's KEYS section against the table of commands, both ways, so that neither can
// change without the other.
#include "CommandTable.h"
#include "ManualPage.h"

#include <QKeySequence>
#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One .TP entry: its tag line's text (keys after .B, an item after .I) and the lines under it.
struct Entry {
    std::vector<std::string> keys;
    std::string tag, body;
};

std::vector<Entry> KeysSection(const std::string& page) {
    std::vector<Entry> entries;
    std::istringstream lines(page);
    std::string line;
    bool inKeys = false, tagNext = false;
    while (std::getline(lines, line)) {
        if (line.starts_with(".SH")) {
            inKeys = line == ".SH KEYS";
            continue;
        }
        if (!inKeys) {
            continue;
        }
        if (line == ".TP") {
            entries.emplace_back();
            tagNext = true;
        } else if (tagNext) {
            tagNext = false;
            entries.back().tag = line.substr(3);
            if (line.starts_with(".B ")) {
                std::string rest = line.substr(3);
                for (std::size_t comma; (comma = rest.find(", ")) != std::string::npos;) {
                    entries.back().keys.push_back(rest.substr(0, comma));
                    rest = rest.substr(comma + 2);
                }
                entries.back().keys.push_back(rest);
            }
        } else if (line.starts_with(".SS") || line.starts_with(".PP")) {
            entries.emplace_back(); // what follows belongs to no key
        } else if (!entries.empty()) {
            entries.back().body += line + "\n";
        }
    }
    return entries;
}

// A key as the page spells it: Qt's portable text, with the keypad, the page keys, Delete and
// Escape in words.
std::string PageSpelling(const QKeySequence& key) {
    std::string text = key.toString(QKeySequence::PortableText).toStdString();
    text = std::regex_replace(text, std::regex("Num\\+"), "Keypad ");
    text = std::regex_replace(text, std::regex("PgUp"), "Page Up");
    text = std::regex_replace(text, std::regex("PgDown"), "Page Down");
    if (text == "Del") {
        return "Delete";
    }
    return text == "Esc" ? "Escape" : text;
}

std::string WithoutMnemonic(const char* text) {
    std::string plain = text;
    std::erase(plain, '&');
    return plain;
}

TEST(ManualPage, KeysSectionListsEveryCommandWithExactlyItsKeys) {
    const std::string page = ManualPageText(fs::path(TAVRIO_MAN_DIR) / "tavrio.1");
    ASSERT_FALSE(page.empty());
    const std::vector<Entry> entries = KeysSection(page);
    ASSERT_FALSE(entries.empty());
    std::set<std::string> tableKeys;
    for (const CommandRow& row : CommandTable()) {
        // Its name: the item's path in the menus, or what a key-only command does.
        std::string name = row.text == nullptr ? row.prompt : WithoutMnemonic(row.text);
        if (row.submenu != nullptr) {
            name = WithoutMnemonic(row.submenu) + ", " + name;
        }
        std::vector<std::string> keys;
        for (const QKeySequence& key : row.keys) {
            keys.push_back(PageSpelling(key));
            tableKeys.insert(keys.back());
        }
        if (keys.empty()) {
            const bool listed = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
                return e.keys.empty() && e.tag.find(name) != std::string::npos;
            });
            EXPECT_TRUE(listed) << name;
            continue;
        }
        // The entry of its keys names it; a key-only command may share one with its neighbour.
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return std::find(e.keys.begin(), e.keys.end(), keys.front()) != e.keys.end();
        });
        if (entry == entries.end()) {
            ADD_FAILURE() << name << ": " << keys.front() << " is not in the page";
            continue;
        }
        for (const std::string& key : keys) {
            EXPECT_NE(std::find(entry->keys.begin(), entry->keys.end(), key), entry->keys.end())
                << name << ": " << key;
        }
        EXPECT_NE((entry->tag + "\n" + entry->body).find(name), std::string::npos)
            << name << " under " << entry->tag;
    }
    // And no key the window does not have.
    for (const Entry& e : entries) {
        for (const std::string& key : e.keys) {
            EXPECT_TRUE(tableKeys.contains(key)) << key;
        }
    }
}

} // namespace
