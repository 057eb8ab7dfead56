// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThreadTeam.h"

#include <system_error>

// Shares a round of work between the calling thread and the helpers started here. run publishes a
// pointer and a new round number under m_mutex, then works too. Helpers work unlocked, then count
// m_busy down, and run waits for zero.
ThreadTeam::ThreadTeam(unsigned count) {
    for (unsigned i = 1; i < count; ++i) {
        try {
            m_helpers.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

ThreadTeam::~ThreadTeam() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& helper : m_helpers) {
        helper.join();
    }
}

void ThreadTeam::run(const std::function<void()>& work) {
    {
        const std::lock_guard lock(m_mutex);
        m_work = &work;
        m_busy = static_cast<unsigned>(m_helpers.size());
        ++m_round;
    }
    m_wake.notify_all();
    work();
    std::unique_lock lock(m_mutex);
    // The helpers hold work by pointer, so it must outlive their use of it.
    m_done.wait(lock, [this] { return m_busy == 0; });
}

void ThreadTeam::serve() {
    std::uint64_t done = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Comparing rounds means a notify sent before this wait is not missed and a spurious wake
        // runs nothing.
        m_wake.wait(lock, [&] { return m_stopping || m_round != done; });
        if (m_stopping) {
            return;
        }
        done = m_round;
        const std::function<void()>& work = *m_work;
        lock.unlock();
        work();
        lock.lock();
        if (--m_busy == 0) {
            m_done.notify_all();
        }
    }
}
