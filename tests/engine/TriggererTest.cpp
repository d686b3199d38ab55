#include <gtest/gtest.h>

#include <QObject>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "Triggerer.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

/* A watched buffer with the writer at pointer 0 and the trigger's reader at
 * pointer 1; frames (and trigger frames) of framesize samples. */
template <typename T>
struct Watched {
    explicit Watched(int framesize = 4, qint64 size = 1024)
    {
        buffer.setNpointers(2);
        buffer.setDtype(sizeof(T) == 1 ? "uint8" : sizeof(T) == 4 ? "float" : "double");
        buffer.setFramesize(framesize);
        buffer.setSize(size);
        trigger.setBuff(&buffer);
        trigger.setBuffp(1);
        trigger.setEnabled(true);
        trigger.findTrigger();  // the search takes its place at the writer
    }

    /* Writes samples in whole frames (the last one padded with pad). */
    void write(const std::vector<double>& samples, double pad = 0.0)
    {
        const int n = buffer.framesize();
        for (size_t i = 0; i < samples.size(); i += size_t(n)) {
            T* frame = static_cast<T*>(buffer.requestFrame(0, n));
            ASSERT_NE(frame, nullptr);
            for (int j = 0; j < n; ++j)
                frame[j] = T(i + size_t(j) < samples.size() ? samples[i + size_t(j)] : pad);
            buffer.commitFrame(0);
        }
    }

    MultiReadBuffer buffer{int(sizeof(T))};
    Triggerer trigger;
};

/* A plain, sample-by-sample model of the arming and firing rules. */
struct Reference {
    int state = 0;
    qint64 count = 0;

    /* Index of the sample that fires, or -1. */
    int scan(const std::vector<float>& s, size_t from, size_t to, bool rising, float low, float high, qint64 armtime)
    {
        for (size_t i = from; i < to; ++i) {
            const float v = s[i];
            const bool arms = rising ? v < low : v > high;
            const bool fires = rising ? v > high : v < low;
            const bool disarms = rising ? v >= low : v <= high;
            if (state == 1) {
                if (fires) {
                    state = 2;
                    return int(i);
                }
            } else if (arms) {
                if (++count > armtime)
                    state = 1;
            } else if (disarms) {
                count = 0;
            }
        }
        return -1;
    }
};

} // namespace

TEST(Triggerer, Defaults)
{
    Triggerer t;
    EXPECT_EQ(t.trighigh(), 0.02);
    EXPECT_EQ(t.triglow(), 0.01);
    EXPECT_EQ(t.pretrig(), 0);
    EXPECT_EQ(t.armtime(), 0);
    EXPECT_TRUE(t.risingedge());
    EXPECT_FALSE(t.enabled());
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.findTrigger(), -1);  // no buffer
}

TEST(Triggerer, EdgesOnFloatSamples)
{
    // Levels 0.01 and 0.02; frames of four samples from absolute position 0.
    const struct {
        const char* what;
        bool rising;
        qint64 armtime;
        qint64 pretrig;
        std::vector<double> samples;
        qint64 result;
    } rows[] = {
        {"arms on one sample, fires on the next", true, 0, 0, {0.0, 0.03}, 1},
        {"pretrigger moves the result back", true, 0, 1, {0.0, 0.0, 0.0, 0.03}, 2},
        {"three below are not more than armtime 3", true, 3, 0, {0, 0, 0, 0.03, 0.03}, -1},
        {"four below are", true, 3, 0, {0, 0, 0, 0, 0.03}, 4},
        {"armed ignores a return below and fires later", true, 0, 0, {0, 0.015, 0, 0.015, 0.025}, 4},
        {"between the levels resets the count", true, 2, 0, {0, 0, 0.015, 0, 0, 0.03, 0, 0, 0, 0.03}, 9},
        {"NaN neither counts, resets nor fires", true, 2, 0, {0, kNaN, 0, kNaN, 0, kNaN, 0.03}, 6},
        {"no arming, no trigger", true, 0, 0, {0.03, 0.05, 0.03}, -1},
        {"falling edge", false, 1, 0, {0.03, 0.03, 0.0, 0.03, 0.0}, 2},
        {"falling edge ignores a rise while armed", false, 0, 0, {0.03, 0.021, 0.03, 0.005}, 3},
        {"negative result with a large pretrigger", true, 0, 10, {0.0, 0.03}, -9},
    };
    for (const auto& row : rows) {
        Watched<float> w;
        w.trigger.setRisingedge(row.rising);
        w.trigger.setArmtime(row.armtime);
        w.trigger.setPretrig(row.pretrig);
        w.write(row.samples, row.rising ? 0.015 : 0.015);
        EXPECT_EQ(w.trigger.findTrigger(), row.result) << row.what;
    }
}

