// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "IdatStream.h"

#include "BigEndian.h"
#include "OnThreads.h"

#include <algorithm>
#include <libdeflate.h>
#include <new>
#include <zlib.h>

namespace {

// The zlib stream's two header bytes: deflate with a 32 KiB window, and the level in the two
// bits that say how hard it was compressed.
void WriteZlibHeader(int level, std::uint8_t* at) {
    const unsigned levelBits = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    unsigned header = (Z_DEFLATED + ((15 - 8) << 4)) << 8 | levelBits << 6;
    header += 31 - header % 31;
    at[0] = static_cast<std::uint8_t>(header >> 8);
    at[1] = static_cast<std::uint8_t>(header);
}

// Where in a complete deflate stream its last block's header and the stream end, in bits from
// its start (deflate fills each byte from its lowest bit).
struct LastBlock {
    std::uint64_t headerBit = 0;
    std::uint64_t endBit = 0;
};

// The stream is decoded a block at a time to find its blocks' edges; false when it is not whole.
bool FindLastBlock(z_stream& inflater, std::span<const std::uint8_t> stream, LastBlock& found) {
    if (inflateReset(&inflater) != Z_OK) {
        return false;
    }
    inflater.next_in = const_cast<Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    std::uint8_t discarded[16384];
    found = {};
    for (;;) {
        inflater.next_out = discarded;
        inflater.avail_out = sizeof discarded;
        const int result = inflate(&inflater, Z_BLOCK);
        if (result != Z_OK) {
            return false; // the end is seen below, before the stream's end is reached
        }
        // At a block's edge, with the bits not yet used of the last byte taken.
        if ((inflater.data_type & 128) != 0) {
            const std::uint64_t bit = 8 * std::uint64_t{inflater.total_in} -
                                      static_cast<unsigned>(inflater.data_type & 63);
            if ((inflater.data_type & 64) != 0) {
                found.endBit = bit; // after the last block
                return true;
            }
            found.headerBit = bit; // the next block's header
        }
    }
}

} // namespace

namespace {

constexpr std::size_t kWindowBytes = 32768; // deflate's
constexpr std::size_t kSampleBytes = 32768; // of a part, deflated both ways to choose between them
constexpr std::size_t kJoin = 12; // the empty stored blocks that end a sample and a joined part

} // namespace

struct IdatStream::Part {
    std::uint64_t index = 0;
    bool last = false;
    std::vector<std::uint8_t> dictionary; // the bytes before the part, for zlib
    std::unique_ptr<std::uint8_t[]> input;
    std::size_t dataBytes = 0;
    std::size_t filled = 0;
    std::unique_ptr<std::uint8_t[]> output;
    std::size_t outputCapacity = 0;
    std::size_t outputBytes = 0;
    std::uint32_t adler = 1;
    std::string failure; // from its compressing
    bool done = false;
};

