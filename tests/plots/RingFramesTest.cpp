/*
 * Checks the helpers through which a plot reads its ring: which objects count as rings, which
 * pointers may read, and how the waiting frames are handed over. The tests write consecutive
 * numbers at pointer 0 and read at pointer 1, so a lost, repeated or misplaced frame shows up in
 * the values or in the bytes left.
 */
#include "RingFrames.h"

#include "MultiReadBuffer.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The caller keeps next, so the numbering runs on over several calls. A failed assertion leaves
// only this helper, not the calling test.
void write(RingBuffer& ring, int frames, int frameSamples, float& next)
{
    for (int f = 0; f < frames; ++f) {
        auto* store = static_cast<float*>(ring.requestFrame(0, frameSamples, 4));
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < frameSamples; ++i)
            store[i] = next++;
        ring.commitFrame(0);
    }
}

} // namespace

TEST(RingFrames, OnlyRingBuffersAreInputs)
{
    MultiReadBuffer multi;
    RingBuffer ring;
    QTimer other;
    EXPECT_EQ(asRingBuffer(&multi), &multi);
    EXPECT_EQ(asRingBuffer(&ring), &ring);
    EXPECT_EQ(asRingBuffer(&other), nullptr);
    EXPECT_EQ(asRingBuffer(nullptr), nullptr);
}

TEST(RingFrames, ReaderPointers)
{
    MultiReadBuffer ring;
    ring.setNpointers(3);
    struct Case {
        int pid;
        bool reader;
    };
    // Pointer 0 belongs to the writer; with three pointers, 1 and 2 are the readers.
    const Case cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}, {1000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isReaderPointer(ring, c.pid), c.reader) << c.pid;
}

TEST(RingFrames, ReadsEveryFrameAvailableInOrder)
{
    MultiReadBuffer ring;
    ring.setNpointers(2);
    ring.setSize(1024);
    float next = 0;
    write(ring, 3, 256, next);
    std::vector<float> got;
    const int frames = readAvailableFrames(ring, 1, 256, 4, [&](const void* frame, int n) {
        const auto* s = static_cast<const float*>(frame);
        got.insert(got.end(), s, s + n);
    });
    EXPECT_EQ(frames, 3);
    ASSERT_EQ(got.size(), 768u);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], float(i));
    EXPECT_EQ(ring.getByteSize(1), 0);
    // No frame may stay reserved after the read, and a second read finds nothing.
    EXPECT_EQ(ring.reservation(1), 0);
    EXPECT_EQ(readAvailableFrames(ring, 1, 256, 4, [](const void*, int) {}), 0);
}

TEST(RingFrames, DataWrittenDuringTheReadWaitsForTheNextRead)
{
    MultiReadBuffer ring;
    ring.setNpointers(2);
    ring.setSize(4096);
    float next = 0;
    write(ring, 2, 256, next);
    int seen = 0;
    const int frames = readAvailableFrames(ring, 1, 256, 4, [&](const void*, int) {
        ++seen;
        // Each frame read brings a new one, so a read that went on until the ring was empty would
        // not end. The count must be fixed at the start: two frames are read and two are left,
        // 2048 bytes.
        write(ring, 1, 256, next);  /* a writer that never lets up */
    });
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(ring.getByteSize(1), 2 * 256 * 4);
}

TEST(RingFrames, NothingForAFrameOfNoSamples)
{
    MultiReadBuffer ring;
    ring.setNpointers(2);
    float next = 0;
    // With a frame waiting, the zeros below come from the frame size and not from an empty ring.
    write(ring, 1, 256, next);
    int calls = 0;
    EXPECT_EQ(readAvailableFrames(ring, 1, 0, 4, [&](const void*, int) { ++calls; }), 0);
    EXPECT_EQ(readAvailableFrames(ring, 1, -256, 4, [&](const void*, int) { ++calls; }), 0);
    EXPECT_EQ(calls, 0);
}
