// The calibration pair and cutoff hand-off that cross threads while a run
// streams.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "stream/StreamCore.h"

TEST(StreamCore, StartsUncalibratedWithNothingPublished)
{
    StreamCore<double> core;
    EXPECT_EQ(core.read_calibration().scale, 1.0);
    EXPECT_EQ(core.read_calibration().offset, 0.0);
    EXPECT_EQ(core.chunk_calibration().scale, 1.0);
    EXPECT_EQ(core.downsampling, 1);
    EXPECT_EQ(core.phase, 0);
    EXPECT_TRUE(std::isnan(core.published_cutoff()));
}

TEST(StreamCore, ChunksSeeTheLastPublishedPair)
{
    StreamCore<float> core;
    core.publish_calibration(2.0f, 1.0f);
    core.publish_calibration(3.0f, -1.0f);
    const CalibrationPair<float> pair = core.chunk_calibration();
    EXPECT_EQ(pair.scale, 3.0f);
    EXPECT_EQ(pair.offset, -1.0f);
}

TEST(StreamCore, LastCutoffWins)
{
    StreamCore<double> core;
    core.publish_cutoff(80e6, 8e6);
    core.publish_cutoff(80e6, 2e6);
    EXPECT_EQ(core.published_cutoff(), 2e6 / 80e6);
}

namespace {

// A writer publishes pairs (s, -s) as fast as it can while the streaming
// side reads; every pair read must be one that was published, whole.
template <typename T>
void hammer_calibration()
{
    StreamCore<T> core;
    core.publish_calibration(T(0), T(0));
    core.prime_calibration();
    std::atomic<bool> started{false}, stop{false};
    int last_written = 0;
    std::thread writer([&] {
        int i = 0;
        started.store(true);
        while (!stop.load(std::memory_order_relaxed)) {
            ++i;
            // Every other pair is written slowly, so that a reader not
            // guarded by the sequence count would see half pairs.
            if (i % 2)
                core.publish_calibration(T(i % 1000000), T(-(i % 1000000)));
            else
                core.publish_calibration(T(i % 1000000), T(-(i % 1000000)), [] {
                    for (volatile int spin = 0; spin < 200; ++spin) {
                    }
                });
        }
        last_written = i % 1000000;
    });
    while (!started.load())
        std::this_thread::yield();
    long torn = 0, changes = 0;
    T last = T(0);
    // Read until the pair has changed under the reader many times (bounded in
    // time for a loaded machine).
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (long reads = 0; changes < 20000 || reads < 1000000; ++reads) {
        if (reads % 4096 == 0 && std::chrono::steady_clock::now() > give_up)
            break;
        const CalibrationPair<T> chunk = core.chunk_calibration();
        torn += chunk.offset != -chunk.scale;
        changes += chunk.scale != last;
        last = chunk.scale;
        if (reads % 16 == 0) {
            const CalibrationPair<T> other = core.read_calibration();
            torn += other.offset != -other.scale;
        }
    }
    stop.store(true);
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(changes, 1);
    // Once the writer is done the next chunk takes its last pair.
    EXPECT_EQ(core.chunk_calibration().scale, T(last_written));
    EXPECT_EQ(core.chunk_calibration().offset, T(-last_written));
}

}  // namespace

TEST(StreamCore, CalibrationPairIsNeverTornFloat)
{
    hammer_calibration<float>();
}

TEST(StreamCore, CalibrationPairIsNeverTornDouble)
{
    hammer_calibration<double>();
}

TEST(StreamCore, TwoPublishersTakeTurns)
{
    StreamCore<double> core;
    core.publish_calibration(0.0, 0.0);
    core.prime_calibration();
    std::thread a([&] {
        for (int i = 0; i < 100000; ++i)
            core.publish_calibration(double(i), double(-i));
    });
    std::thread b([&] {
        for (int i = 0; i < 100000; ++i)
            core.publish_calibration(double(-i), double(i));
    });
    long torn = 0;
    for (int i = 0; i < 200000; ++i) {
        const CalibrationPair<double> p = core.chunk_calibration();
        torn += p.offset != -p.scale;
    }
    a.join();
    b.join();
    EXPECT_EQ(torn, 0);
    const CalibrationPair<double> p = core.read_calibration();
    EXPECT_EQ(p.offset, -p.scale);
    EXPECT_EQ(std::abs(p.scale), 99999.0);
}