// One compressor of each kind, made once for the parts of a thread, and what joining them takes.
class IdatStream::Compressor {
public:
    explicit Compressor(const DeflateSettings& settings)
        : m_level(settings.level), m_zlibLevel(settings.zlibLevel),
          m_zlibStrategy(settings.zlibFiltered ? Z_FILTERED : Z_DEFAULT_STRATEGY),
          m_deflater(libdeflate_alloc_compressor(settings.level)) {
        m_ready = m_deflater != nullptr && inflateInit2(&m_inflater, -15) == Z_OK;
        m_inflaterMade = m_ready;
        if (m_ready && m_zlibLevel > 0) {
            // Filtered rows take the most memory for zlib's hash table, which misses fewer of
            // their matches at no cost in time; palette rows the usual, with which zlib makes
            // the common writers' very bytes (the most made some of them larger).
            const int memory = m_zlibStrategy == Z_FILTERED ? 9 : 8;
            m_ready =
                deflateInit2(&m_zlib, m_zlibLevel, Z_DEFLATED, -15, memory, m_zlibStrategy) == Z_OK;
            m_zlibMade = m_ready;
        }
    }
    ~Compressor() {
        libdeflate_free_compressor(m_deflater);
        if (m_inflaterMade) {
            inflateEnd(&m_inflater);
        }
        if (m_zlibMade) {
            deflateEnd(&m_zlib);
        }
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    void compress(Part& part) {
        try {
            compressPart(part);
        } catch (const std::bad_alloc&) {
            part.failure = "not enough memory for the compressed data";
        }
    }

private:
    void compressPart(Part& part) {
        if (!m_ready) {
            part.failure = "not enough memory for the compressor";
            return;
        }
        const std::uint8_t* data = part.input.get();
        part.adler = libdeflate_adler32(1, data, part.dataBytes);
        const std::size_t header = part.index == 0 ? 2 : 0; // the zlib stream's
        std::size_t bound = libdeflate_deflate_compress_bound(m_deflater, part.dataBytes);
        if (m_zlibLevel > 0) {
            bound = std::max<std::size_t>(bound, deflateBound(&m_zlib, part.dataBytes));
        }
        bound += header + kJoin;
        if (part.outputCapacity < bound) {
            part.output.reset();
            part.output = std::make_unique_for_overwrite<std::uint8_t[]>(bound);
            part.outputCapacity = bound;
        }
        std::uint8_t* out = part.output.get();
        if (header > 0) {
            WriteZlibHeader(m_level, out);
        }
        std::size_t size = 0;
        if (m_zlibLevel == 0) {
            size = deflateWithLibdeflate(part, out + header, bound - header - kJoin);
        } else {
            size = deflateWithTheBetter(part, out + header, bound - header);
        }
        if (size == 0) {
            part.failure = "the compressed parts could not be joined";
        }
        part.outputBytes = header + size;
    }

    // The whole part by libdeflate into out, ended as a sync flush ends unless it is the last.
    std::size_t deflateWithLibdeflate(const Part& part, std::uint8_t* out, std::size_t room) {
        std::size_t size =
            libdeflate_deflate_compress(m_deflater, part.input.get(), part.dataBytes, out, room);
        if (size != 0 && !part.last) {
            size = endWithSyncFlush(out, size);
        }
        return size;
    }

    // The part's first bytes deflated both ways, each afresh, so that neither gains from bytes
    // the other cannot see; then the whole part by whichever made them smaller, zlib primed.
    std::size_t deflateWithTheBetter(const Part& part, std::uint8_t* out, std::size_t room) {
        const std::uint8_t* data = part.input.get();
        const std::size_t sample = std::min(part.dataBytes, kSampleBytes);
        const std::size_t trialRoom = libdeflate_deflate_compress_bound(m_deflater, sample);
        if (m_trial.size() < trialRoom) {
            m_trial.resize(trialRoom);
        }
        const std::size_t libdeflateSize =
            libdeflate_deflate_compress(m_deflater, data, sample, m_trial.data(), trialRoom);
        // zlib's try goes where the part goes, which has room for it.
        if (!startZlib({}, out, room) || !zlibDeflate(data, sample, Z_FINISH)) {
            return 0;
        }
        if (libdeflateSize != 0 && libdeflateSize < m_zlib.total_out) {
            if (sample < part.dataBytes) {
                return deflateWithLibdeflate(part, out, room - kJoin);
            }
            std::copy_n(m_trial.data(), libdeflateSize, out);
            return part.last ? libdeflateSize : endWithSyncFlush(out, libdeflateSize);
        }
        if (!startZlib(part.dictionary, out, room) ||
            !zlibDeflate(data, part.dataBytes, part.last ? Z_FINISH : Z_SYNC_FLUSH)) {
            return 0;
        }
        return m_zlib.total_out;
    }

    // A zlib stream begun afresh into out, primed with dictionary where it has bytes.
    bool startZlib(std::span<const std::uint8_t> dictionary, std::uint8_t* out, std::size_t room) {
        if (deflateReset(&m_zlib) != Z_OK ||
            (!dictionary.empty() &&
             deflateSetDictionary(&m_zlib, dictionary.data(),
                                  static_cast<uInt>(dictionary.size())) != Z_OK)) {
            return false;
        }
        m_zlib.next_out = out;
        m_zlib.avail_out = static_cast<uInt>(room);
        return true;
    }

    // count bytes at bytes on into the zlib stream, flushed as flush says; false when the room
    // ran out or zlib failed.
    bool zlibDeflate(const std::uint8_t* bytes, std::size_t count, int flush) {
        m_zlib.next_in = const_cast<Bytef*>(bytes);
        m_zlib.avail_in = static_cast<uInt>(count);
        const int result = deflate(&m_zlib, flush);
        const bool ended = flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK;
        return ended && m_zlib.avail_in == 0 && m_zlib.avail_out > 0;
    }

    // The stream is whole, its last block marked final: that mark is cleared, and an empty
    // stored block after it ends the part on a byte, as zlib's sync flush does, so that the
    // next part's blocks follow. Gives the new size, 0 when the stream is not whole.
    std::size_t endWithSyncFlush(std::uint8_t* stream, std::size_t size) {
        LastBlock last;
        if (!FindLastBlock(m_inflater, {stream, size}, last) || last.endBit > 8 * size) {
            return 0;
        }
        stream[last.headerBit / 8] &= static_cast<std::uint8_t>(~(1u << (last.headerBit % 8)));
        std::size_t end = static_cast<std::size_t>((last.endBit + 7) / 8);
        const unsigned used = last.endBit % 8; // bits of the last byte the stream fills
        if (used != 0) {
            stream[end - 1] &= static_cast<std::uint8_t>((1u << used) - 1);
        }
        // The stored block's three header bits, all 0, fit the last byte's free bits or take
        // a byte of their own; its lengths then start on the next byte.
        if (used == 0 || used > 5) {
            stream[end++] = 0;
        }
        for (const std::uint8_t byte : {0x00, 0x00, 0xFF, 0xFF}) {
            stream[end++] = byte;
        }
        return end;
    }

    const int m_level;
    const int m_zlibLevel;
    const int m_zlibStrategy;
    libdeflate_compressor* m_deflater;
    z_stream m_inflater{};
    z_stream m_zlib{};
    bool m_inflaterMade = false;
    bool m_zlibMade = false;
    bool m_ready = false;
    std::vector<std::uint8_t> m_trial; // libdeflate's try at a part's first bytes
};

IdatStream::IdatStream(std::uint64_t totalBytes, const DeflateSettings& settings,
                       PngChunkWriter& out)
    : m_total(totalBytes), m_settings([&] {
          DeflateSettings checked = settings;
          checked.threads = std::max(1u, settings.threads);
          checked.partBytes = std::clamp<std::size_t>(settings.partBytes, 1, std::size_t{64} << 20);
          return checked;
      }()),
      m_out(out) {}

IdatStream::~IdatStream() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.clear();
    }
    m_work.notify_all();
    if (m_helpers.joinable()) {
        m_helpers.join();
    }
}

