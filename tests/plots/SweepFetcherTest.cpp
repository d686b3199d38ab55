/*
 * Checks how SweepFetcher copies samples from one reader of a ring into the slots of a sweep
 * store, running free or started by a trigger. The written samples form a ramp in which each value
 * is its own absolute position, so comparing a slot with ramp() shows both where a sweep began and
 * whether samples are missing or spliced. A test writes some samples, calls fetch and looks at the
 * slot of the current head up to its fill. A sweep may take several fetches, and a completed one
 * stays in the head slot until the next begins. The triggered tests fetch once on the empty ring
 * before their first write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "ScopeRig.h"
#include "SweepFetcher.h"

namespace {

/* The oscilloscope on the sample buffer's pointer 2, nslots sweeps of n. */
struct Scope : ScopeRig {
    // The n that sizes the store is the parameter, which hides the member, so it does not matter
    // that the member n is initialised after the store.
    Scope(int framesize, qint64 size, qint64 n, int nslots, qint64 period = 1000, qint64 rise = 500,
          qint64 bitsSize = 0)
        : ScopeRig(framesize, size, period, rise, bitsSize), store(n * nslots), n(n)
    {
        fetcher.setInput(&samples, 2);
        fetcher.resize(n, nslots);
    }

    SweepFetcher::Result fetch() { return fetcher.fetch(store); }
    std::vector<float> current() const { return store.slot(fetcher.sweephead(), n, fetcher.sweepfill()); }
    /* The current sweep holds consecutive samples, from where it began. */
    bool currentIsWhole() const
    {
        // The expected ramp starts from the slot's own first value, so this finds gaps and splices
        // but not a wrong starting point; an empty sweep passes.
        const auto s = current();
        return s.empty() || s == ramp(qint64(s[0]), qint64(s.size()));
    }

    VectorStore store;
    qint64 n;
};

TEST(SweepFetcherFreeRun, SweepsAreConsecutiveSamplesAndMoveOn)
{
    Scope scope(4, 256, 10, 3);
    scope.write(100);
    /* A sweep starts one sweep, in whole frames, behind the writer. */
    EXPECT_FALSE(scope.fetch().completed);
    // Ten samples round down to two frames of 4, so the sweep starts at 100 - 8 = 92 and lacks two
    // samples at first.
    EXPECT_EQ(scope.current(), ramp(92, 8));
    scope.write(4);
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.current(), ramp(92, 10));
    // The sweep needed just two samples of the last frame, yet the reader is past all four: it
    // moves by whole frames.
    EXPECT_EQ(scope.samples.getAbsolutePosition(2), 104);

    scope.write(100);
    EXPECT_FALSE(scope.fetch().completed);
    EXPECT_EQ(scope.fetcher.sweephead(), 1);
    // The next sweep does not continue at 104. It starts afresh 8 samples behind the writer, now
    // at 204, and goes to slot 1, leaving the finished sweep in slot 0 untouched.
    EXPECT_EQ(scope.current(), ramp(196, 8));
    EXPECT_EQ(scope.store.slot(0, 10), ramp(92, 10));
}

TEST(SweepFetcherFreeRun, FewerSamplesThanASweepFillItOverSeveralFrames)
{
    // With fewer samples written than a sweep holds, there is no room to step back, so the sweep
    // starts at 0 and grows by a frame a fetch; the third frame supplies two samples and its rest
    // is dropped.
    Scope scope(4, 256, 10, 3);
    scope.write(4);
    scope.fetch();
    scope.write(4);
    scope.fetch();
    EXPECT_EQ(scope.current(), ramp(0, 8));
    scope.write(4);
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.current(), ramp(0, 10));
}

TEST(SweepFetcherFreeRun, HeadWrapsAndCountsCompleteSweeps)
{
    // A sweep is exactly two frames here and each write brings four, so every fetch completes one.
    // The head slot is not counted in nfilled, nor is slot 0 before the wrap, which leaves at most
    // 2 of 3.
    Scope scope(4, 256, 8, 3);
    const struct {
        int head;
        bool wrapped;
        int nfilled;
    } steps[] = {{0, false, 0}, {1, false, 0}, {2, false, 1}, {0, true, 2}, {1, true, 2}};
    for (const auto& step : steps) {
        scope.write(16);
        EXPECT_TRUE(scope.fetch().completed);
        EXPECT_EQ(scope.fetcher.sweephead(), step.head);
        EXPECT_EQ(scope.fetcher.wrapped(), step.wrapped);
        EXPECT_EQ(scope.fetcher.nfilled(), step.nfilled);
        EXPECT_TRUE(scope.currentIsWhole());
    }
}

