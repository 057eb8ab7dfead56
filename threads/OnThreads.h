// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <system_error>
#include <thread>
#include <vector>

// Runs work on count threads at most, this one among them, each until work finds nothing left
// to take; a thread that cannot be started leaves its share to the others.
inline void RunOnThreads(unsigned count, const std::function<void()>& work) {
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < count; ++i) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;
            }
        }
        work();
    }
}