std::span<std::uint8_t> IdatStream::room() {
    if (m_failed || m_given == m_total || (!m_current && !startPart())) {
        return {};
    }
    Part& part = *m_current;
    return {part.input.get() + part.filled, part.dataBytes - part.filled};
}

bool IdatStream::fill(std::size_t count) {
    if (m_failed || !m_current || count > m_current->dataBytes - m_current->filled) {
        return fail("more bytes were given than the stream has room for");
    }
    m_current->filled += count;
    m_given += count;
    return m_current->filled < m_current->dataBytes || dispatch();
}

bool IdatStream::finish() {
    if (!m_failed && m_given != m_total) {
        return fail("the rows ended early");
    }
    return !m_failed && writeDone(0);
}

bool IdatStream::fail(std::string why) {
    m_failed = true;
    if (m_failure.empty() && !m_out.sinkFailed()) {
        m_failure = std::move(why);
    }
    return false;
}

bool IdatStream::startPart() {
    try {
        if (!m_spareParts.empty()) {
            m_current = std::move(m_spareParts.back());
            m_spareParts.pop_back();
        } else {
            m_current = std::make_unique<Part>();
            m_current->input = std::make_unique_for_overwrite<std::uint8_t[]>(m_settings.partBytes);
        }
        m_current->dictionary = m_window;
    } catch (const std::bad_alloc&) {
        m_current.reset();
        return fail("not enough memory for the data to compress");
    }
    Part& part = *m_current;
    part.index = m_parts++;
    const std::uint64_t start = part.index * m_settings.partBytes;
    part.dataBytes =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_settings.partBytes, m_total - start));
    part.last = start + part.dataBytes == m_total;
    part.filled = 0;
    part.outputBytes = 0;
    part.failure.clear();
    part.done = false;
    return true;
}