TEST(Triggerer, DoubleAndByteBuffers)
{
    Watched<double> d;
    d.trigger.setTriglow(-1.0);
    d.trigger.setTrighigh(1.0);
    d.write({-2, -2, 0, 0, 0.5, 1.5, 0, 0});
    EXPECT_EQ(d.trigger.findTrigger(), 5);

    // On bits the levels make no difference: a 1 after more than armtime 0s.
    const struct {
        bool rising;
        qint64 armtime;
        std::vector<double> bits;
        qint64 result;
    } rows[] = {
        {true, 0, {1, 1, 0, 1}, 3},
        {true, 2, {0, 0, 1, 0, 0, 0, 1, 1}, 6},
        {true, 2, {0, 0, 1, 1, 0, 0, 1, 1}, -1},
        {false, 1, {0, 1, 1, 0, 1, 0, 0, 0}, 3},
        {true, 0, {3, 2, 0, 2}, 3},  // a sync byte holding both bits
    };
    for (const auto& row : rows) {
        Watched<uint8_t> b;
        b.trigger.setTriglow(0.5);
        b.trigger.setTrighigh(100);
        b.trigger.setRisingedge(row.rising);
        b.trigger.setArmtime(row.armtime);
        b.write(row.bits);
        EXPECT_EQ(b.trigger.findTrigger(), row.result) << "armtime " << row.armtime;
    }
}

TEST(Triggerer, ArmingCarriesOverBetweenSearches)
{
    Watched<float> w;
    w.trigger.setArmtime(5);
    w.write({0, 0, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), -1);
    EXPECT_EQ(w.trigger.count(), 4);
    w.write({0, 0, 0.03, 0.03});
    EXPECT_EQ(w.trigger.findTrigger(), 6);
}