TEST(SweepFetcherTrigger, SweepStartsAtTheTriggerInsideItsFrame)
{
    /* Trigger at 1000 with frames of 256: the reader goes to 768 and the
     * sweep takes 1000 .. 1023 of that frame, then the next frame. */
    Scope scope(256, 8192, 100, 3, 2000, 1000);
    scope.enableTrigger();
    scope.fetch();
    scope.write(2048);
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.fetcher.sweephead(), 0);
    EXPECT_EQ(scope.current(), ramp(1000, 100));
    // 24 samples came from the first frame and 76 from the second, but the reader stands at the
    // end of the second: 768 + 512.
    EXPECT_EQ(scope.samples.getAbsolutePosition(2), 1280);
}

TEST(SweepFetcherTrigger, NoTriggerKeepsTheLastSweep)
{
    Scope scope(256, 8192, 100, 3, 2000, 1000);
    scope.enableTrigger();
    scope.fetch();
    scope.write(2048);
    scope.fetch();
    const qint64 reader = scope.samples.getAbsolutePosition(2);
    // The next edge is at 3000, beyond the 2048 samples written. Fetching without a trigger must
    // leave the head, the fill and the reader alone, so that the last sweep stays on show.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(scope.fetch().completed);
        EXPECT_EQ(scope.fetcher.sweephead(), 0);
        EXPECT_EQ(scope.fetcher.sweepfill(), 100);
        EXPECT_EQ(scope.samples.getAbsolutePosition(2), reader);
    }
    scope.write(2048);
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.fetcher.sweephead(), 1);
    EXPECT_EQ(scope.current(), ramp(3000, 100));
}

TEST(SweepFetcherTrigger, EverySweepStartsAtARisingEdge)
{
    Scope scope(256, 65536, 700, 6, 2000, 1000);
    scope.enableTrigger();
    scope.fetch();
    int completed = 0;
    for (int frame = 0; frame < 200; ++frame) {
        scope.write(1280);
        if (scope.fetch().completed) {
            ++completed;
            const auto sweep = scope.current();
            // All positions stay below 256000, which a float holds exactly, so the remainder can
            // be tested without tolerance.
            EXPECT_EQ(qint64(sweep[0]) % 2000, 1000);
            EXPECT_TRUE(scope.currentIsWhole());
        }
    }
    EXPECT_GT(completed, 50);
}

TEST(SweepFetcherTrigger, PretriggerMovesTheStartBack)
{
    Scope scope(256, 8192, 100, 3, 2000, 1000);
    scope.trigger.setPretrig(30);
    scope.enableTrigger();
    scope.fetch();
    scope.write(2048);
    EXPECT_TRUE(scope.fetch().completed);
    // The start moves from 1000 back to 970, still inside the frame at 768, which now gives 54
    // samples instead of 24.
    EXPECT_EQ(scope.current(), ramp(970, 100));
}

/* Whatever interrupts a sweep, the slot never holds a splice of two runs of
 * samples, and the next sweep starts where it should. */
TEST(SweepFetcherFreshStart, FillResetStartsTheNextSweepAtATrigger)
{
    Scope scope(256, 65536, 2000, 3, 2000, 1000);
    scope.enableTrigger();
    scope.fetch();
    scope.write(2048);
    scope.fetch();
    // The sweep is cut off on purpose: it runs from 1000 to the writer at 2048, 1048 of its 2000
    // samples.
    ASSERT_EQ(scope.fetcher.sweepfill(), 1048);
    scope.fetcher.resetFill();
    EXPECT_EQ(scope.fetcher.sweepfill(), 0);
    scope.write(2048);
    scope.fetch();
    EXPECT_EQ(scope.fetcher.sweephead(), 0);
    EXPECT_EQ(scope.fetcher.sweepfill(), 0);  // the trigger found its last edge already
    scope.write(2048);
    scope.fetch();
    EXPECT_EQ(scope.fetcher.sweephead(), 0);
    // The new sweep starts at the edge at 5000 and reaches the writer at 6144. Continuing the old
    // fill would have joined later samples to the ones from 1000.
    EXPECT_EQ(scope.current(), ramp(5000, 1144));
}

TEST(SweepFetcherFreshStart, ResizeStartsTheNextSweepAtATrigger)
{
    Scope scope(256, 65536, 2000, 3, 2000, 1000);
    scope.enableTrigger();
    scope.fetch();
    scope.write(2048);
    scope.fetch();
    scope.fetcher.resize(1500, 3);
    scope.fetch();
    scope.write(4096);
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.fetcher.sweephead(), 0);
    // The interrupted sweep is given up and the one of the new length runs from the edge at 3000
    // to 4499, again in slot 0, since the first was not completed.
    EXPECT_EQ(scope.current(), ramp(3000, 1500));
}

