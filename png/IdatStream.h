// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "PngChunkWriter.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

// How the filtered rows are deflated.
struct DeflateSettings {
    int level = 6; // libdeflate's, 1 to 12
    // zlib's level, 1 to 9, tried beside libdeflate on each part; 0: libdeflate alone.
    int zlibLevel = 0;
    // zlib's strategy for filtered data, which refuses short matches: where matches are short
    // and few (a photograph's noise), smaller than libdeflate's levels below 10. Else zlib's
    // default, which wins on some palette pictures (dithered ones).
    bool zlibFiltered = true;
    // Threads at work, this one among them; 1: all on the caller's thread.
    unsigned threads = 1;
    // The bytes of each part deflated on its own: what the join costs in size against how
    // evenly the threads share the work and how much is held.
    std::size_t partBytes = std::size_t{512} << 10;
};

// A known number of filtered bytes as one zlib stream in IDAT chunks: cut into parts of
// partBytes, each deflated whole on a thread of its own and, but the last, made to end on a byte
// as a sync flush ends, so that the parts join into one stream whose bytes do not depend on the
// number of threads. Each part is deflated by libdeflate or, where zlibLevel is set and zlib
// makes the part's first 32 KiB smaller (both starting afresh), by zlib, primed with the 32 KiB
// before the part as pigz primes its parts (libdeflate takes no dictionary, so its parts start
// afresh, which costs a little in size). Each part's deflated bytes are one IDAT chunk, written in
// order as soon as the parts before it are written. A few parts for each thread are held at a time:
// a caller that fills faster waits, compressing one itself.
class IdatStream {
public:
    IdatStream(std::uint64_t totalBytes, const DeflateSettings& settings, PngChunkWriter& out);
    ~IdatStream();
    IdatStream(const IdatStream&) = delete;
    IdatStream& operator=(const IdatStream&) = delete;

    // Where the next bytes go: at least one byte while any are due; empty once all are given,
    // or when writing failed or its memory could not be had.
    std::span<std::uint8_t> room();
    // The first count bytes of room() hold the next bytes. False when writing failed.
    bool fill(std::size_t count);
    // Waits for the last parts and writes them. False when anything failed, or bytes are due.
    bool finish();
    // Why writing failed, for people; empty when the sink refused the bytes or nothing failed.
    const std::string& failure() const { return m_failure; }

private:
    struct Part;
    class Compressor;

    bool fail(std::string why);
    bool startPart();
    bool dispatch();
    // The last bytes of the part, with those before it where it is short, for the next part.
    void keepWindow(const Part& part);
    // Writes the parts at the front that are done; waits for the front (compressing one that
    // waits, meanwhile) while more than most are held.
    bool writeDone(std::size_t most);
    bool writePart(Part& part);
    void serve();
    bool compressWaitingPart(std::unique_lock<std::mutex>& lock);

    const std::uint64_t m_total;
    const DeflateSettings m_settings;
    PngChunkWriter& m_out;
    std::string m_failure;
    bool m_failed = false;

    std::uint64_t m_given = 0;          // bytes filled so far
    std::uint64_t m_parts = 0;          // parts started
    std::uint32_t m_adler = 1;          // of the parts written
    std::vector<std::uint8_t> m_window; // the last bytes given, up to 32 KiB, to prime a part
    std::unique_ptr<Part> m_current;
    std::vector<std::unique_ptr<Part>> m_spareParts; // written, their buffers kept for the next
    std::unique_ptr<Compressor> m_ownCompressor;     // for the parts this thread compresses

    std::mutex m_mutex;
    std::condition_variable m_work;           // a part waits, or the helpers are to stop
    std::condition_variable m_finished;       // a part is done
    std::deque<std::unique_ptr<Part>> m_held; // dispatched, in order, until written
    std::deque<Part*> m_waiting;              // dispatched, not yet taken for compressing
    bool m_stopping = false;
    std::jthread m_helpers;
};
