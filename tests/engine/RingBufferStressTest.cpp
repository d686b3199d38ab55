#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "MultiReadBuffer.h"
#include "RingBuffer.h"

/*
 * One writer and three readers on their own threads. Sample k of the stream
 * holds the number k, so a reader sees at once whether a frame is torn (a
 * number out of place) or lost (a number skipped). The same source also
 * builds under ThreadSanitizer, with a shorter stream.
 */

namespace {

#ifdef TESSIVANE_TSAN_BUILD
constexpr uint32_t kStreamSamples = 1 << 20;
#else
constexpr uint32_t kStreamSamples = 1 << 24;
#endif

struct Reader {
    uint pid;
    int frame;
    uint64_t frames = 0;
    uint64_t torn = 0;
    uint64_t skipped = 0;
};

/* Reads until the whole stream has passed; with skipLaps, a reader that the
 * writer laps moves on to the newest data and counts what it skipped. */
void readStream(RingBuffer& b, Reader& r, bool skipLaps)
{
    std::vector<uint32_t> copy(size_t(r.frame));
    uint32_t expected = 0;
    while (expected < kStreamSamples) {
        void* frame = b.requestFrame(r.pid, r.frame);
        if (!frame) {
            std::this_thread::yield();
            continue;
        }
        std::memcpy(copy.data(), frame, copy.size() * sizeof(uint32_t));
        if (skipLaps) {
            std::atomic_thread_fence(std::memory_order_acquire);
            if (b.isLapped(r.pid)) {
                // The copy may hold a splice of two laps: drop it and go on
                // from the newest data.
                b.releaseFrame(r.pid);
                b.skipToNewest(r.pid, 0, r.frame);
                const uint32_t now = uint32_t(b.getAbsolutePosition(r.pid));
                r.skipped += now - expected;
                expected = now;
                continue;
            }
        }
        for (int i = 0; i < r.frame; ++i) {
            if (copy[size_t(i)] != expected + uint32_t(i)) {
                ++r.torn;
                break;
            }
        }
        b.commitFrame(r.pid);
        expected += uint32_t(r.frame);
        ++r.frames;
    }
}

/* Writes the numbered stream; with throttle, never laps the slowest reader
 * (so that a MultiReadBuffer's readers must see every frame). */
void writeStream(RingBuffer& b, int frame, bool throttle)
{
    uint32_t next = 0;
    const qint64 bsize = b.bsize();
    while (next < kStreamSamples) {
        if (throttle) {
            qint64 slowest = b.absoluteBytePosition(1);
            for (uint p = 2; p < b.npointers(); ++p)
                slowest = std::min(slowest, b.absoluteBytePosition(p));
            if (b.absoluteBytePosition(0) + qint64(frame) * 4 - slowest > bsize) {
                std::this_thread::yield();
                continue;
            }
        }
        auto* out = static_cast<uint32_t*>(b.requestFrame(0, frame));
        if (!out) {
            std::this_thread::yield();
            continue;
        }
        for (int i = 0; i < frame; ++i)
            out[i] = next + uint32_t(i);
        b.commitFrame(0);
        next += uint32_t(frame);
    }
}

void run(RingBuffer& b, int writerFrame, std::vector<Reader>& readers, bool throttle, bool skipLaps)
{
    std::vector<std::thread> threads;
    for (Reader& r : readers)
        threads.emplace_back([&b, &r, skipLaps] { readStream(b, r, skipLaps); });
    writeStream(b, writerFrame, throttle);
    for (std::thread& t : threads)
        t.join();
}

} // namespace

TEST(RingBufferStress, ChainedReadersSeeEveryFrameIntact)
{
    RingBuffer b(4);
    b.setNpointers(4);
    b.setSize(64 * 1024);
    std::vector<Reader> readers = {{1, 1024}, {2, 256}, {3, 256}};
    run(b, 1024, readers, false, false);
    for (const Reader& r : readers) {
        EXPECT_EQ(r.torn, 0u) << "pointer " << r.pid;
        EXPECT_EQ(r.frames * uint64_t(r.frame), kStreamSamples) << "pointer " << r.pid;
    }
    EXPECT_EQ(b.getAbsolutePosition(0), qint64(kStreamSamples));
}

TEST(RingBufferStress, MultiReadReadersThatKeepUpSeeEveryFrameIntact)
{
    MultiReadBuffer b(4);
    b.setNpointers(4);
    b.setSize(1 << 20);
    std::vector<Reader> readers = {{1, 4096}, {2, 256}, {3, 256}};
    run(b, 4096, readers, true, true);
    for (const Reader& r : readers) {
        EXPECT_EQ(r.torn, 0u) << "pointer " << r.pid;
        EXPECT_EQ(r.skipped, 0u) << "pointer " << r.pid << " thought itself lapped";
        EXPECT_EQ(r.frames * uint64_t(r.frame), kStreamSamples) << "pointer " << r.pid;
    }
}

#ifndef TESSIVANE_TSAN_BUILD
// A writer that never waits overwrites what slow readers have not read yet;
// such reads race by design, so this case stays out of the sanitizer build.
TEST(RingBufferStress, LappedReadersSkipAheadAndNeverAcceptASplice)
{
    MultiReadBuffer b(4);
    b.setNpointers(4);
    b.setSize(16 * 1024);
    std::vector<Reader> readers = {{1, 1024}, {2, 256}, {3, 256}};
    run(b, 1024, readers, false, true);
    for (const Reader& r : readers) {
        EXPECT_EQ(r.torn, 0u) << "pointer " << r.pid;
        EXPECT_EQ(r.frames * uint64_t(r.frame) + r.skipped, kStreamSamples) << "pointer " << r.pid;
    }
}
#endif