TEST(SweepFetcherFreshStart, NewInputStartsAFreshSweep)
{
    Scope scope(4, 1024, 40, 3);
    scope.write(20);
    scope.fetch();
    ASSERT_EQ(scope.fetcher.sweepfill(), 20);
    scope.write(200);
    scope.fetcher.setInput(&scope.samples, 3);  // a reader still at 0
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.fetcher.sweephead(), 0);
    // Sticking to the old fill would put samples of the new reader, from 0 on, behind the 0 .. 19
    // already in the slot. Instead the sweep starts over one length behind the writer, at 220 -
    // 40.
    EXPECT_EQ(scope.current(), ramp(180, 40));
}

TEST(SweepFetcherFreshStart, RingResetUnderTheSweepStartsAFreshSweep)
{
    Scope scope(4, 1024, 40, 3);
    scope.write(200);
    scope.fetch();  // 160 .. 199
    scope.write(24);
    scope.fetch();
    // This sweep starts at the reader's 200, although one sweep behind the writer would be 224 -
    // 40 = 184; samples already taken are not fetched again.
    ASSERT_EQ(scope.fetcher.sweepfill(), 24);
    // Samples and trigger bits are reset together, so that positions in the two buffers keep
    // meaning the same moment.
    scope.samples.reset();
    scope.bits.reset();
    scope.write(100);
    scope.fetch();
    EXPECT_EQ(scope.fetcher.sweephead(), 1);
    // Positions count from 0 again, so the start is 100 - 40. The broken-off sweep had slot 1, and
    // the fresh one reuses it.
    EXPECT_EQ(scope.current(), ramp(60, 40));
}

TEST(SweepFetcherFreshStart, LappedReaderDropsTheSweepAndSeeksAgain)
{
    Scope scope(4, 64, 40, 2);
    scope.write(20);
    scope.fetch();
    ASSERT_EQ(scope.current(), ramp(0, 20));
    scope.write(200);  // the writer laps the reader at 20
    // The ring holds 64 samples, so with the writer at 220 everything before 156 is gone,
    // including the reader's next sample at 20. This fetch just drops the partial sweep; the one
    // after it finds a new start at 220 - 40.
    EXPECT_FALSE(scope.fetch().completed);
    EXPECT_EQ(scope.fetcher.sweepfill(), 0);
    EXPECT_TRUE(scope.fetch().completed);
    EXPECT_EQ(scope.current(), ramp(180, 40));
}

TEST(SweepFetcherFreshStart, TriggerOlderThanTheHeldSamplesWaitsForTheNext)
{
    /* The bit buffer holds far more than the sample buffer. */
    Scope scope(256, 1024, 300, 3, 1000, 500, 8192);
    scope.enableTrigger();
    scope.fetch();
    scope.write(4096);
    EXPECT_FALSE(scope.fetch().completed);  // trigger at 500, long overwritten
    EXPECT_EQ(scope.fetcher.sweepfill(), 0);
    scope.fetch();
    scope.write(1024);
    scope.fetch();
    // After the last write the writer is at 5120 and the samples from 4096 on are held, so the
    // edge at 4500 has all its 300 samples.
    EXPECT_EQ(scope.current(), ramp(4500, 300));
}

TEST(SweepFetcherCopy, SamplesOfEveryTypeAreStoredAsFloats)
{
    // Doubles are rounded to the nearest float, and 1e-300 is below the smallest float, so it is
    // stored as 0.
    const struct {
        const char* dtype;
        double value;
        float stored;
    } cases[] = {
        {"uint8", 255, 255.0f},
        {"uint8", 7, 7.0f},
        {"float", -1.5e-3, -1.5e-3f},
        {"double", 1.0 / 3.0, float(1.0 / 3.0)},
        {"double", 1e-300, 0.0f},
    };
    for (const auto& c : cases) {
        MultiReadBuffer ring;
        ring.setNpointers(2);
        ring.setDtype(c.dtype);
        ring.setFramesize(4);
        ring.setSize(64);
        char* frame = static_cast<char*>(ring.requestFrame(0, 4));
        for (int i = 0; i < 4; ++i) {
            // The frame is written in the type that the sample size implies: 1 byte, 4 bytes, or
            // else a double.
            if (ring.samplesize() == 1)
                reinterpret_cast<uint8_t*>(frame)[i] = uint8_t(c.value);
            else if (ring.samplesize() == 4)
                reinterpret_cast<float*>(frame)[i] = float(c.value);
            else
                reinterpret_cast<double*>(frame)[i] = c.value;
        }
        ring.commitFrame(0);
        SweepFetcher fetcher;
        fetcher.setInput(&ring, 1);
        fetcher.resize(4, 2);
        VectorStore store(8);
        EXPECT_TRUE(fetcher.fetch(store).completed) << c.dtype;
        EXPECT_EQ(store.slot(0, 4), std::vector<float>(4, c.stored)) << c.dtype << " " << c.value;
    }
}

