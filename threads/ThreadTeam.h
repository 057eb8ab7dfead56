// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads kept for work that comes again and again (RunOnThreads starts its threads
// anew each time): Run runs work on each of them and on this thread, each until work finds
// nothing left to take, and returns once all are done. A thread that cannot be started leaves
// its share to the others.
class ThreadTeam {
public:
    explicit ThreadTeam(unsigned count);
    ~ThreadTeam();
    ThreadTeam(const ThreadTeam&) = delete;
    ThreadTeam& operator=(const ThreadTeam&) = delete;

    unsigned size() const { return static_cast<unsigned>(m_helpers.size()) + 1; }
    void run(const std::function<void()>& work);

private:
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const std::function<void()>* m_work = nullptr;
    std::uint64_t m_round = 0;
    unsigned m_busy = 0; // helpers still on this round's work
    bool m_stopping = false;
    std::vector<std::thread> m_helpers;
};
