#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "RingBufferSupply.h"

namespace {

/* The three buffers of a run, as the main view makes them (smaller). */
struct Buffers {
    explicit Buffers(const char* dtype, qint64 size = 8 * 256)
    {
        out.setNpointers(4);
        out.setDtype(dtype);
        out.setSize(size);
        for (MultiReadBuffer* b : {&sync, &trig}) {
            b->setNpointers(2);
            b->setSize(size);
        }
    }
    MultiReadBuffer out{4};
    MultiReadBuffer sync{1};
    MultiReadBuffer trig{1};
};

/* Drives a supply as a stream's run does: get_buffer, get_digital_buffer,
 * write the samples and their digital bytes, commit; until a call says stop
 * or frames runs out. Sample k holds k; its digital byte is digital(k).
 * Gives the number of commits. */
template <typename T>
int drive(OVStreamSupply<T>& supply, int frames, uint8_t (*digital)(int), std::vector<int> lostAt = {},
          int* next = nullptr)
{
    int k = next ? *next : 0;
    int commits = 0;
    for (int f = 0; f < frames; ++f) {
        int n = -1;
        T* samples = supply.get_buffer(&n);
        if (!samples || n < 0)
            break;
        uint8_t* bytes = supply.get_digital_buffer(n);
        for (int i = 0; i < n; ++i) {
            samples[i] = T(k + i);
            if (bytes)
                bytes[i] = digital(k + i);
        }
        k += n;
        bool lost = false;
        for (int at : lostAt)
            lost = lost || at == f;
        ++commits;
        if (supply.commit(n, lost ? 1 : 0) <= 0)
            break;
    }
    if (next)
        *next = k;
    return commits;
}

uint8_t twoBits(int k)
{
    return uint8_t(k % 4);
}

} // namespace

TEST(RingBufferSupply, KeepsTheThreeBuffersInStepAndSplitsTheBits)
{
    Buffers b("float");
    std::atomic<uint8_t> running{1};
    RingBufferSupply<float> supply(&b.out, &b.sync, &b.trig, 256, &running);
    EXPECT_EQ(drive(supply, 5, twoBits), 5);
    for (RingBuffer* buffer : {static_cast<RingBuffer*>(&b.out), static_cast<RingBuffer*>(&b.sync),
                               static_cast<RingBuffer*>(&b.trig)})
        EXPECT_EQ(buffer->getAbsolutePosition(0), 5 * 256);
    const auto* samples = reinterpret_cast<const float*>(b.out.storeStart());
    const auto* sync = reinterpret_cast<const uint8_t*>(b.sync.storeStart());
    const auto* trig = reinterpret_cast<const uint8_t*>(b.trig.storeStart());
    for (int k = 0; k < 5 * 256; ++k) {
        ASSERT_EQ(samples[k], float(k)) << k;
        // 3 -> sync 1, trig 1; 2 -> 0, 1; 1 -> 1, 0; 0 -> 0, 0
        ASSERT_EQ(sync[k], k % 4 & 1) << k;
        ASSERT_EQ(trig[k], (k % 4) >> 1) << k;
    }
    for (RingBuffer* buffer : {static_cast<RingBuffer*>(&b.out), static_cast<RingBuffer*>(&b.sync),
                               static_cast<RingBuffer*>(&b.trig)})
        EXPECT_EQ(buffer->reservation(0), 0);
}

TEST(RingBufferSupply, DoubleSamples)
{
    Buffers b("double");
    std::atomic<uint8_t> running{1};
    RingBufferSupply<double> supply(&b.out, &b.sync, &b.trig, 256, &running);
    EXPECT_EQ(drive(supply, 3, twoBits), 3);
    EXPECT_EQ(b.out.getAbsolutePosition(0), 3 * 256);
    EXPECT_EQ(reinterpret_cast<const double*>(b.out.storeStart())[700], 700.0);
}

TEST(RingBufferSupply, CountsOneDataLossPerLossyCommit)
{
    Buffers b("float");
    std::atomic<uint8_t> running{1};
    int changes = 0;
    QObject::connect(&b.out, &RingBuffer::datalossCountChanged, [&] { ++changes; });
    RingBufferSupply<float> supply(&b.out, &b.sync, &b.trig, 256, &running);
    drive(supply, 6, twoBits, {1, 2, 4});
    EXPECT_EQ(b.out.datalossCount(), 3u);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(b.sync.datalossCount(), 0u);
}

TEST(RingBufferSupply, StopEndsTheRunAfterCommittingTheFrame)
{
    Buffers b("float");
    std::atomic<uint8_t> running{1};
    RingBufferSupply<float> supply(&b.out, &b.sync, &b.trig, 256, &running);
    drive(supply, 2, twoBits);
    running = 0;
    EXPECT_EQ(drive(supply, 10, twoBits), 1);  // one commit, which says stop
    EXPECT_EQ(b.out.getAbsolutePosition(0), 3 * 256);
    EXPECT_EQ(b.sync.getAbsolutePosition(0), 3 * 256);
    EXPECT_EQ(b.trig.getAbsolutePosition(0), 3 * 256);
}

TEST(RingBufferSupply, WithoutBitBuffers)
{
    Buffers b("float");
    std::atomic<uint8_t> running{1};
    RingBufferSupply<float> none(&b.out, nullptr, nullptr, 256, &running);
    int n = 0;
    ASSERT_NE(none.get_buffer(&n), nullptr);
    EXPECT_EQ(none.get_digital_buffer(n), nullptr);
    none.commit(n, 0);
    EXPECT_EQ(b.out.getAbsolutePosition(0), 256);
    EXPECT_EQ(b.sync.getAbsolutePosition(0), 0);

    // A sync buffer alone keeps both bits.
    RingBufferSupply<float> syncOnly(&b.out, &b.sync, nullptr, 256, &running);
    int k = 1;
    drive(syncOnly, 1, twoBits, {}, &k);
    EXPECT_EQ(b.sync.getAbsolutePosition(0), 256);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(b.sync.storeStart())[2], 3);  // sample 3
}