TEST(SweepFetcherCopy, AFailedMappingCopiesNothing)
{
    Scope scope(4, 256, 10, 3);
    scope.write(100);
    scope.store.fail = true;
    MessageLog log;
    EXPECT_FALSE(scope.fetch().completed);
    // The length is in bytes: the 8 samples from 92 to 99 as floats of 4 bytes.
    EXPECT_EQ(log.criticals(), QStringList({"could not map gl buffer", "start:  0", "length:  32"}));
    EXPECT_EQ(scope.fetcher.sweepfill(), 0);
    // The reader has moved to the start of the sweep but not past it, so the retry below gets the
    // same samples, from 92, and nothing is lost.
    EXPECT_EQ(scope.samples.getAbsolutePosition(2), 92);
    EXPECT_EQ(scope.store.maps, scope.store.unmaps);
    scope.store.fail = false;
    scope.fetch();
    EXPECT_EQ(scope.current(), ramp(92, 8));
}

TEST(SweepFetcherCopy, EachCompleteSweepIsReportedOnce)
{
    Scope scope(4, 1024, 30, 3);
    int completed = 0;
    // Starting from -1 makes the first expected head (-1 + 1) % 3 = 0; after that each report must
    // be exactly one slot further, so a sweep reported twice or skipped fails.
    int lastHead = -1;
    for (int frame = 0; frame < 40; ++frame) {
        scope.write(12);
        if (scope.fetch().completed) {
            ++completed;
            EXPECT_EQ(scope.fetcher.sweepfill(), 30);
            EXPECT_EQ(scope.fetcher.sweephead(), (lastHead + 1) % 3);
            EXPECT_TRUE(scope.currentIsWhole());
            lastHead = scope.fetcher.sweephead();
        }
    }
    /* 480 samples, a sweep of 30 at least every third frame. */
    EXPECT_GE(completed, 13);
}

TEST(SweepFetcherCopy, UnknownSampleSizeFetchesNothingAndWarnsOnce)
{
    RingBuffer ring(2);
    ring.setNpointers(2);
    ring.setFramesize(4);
    SweepFetcher fetcher;
    fetcher.setInput(&ring, 1);
    fetcher.resize(4, 2);
    VectorStore store(8);
    MessageLog log;
    // No frame was ever written to this ring, so the warning comes from the sample type and not
    // from the data. The second fetch must stay silent, or the log would fill up at frame rate.
    fetcher.fetch(store);
    fetcher.fetch(store);
    EXPECT_EQ(log.warnings(), QStringList({"unknown sample type of in buffer"}));
    EXPECT_EQ(store.maps, 0);
}

} // namespace

namespace {

TEST(SweepFetcherStore, FitsTheLargestBufferTexture)
{
    // The store wants one slot more than the sweeps kept, for the one being filled, and at least
    // two in all. The last case asks for 2^40 * 1000001, about 1.1e18 samples, which still fits in
    // 64 bits, and ends at two slots of half the limit.
    const struct {
        qint64 sweepsize, kept, max;
        qint64 fittedSize, slotCount;
    } cases[] = {
        {10000, 5, 134217728, 10000, 6},
        {40000, 5, 65536, 32768, 2},   // 6 slots do not fit, 1 would: 2 of max / 2
        {20000, 5, 65536, 20000, 3},   // as many slots as fit
        {10000, 0, 65536, 32768, 2},   // one slot is raised to two, of max / 2
        {qint64(1) << 40, 1000000, qint64(1) << 27, qint64(1) << 26, 2},
    };
    for (const auto& c : cases) {
        const auto shape = SweepFetcher::fitStore(c.sweepsize, c.kept, c.max);
        EXPECT_EQ(shape.sweepsize, c.fittedSize) << c.sweepsize << " x " << c.kept;
        EXPECT_EQ(shape.slotCount, c.slotCount) << c.sweepsize << " x " << c.kept;
    }
}

} // namespace

namespace {

TEST(SweepFetcherCopy, OnlyAReaderPointerIsRead)
{
    // Pointer 0 is the writer's own, and 4 and 9 are no readers either; each must be refused with
    // one warning over two fetches.
    for (uint pid : {0u, 4u, 9u}) {
        Scope scope(4, 256, 10, 3);
        scope.write(40);
        scope.fetcher.setInput(&scope.samples, pid);
        MessageLog log;
        scope.fetch();
        scope.fetch();
        EXPECT_EQ(log.warnings().size(), 1) << pid;
        EXPECT_EQ(scope.store.maps, 0) << pid;
        // Seeking or reading through pointer 0 would move the write position, so it has to be
        // still at 40 with nothing reserved.
        EXPECT_EQ(scope.samples.getAbsolutePosition(0), 40) << pid;
        EXPECT_EQ(scope.samples.reservation(0), 0) << pid;
        scope.write(4);  // the writer goes on undisturbed
    }
}

} // namespace
