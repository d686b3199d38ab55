#ifndef SCOPERIG_H
#define SCOPERIG_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MultiReadBuffer.h"
#include "SweepFetcher.h"
#include "Triggerer.h"

/*
 * The main view's acquisition in miniature: a float sample buffer (the
 * oscilloscope reads pointer 2) and a trigger-bit buffer (the trigger reads
 * pointer 1), written together in frames. Each sample holds its own
 * absolute position, so a sweep tells exactly where it came from; the bit
 * is a square wave that rises at every position p with p % period == rise.
 */
struct ScopeRig {
    ScopeRig(int framesize, qint64 size, qint64 period = 1000, qint64 rise = 500, qint64 bitsSize = 0)
        : period(period), rise(rise)
    {
        samples.setNpointers(4);
        samples.setFramesize(framesize);
        samples.setSize(size);
        bits.setNpointers(2);
        bits.setDtype("uint8");
        bits.setFramesize(framesize);
        bits.setSize(bitsSize > 0 ? bitsSize : size);
        trigger.setBuff(&bits);
        trigger.setBuffp(1);
    }

    /* n samples more, in whole frames. */
    void write(qint64 n)
    {
        const int fs = samples.framesize();
        for (qint64 done = 0; done < n; done += fs) {
            const qint64 at = samples.getAbsolutePosition(0);
            auto* s = static_cast<float*>(samples.requestFrame(0, fs));
            auto* b = static_cast<uint8_t*>(bits.requestFrame(0, fs));
            ASSERT_TRUE(s && b);
            for (int i = 0; i < fs; ++i) {
                s[i] = float(at + i);
                b[i] = (at + i) % period >= rise ? 1 : 0;
            }
            samples.commitFrame(0);
            bits.commitFrame(0);
        }
    }

    void enableTrigger()
    {
        trigger.setEnabled(true);
        fetcher.setTriggerer(&trigger);
    }

    MultiReadBuffer samples{4};
    MultiReadBuffer bits{1};
    Triggerer trigger;
    SweepFetcher fetcher;
    qint64 period;
    qint64 rise;
};

/* A sweep store in memory; a mapping can be made to fail. */
struct VectorStore : SweepFetcher::Store {
    explicit VectorStore(qint64 floats = 0) : data(size_t(floats), -1.0f) {}

    float* map(qint64 first, qint64 count) override
    {
        EXPECT_GE(first, 0);
        EXPECT_LE(first + count, qint64(data.size()));
        ++maps;
        return fail ? nullptr : data.data() + first;
    }
    void unmap() override { ++unmaps; }

    /* Slot k of sweeps of n samples. */
    std::vector<float> slot(int k, qint64 n, qint64 upto = -1) const
    {
        const auto begin = data.begin() + k * n;
        return std::vector<float>(begin, begin + (upto < 0 ? n : upto));
    }

    std::vector<float> data;
    bool fail = false;
    int maps = 0;
    int unmaps = 0;
};

/* The samples first, first + 1, ... that a sweep should hold. */
inline std::vector<float> ramp(qint64 first, qint64 n)
{
    std::vector<float> v(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i)
        v[size_t(i)] = float(first + i);
    return v;
}

#endif // SCOPERIG_H
