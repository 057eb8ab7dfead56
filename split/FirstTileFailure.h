// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <mutex>
#include <string>

// The first tile of a split that could not be written, and why, from whichever of the split's
// threads met it first: "<tile>: <reason>". Noting never throws: a failure for want of memory
// must not take the split down, even when the text cannot be had.
class FirstTileFailure {
public:
    void note(const std::filesystem::path& tile, const char* reason) noexcept {
        const std::lock_guard lock(m_lock);
        try {
            if (m_text.empty()) {
                m_text = tile.empty() ? reason : tile.string() + ": " + reason;
            }
        } catch (...) {
        }
    }
    std::string text() {
        const std::lock_guard lock(m_lock);
        return m_text;
    }

private:
    std::mutex m_lock;
    std::string m_text;
};