TEST(Triggerer, AfterATriggerTheNextSearchStartsAtTheWriter)
{
    Watched<float> w;
    w.write({0, 0.03, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 1);
    EXPECT_EQ(w.trigger.state(), Triggerer::Triggered);
    // Written before the next search: never examined.
    w.write({0, 0.03, 0.03, 0.03});
    EXPECT_EQ(w.trigger.findTrigger(), -1);
    EXPECT_EQ(w.trigger.state(), Triggerer::Arming);
    w.write({0, 0, 0.03, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 14);
}

TEST(Triggerer, ForcedTriggerReturnsTheWriterOnce)
{
    Watched<float> w;
    w.trigger.setPretrig(2);
    w.write({0, 0, 0, 0, 0.015, 0.015, 0.015, 0.015});
    EXPECT_EQ(w.buffer.getAbsolutePosition(1), 0);
    w.trigger.trigger();
    EXPECT_EQ(w.trigger.findTrigger(), 8);  // no pretrigger subtracted
    EXPECT_EQ(w.buffer.getAbsolutePosition(1), 0);
    EXPECT_EQ(w.trigger.findTrigger(), -1);  // the data hold no edge
    EXPECT_EQ(w.trigger.state(), Triggerer::Armed);
}

TEST(Triggerer, AcrossABufferWrap)
{
    Watched<float> w(4, 16);
    w.write(std::vector<double>(12, 0.015));
    EXPECT_EQ(w.trigger.findTrigger(), -1);
    w.write({0.015, 0.015, 0.015, 0, 0.03, 0, 0, 0});  // the crossing lies past the wrap
    EXPECT_EQ(w.trigger.findTrigger(), 16);
}

TEST(Triggerer, EnablingReseeksAtTheNextSearch)
{
    Triggerer t;
    t.setEnabled(true);  // no buffer: only the flag
    EXPECT_TRUE(t.enabled());

    Watched<float> w;
    w.trigger.findTrigger();
    w.trigger.setEnabled(false);
    w.write({0, 0.03, 0, 0});
    w.trigger.setEnabled(true);
    // The reader is not moved by the GUI thread...
    EXPECT_EQ(w.buffer.getAbsolutePosition(1), 0);
    // ...but by the search, which then never sees what came before.
    EXPECT_EQ(w.trigger.findTrigger(), -1);
    EXPECT_EQ(w.buffer.getAbsolutePosition(1), 4);
    w.write({0, 0.03, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 5);
}

TEST(Triggerer, WhatArrivesBetweenEnablingAndTheNextSearchIsSearched)
{
    Watched<float> w;
    w.trigger.setEnabled(false);
    w.write({0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015});
    w.trigger.setEnabled(true);
    // The reader stays where it was until the search moves it...
    EXPECT_EQ(w.buffer.getAbsolutePosition(1), 0);
    // ...to where the writer was at the enabling: the edge that came after is found.
    w.write({0, 0.03, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 9);
    EXPECT_EQ(w.trigger.state(), Triggerer::Triggered);
}

TEST(Triggerer, EnablingBeforeAResetSearchesFromTheResetOn)
{
    Watched<float> w;
    w.trigger.setEnabled(false);
    w.write(std::vector<double>(16, 0.015));
    w.trigger.setEnabled(true);
    w.buffer.reset();
    w.write({0, 0.03, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 1);
}

TEST(Triggerer, EnablingWhileTheWriterIsBetweenFramesSeeksOnTheFrameGrid)
{
    Watched<float> w;
    w.trigger.setEnabled(false);
    // The writer's own frames of 2: it stops half-way into a search frame.
    for (int i = 0; i < 3; ++i) {
        float* frame = static_cast<float*>(w.buffer.requestFrame(0, 2));
        ASSERT_NE(frame, nullptr);
        frame[0] = frame[1] = 0.015f;
        w.buffer.commitFrame(0);
    }
    MessageLog log;
    w.trigger.setEnabled(true);
    w.write({0.015, 0.015, 0, 0.03, 0, 0, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 9);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(" | ").toStdString();
}

TEST(Triggerer, EnablingLongBeforeTheSearchGoesOnFromTheNewestData)
{
    Watched<float> w(4, 16);
    w.trigger.setEnabled(false);
    w.trigger.setEnabled(true);
    // Six frames into a four-frame store before the search: the enabling
    // position is overwritten, and the search goes on from the newest data.
    w.write({0, 0.03, 0, 0, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015,
             0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015});
    EXPECT_EQ(w.trigger.findTrigger(), -1);
    EXPECT_FALSE(w.buffer.isLapped(1));
    w.write({0, 0.03, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 25);
}

TEST(Triggerer, LappedReaderGoesOnFromTheNewestData)
{
    Watched<float> w(4, 16);
    w.trigger.findTrigger();
    // Six frames into a four-frame store: the first two are gone.
    w.write({0, 0.03, 0, 0, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015,
             0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0, 0.03, 0, 0});
    EXPECT_TRUE(w.buffer.isLapped(1));
    EXPECT_EQ(w.trigger.findTrigger(), -1);  // the overwritten edge at 1 is not reported
    EXPECT_FALSE(w.buffer.isLapped(1));
    w.write({0, 0.03, 0, 0});
    EXPECT_EQ(w.trigger.findTrigger(), 25);
}

TEST(Triggerer, ChangeOfSourceStartsAfresh)
{
    Watched<float> a;
    Watched<float> b;
    a.trigger.setArmtime(3);
    a.write({0, 0, 0, 0});
    a.trigger.findTrigger();
    EXPECT_EQ(a.trigger.state(), Triggerer::Armed);
    b.write({0, 0, 0, 0, 0.03, 0, 0, 0});
    a.trigger.setBuff(&b.buffer);
    EXPECT_EQ(a.trigger.findTrigger(), -1);  // starts at b's writer, arming
    EXPECT_EQ(a.trigger.state(), Triggerer::Arming);
}

TEST(Triggerer, BlockScanAgreesWithTheSampleBySampleRules)
{
    std::mt19937 random(7);
    const float values[] = {0.0f, 0.005f, 0.015f, 0.03f, float(kNaN)};
    for (int trial = 0; trial < 300; ++trial) {
        const bool rising = trial % 2 == 0;
        const qint64 armtime = qint64(random() % 200) - 5;
        Watched<float> w(256, 256 * 64);
        w.trigger.setRisingedge(rising);
        w.trigger.setArmtime(armtime);
        Reference ref;
        // Runs of one value, long (whole blocks of 64 arm, disarm or idle) or
        // short (blocks mixing arming and disarming samples).
        std::vector<float> samples;
        while (samples.size() < 256 * 24) {
            if (trial % 5 == 4 && armtime > 0) {
                // A run of arming samples just short of, at, or just past
                // arming, then the trigger level or a disarming sample.
                const float arming = rising ? 0.005f : 0.03f;
                const float firing = rising ? 0.03f : 0.005f;
                samples.insert(samples.end(), size_t(armtime - 1 + qint64(random() % 4)), arming);
                samples.push_back(random() % 2 ? firing : 0.015f);
                continue;
            }
            const float v = values[random() % (trial % 3 == 0 ? 5 : 4)];
            const size_t run = 1 + random() % (trial % 4 < 2 ? 300 : 6);
            samples.insert(samples.end(), run, v);
        }
        samples.resize(256 * 24);
        w.trigger.findTrigger();  // at the writer
        size_t searched = 0;
        for (size_t chunk = 0; chunk < samples.size(); chunk += 256 * 3) {
            w.write(std::vector<double>(samples.begin() + long(chunk), samples.begin() + long(chunk) + 256 * 3));
            const qint64 got = w.trigger.findTrigger();
            if (ref.state == 2) {
                // After a trigger the next search starts at the writer.
                ref.state = 0;
                ref.count = 0;
                searched = chunk + 256 * 3;
            }
            const int want = ref.scan(samples, searched, chunk + 256 * 3, rising, 0.01f, 0.02f, armtime);
            ASSERT_EQ(got, want) << "trial " << trial << " chunk " << chunk;
            searched = chunk + 256 * 3;
            ASSERT_EQ(w.trigger.state(), ref.state) << "trial " << trial;
        }
    }
}

TEST(Triggerer, IdleThreadStartsStopsAndIsDestroyedSafely)
{
    MultiReadBuffer buffer(4);
    buffer.setNpointers(2);
    {
        Triggerer t;
        t.setBuff(&buffer);
        t.setRunning(true);
        EXPECT_TRUE(t.running());
        t.stop();
        EXPECT_TRUE(t.wait(60000));
        t.setRunning(true);
    }  // destroyed while running: stops and waits
    Triggerer bytes;
    MultiReadBuffer bits(1);
    bytes.setBuff(&bits);
    bytes.setRunning(true);  // no work for byte buffers: ends at once
    EXPECT_TRUE(bytes.wait(60000));
    EXPECT_FALSE(bytes.running());
}