TEST(RingBufferSupply, NoSampleFrameEndsTheRun)
{
    MessageLog log;
    RingBuffer chain(4);  // a chained buffer whose reader never reads
    chain.setNpointers(2);
    chain.setSize(2 * 256);
    std::atomic<uint8_t> running{1};
    RingBufferSupply<float> supply(&chain, nullptr, nullptr, 256, &running);
    EXPECT_EQ(drive(supply, 10, twoBits), 2);
    int n = 0;
    EXPECT_EQ(supply.get_buffer(&n), nullptr);
    EXPECT_EQ(n, 256);
    RingBufferSupply<float> nowhere(nullptr, nullptr, nullptr, 256, &running);
    EXPECT_EQ(nowhere.get_buffer(&n), nullptr);

    // The stream asks for the byte frame right after a failed get_buffer:
    // none is reserved, so the byte buffers stay in step with the samples.
    Buffers b("float");
    RingBufferSupply<float> full(&chain, &b.sync, &b.trig, 256, &running);
    chain.reset();
    EXPECT_EQ(drive(full, 10, twoBits), 2);
    EXPECT_EQ(full.get_buffer(&n), nullptr);
    EXPECT_EQ(full.get_digital_buffer(n), nullptr);
    EXPECT_EQ(b.sync.reservation(0), 0);
    EXPECT_EQ(b.trig.reservation(0), 0);
}

TEST(RingBufferSupply, ByteFramesComeInPairsOrNotAtAll)
{
    Buffers b("float");
    std::atomic<uint8_t> running{1};
    // The trigger buffer's writer is busy with a frame of its own.
    ASSERT_NE(b.trig.requestFrame(0, 256), nullptr);
    RingBufferSupply<float> supply(&b.out, &b.sync, &b.trig, 256, &running);
    int n = 0;
    ASSERT_NE(supply.get_buffer(&n), nullptr);
    EXPECT_EQ(supply.get_digital_buffer(n), nullptr);
    EXPECT_EQ(b.sync.reservation(0), 0);  // the partner was given back
    supply.commit(n, 0);
    EXPECT_EQ(b.out.getAbsolutePosition(0), 256);
    EXPECT_EQ(b.sync.getAbsolutePosition(0), 0);
    EXPECT_EQ(b.trig.getAbsolutePosition(0), 0);
    b.trig.releaseFrame(0);
}

TEST(RingBufferSupply, ReleaseGivesBackARunsUnfinishedFrames)
{
    Buffers b("float");
    std::atomic<uint8_t> running{1};
    {
        RingBufferSupply<float> supply(&b.out, &b.sync, &b.trig, 256, &running);
        drive(supply, 2, twoBits);
        int n = 0;
        ASSERT_NE(supply.get_buffer(&n), nullptr);
        ASSERT_NE(supply.get_digital_buffer(n), nullptr);
        supply.release();  // the transfer failed mid-buffer
        EXPECT_EQ(b.out.reservation(0), 0);
        EXPECT_EQ(b.sync.reservation(0), 0);
        EXPECT_EQ(b.trig.reservation(0), 0);
        // The next run starts cleanly, at the same positions in all three.
        RingBufferSupply<float> next(&b.out, &b.sync, &b.trig, 256, &running);
        int k = 512;
        EXPECT_EQ(drive(next, 2, twoBits, {}, &k), 2);
        ASSERT_NE(next.get_buffer(&n), nullptr);
    }  // a supply going out of scope gives back what it still holds
    EXPECT_EQ(b.out.reservation(0), 0);
    for (RingBuffer* buffer : {static_cast<RingBuffer*>(&b.out), static_cast<RingBuffer*>(&b.sync),
                               static_cast<RingBuffer*>(&b.trig)})
        EXPECT_EQ(buffer->getAbsolutePosition(0), 4 * 256);
    EXPECT_EQ(reinterpret_cast<const float*>(b.out.storeStart())[600], 600.0f);
}

/* The split in whole blocks and in the tail: every length splits every
 * byte value, the upper six bits dropped, and nothing past the length is
 * touched. The values count down from 255, so that a short length has its
 * upper bits set too, and the long ones take every value in blocks and in
 * the tail. */
TEST(RingBufferSupply, SplitsEveryByteOfAnyLength)
{
    const auto byteAt = [](int i) { return uint8_t(255 - i % 256); };
    for (int n : {0, 1, 31, 32, 33, 63, 64, 95, 10240, 10241}) {
        std::vector<uint8_t> sync(size_t(n) + 1), trig(size_t(n) + 1, 0xEE);
        for (int i = 0; i < n; ++i)
            sync[size_t(i)] = byteAt(i);
        sync[size_t(n)] = 0xEE;
        splitSyncTrigger(n, sync.data(), trig.data());
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(sync[size_t(i)], byteAt(i) & 1) << n << " bytes, byte " << i;
            ASSERT_EQ(trig[size_t(i)], (byteAt(i) >> 1) & 1) << n << " bytes, byte " << i;
        }
        EXPECT_EQ(sync[size_t(n)], 0xEE) << n;
        EXPECT_EQ(trig[size_t(n)], 0xEE) << n;
    }
}