bool IdatStream::dispatch() {
    Part* part = m_current.get();
    if (m_settings.zlibLevel > 0) {
        keepWindow(*part);
    }
    if (m_settings.threads == 1) {
        if (!m_ownCompressor) {
            m_ownCompressor = std::make_unique<Compressor>(m_settings);
        }
        m_ownCompressor->compress(*part);
        part->done = true;
        std::unique_ptr<Part> done = std::move(m_current);
        const bool written = writePart(*done);
        m_spareParts.push_back(std::move(done));
        return written;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_held.push_back(std::move(m_current));
        m_waiting.push_back(part);
    }
    m_work.notify_one();
    if (!m_helpers.joinable() && !part->last) {
        try {
            m_helpers =
                std::jthread([this] { RunOnThreads(m_settings.threads - 1, [this] { serve(); }); });
        } catch (const std::system_error&) {
            // Then this thread compresses every part as it waits for them.
        }
    }
    return writeDone(part->last ? 0 : 2 * std::size_t{m_settings.threads});
}

void IdatStream::keepWindow(const Part& part) {
    const std::uint8_t* data = part.input.get();
    if (part.dataBytes >= kWindowBytes) {
        m_window.assign(data + part.dataBytes - kWindowBytes, data + part.dataBytes);
        return;
    }
    m_window.insert(m_window.end(), data, data + part.dataBytes);
    if (m_window.size() > kWindowBytes) {
        m_window.erase(m_window.begin(),
                       m_window.end() - static_cast<std::ptrdiff_t>(kWindowBytes));
    }
}

bool IdatStream::writeDone(std::size_t most) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_held.empty() && m_held.front()->done) {
            std::unique_ptr<Part> part = std::move(m_held.front());
            m_held.pop_front();
            lock.unlock();
            const bool written = writePart(*part);
            m_spareParts.push_back(std::move(part));
            if (!written) {
                return false;
            }
            lock.lock();
        }
        if (m_held.size() <= most) {
            return true;
        }
        if (!compressWaitingPart(lock)) {
            m_finished.wait(lock, [&] { return m_held.front()->done; });
        }
    }
}

bool IdatStream::writePart(Part& part) {
    if (!part.failure.empty()) {
        return fail(part.failure);
    }
    m_adler = static_cast<std::uint32_t>(
        adler32_combine(m_adler, part.adler, static_cast<z_off_t>(part.dataBytes)));
    std::uint8_t check[4];
    StoreBigEndian32(check, m_adler);
    const std::span<const std::uint8_t> trailer(check, part.last ? 4 : 0);
    return m_out.writeChunk("IDAT", {{part.output.get(), part.outputBytes}, trailer}) ||
           fail("the PNG could not be written");
}

void IdatStream::serve() {
    Compressor compressor(m_settings);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) {
            return;
        }
        Part* part = m_waiting.front();
        m_waiting.pop_front();
        lock.unlock();
        compressor.compress(*part);
        lock.lock();
        part->done = true;
        m_finished.notify_all();
    }
}

bool IdatStream::compressWaitingPart(std::unique_lock<std::mutex>& lock) {
    if (m_waiting.empty()) {
        return false;
    }
    Part* part = m_waiting.front();
    m_waiting.pop_front();
    lock.unlock();
    if (!m_ownCompressor) {
        m_ownCompressor = std::make_unique<Compressor>(m_settings);
    }
    m_ownCompressor->compress(*part);
    lock.lock();
    part->done = true;
    return true;
}
