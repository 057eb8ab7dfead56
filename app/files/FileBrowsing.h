// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

// The files Next and Previous File walk, and where they go on from. While the position is one of
// the files of the list (those named on the command line), they walk the list in its order;
// else the BMP files of the position's folder in natural order, read afresh each time. Both go
// round at the ends.
class FileBrowsing {
public:
    // "7 of 30": the file's number among the files walked, from 1, and how many there are.
    struct Place {
        std::size_t number = 0;
        std::size_t count = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };

    void setList(std::vector<std::filesystem::path> files) { m_list = std::move(files); }
    // The picture's file, or the file Next or Previous tried last, refused or not; empty: none,
    // and nothing to go on from.
    const std::filesystem::path& position() const { return m_position; }
    void setPosition(std::filesystem::path file) { m_position = std::move(file); }

    // The file after the position, or before it when forward is false; empty with none.
    std::filesystem::path neighbour(bool forward) const;
    // Once gone has left its folder (the trash took it): the file Next would show from from, with
    // gone taken off the list; empty when there is none left.
    std::filesystem::path nextAfterRemoval(const std::filesystem::path& gone,
                                           const std::filesystem::path& from);
    // Where file stands among the files walked from it; nullopt when it is none of them.
    std::optional<Place> placeOf(const std::filesystem::path& file) const;
    // The files walked from file, in their order: the list while file is on it, else the BMP
    // files of its folder, read afresh.
    std::vector<std::filesystem::path> filesWalkedFrom(const std::filesystem::path& file) const;

private:
    bool isListed(const std::filesystem::path& file) const;

    std::vector<std::filesystem::path> m_list;
    std::filesystem::path m_position;
};
