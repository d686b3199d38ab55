// The retunable filters take a new cutoff at their next chunk, with their
// state kept and without a lock; the fixed ones keep their design.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "stream/ProcessorBuilder.h"
#include "stream/ProcessorTypes.h"

using namespace processor_types;

namespace {

constexpr double fs = 80e6;
constexpr int chunk = 1000;

std::vector<uint16_t> ramp_words(int n)
{
    std::vector<uint16_t> w(n);
    for (int i = 0; i < n; ++i)
        w[i] = static_cast<uint16_t>((i * 37) % 16384 | (i % 3 ? 0x4000 : 0));
    return w;
}

std::vector<double> calibrated(const std::vector<uint16_t>& words)
{
    std::vector<double> x(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        x[i] = words[i] & 0x3FFF;
    return x;
}

// "badbutter2" by hand: the design {2, 1, c} with its state kept when c
// changes between two chunks.
std::vector<double> badbutter2_reference(const std::vector<uint16_t>& words, double before,
                                         double after)
{
    dsp::FilterDesign<dsp::ButterworthLowPass<2>, dsp::DirectFormII> f;
    f.set_params({2, 1, before, 0, 0, 0, 0, 0});
    std::vector<double> x = calibrated(words);
    f.process(chunk, x.data());
    f.set_params({2, 1, after, 0, 0, 0, 0, 0});
    f.process(chunk, x.data() + chunk);
    return x;
}

struct Fixture {
    StreamCore<double> core;
    std::unique_ptr<Processor<double>> processor;
    std::vector<uint16_t> words = ramp_words(2 * chunk);
    std::vector<double> out = std::vector<double>(2 * chunk);

    explicit Fixture(const char* mode, double cutoff = fs / 10)
    {
        EXPECT_EQ(build_processor<double>(mode, &core, fs, cutoff, processor), 0);
    }
    void first_chunk() { processor->process(chunk, words.data(), out.data()); }
    void second_chunk() { processor->process(chunk, words.data() + chunk, out.data() + chunk); }
};

}  // namespace

TEST(FilterProcessor, NewCutoffAtTheNextChunkWithTheStateKept)
{
    // Through the processor's own set_cutoff and straight through the
    // stream, which is how the stream hands it over.
    Fixture a("badbutter2"), b("badbutter2");
    a.first_chunk();
    b.first_chunk();
    a.processor->set_cutoff(fs, fs / 4);
    b.core.publish_cutoff(fs, fs / 4);
    a.second_chunk();
    b.second_chunk();
    const std::vector<double> expected = badbutter2_reference(a.words, 0.1, 0.25);
    EXPECT_EQ(a.out, expected);
    EXPECT_EQ(b.out, expected);

    // Not a restart from rest: a filter started afresh at the new cutoff
    // gives something else.
    Fixture fresh("badbutter2", fs / 4);
    fresh.processor->process(chunk, a.words.data() + chunk, fresh.out.data());
    EXPECT_GT(std::abs(fresh.out[0] - a.out[chunk]), 100.0);
}

TEST(FilterProcessor, FixedFiltersKeepTheirDesignUntilTheNextRun)
{
    Fixture changed("butterworth4"), unchanged("butterworth4");
    changed.first_chunk();
    unchanged.first_chunk();
    changed.processor->set_cutoff(fs, fs / 4);
    changed.core.publish_cutoff(fs, fs / 40);
    changed.second_chunk();
    unchanged.second_chunk();
    EXPECT_EQ(changed.out, unchanged.out);
}

TEST(FilterProcessor, LastOfSeveralCutoffsWins)
{
    const struct {
        double first, second, used;
    } rows[] = {
        {fs / 4, fs / 5, 0.2},   // two values before the chunk: the second
        {fs / 5, fs / 5, 0.2},   // the same value twice
        {fs / 5, fs / 10, 0.1},  // back to the value it was built with
    };
    for (const auto& row : rows) {
        Fixture f("badbutter2");
        f.first_chunk();
        f.processor->set_cutoff(fs, row.first);
        f.processor->set_cutoff(fs, row.second);
        f.second_chunk();
        EXPECT_EQ(f.out, badbutter2_reference(f.words, 0.1, row.used)) << row.used;
        auto* p = dynamic_cast<BadButter<double, 2>*>(f.processor.get());
        EXPECT_EQ(p->design.params()[2], row.used);
    }
}

TEST(FilterProcessor, UnusableCutoffsAreNotTakenUp)
{
    for (double cutoff : {0.0, -fs, std::nan(""), HUGE_VAL}) {
        Fixture f("badbutter4");
        f.first_chunk();
        f.processor->set_cutoff(fs, cutoff);
        f.second_chunk();
        auto* p = dynamic_cast<BadButter<double, 4>*>(f.processor.get());
        EXPECT_EQ(p->design.params()[2], 0.1) << cutoff;
    }
}

TEST(FilterProcessor, CutoffsFromAnotherThreadWhileStreaming)
{
    // A control thread publishes cutoffs as fast as it can while chunks go
    // through; every chunk runs at one of the published values, the output
    // stays finite, and after the publisher stops the next chunk takes its
    // last value.
    const double values[] = {fs / 4, fs / 10, fs / 20, fs / 40, fs / 100};
    StreamCore<float> core;
    std::unique_ptr<Processor<float>> processor;
    ASSERT_EQ(build_processor<float>("badbutter8", &core, fs, fs / 10, processor), 0);
    auto* filter = dynamic_cast<BadButter<float, 8>*>(processor.get());
    ASSERT_TRUE(filter);

    std::atomic<bool> stop{false};
    std::atomic<long> published{0};
    std::thread control([&] {
        long i = 0;
        while (!stop.load(std::memory_order_relaxed)) {
            processor->set_cutoff(fs, values[i % 5]);
            published.store(++i, std::memory_order_relaxed);
        }
        core.publish_cutoff(fs, fs / 1000);
    });
    const std::vector<uint16_t> words = ramp_words(256);
    std::vector<float> out(words.size());
    long odd = 0, not_finite = 0, changes = 0;
    double last = 0.1;
    // At least 1000 chunks and 1000 publications, and long enough for the
    // chunks to have seen several values (bounded for a loaded machine).
    for (int c = 0; c < 2000000 && (c < 1000 || published.load() < 1000 || changes < 10); ++c) {
        processor->process(static_cast<int>(words.size()), words.data(), out.data());
        const double v = filter->design.params()[2];
        bool known = v == 0.1;
        for (double value : values)
            known = known || v == value / fs;
        odd += !known;
        changes += v != last;
        last = v;
        for (float y : out)
            not_finite += !std::isfinite(y);
    }
    stop.store(true);
    control.join();
    processor->process(static_cast<int>(words.size()), words.data(), out.data());
    EXPECT_EQ(odd, 0);
    EXPECT_EQ(not_finite, 0);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(filter->design.params()[2], 1.0 / 1000);
    EXPECT_EQ(filter->design.params()[0], 8.0);  // the other elements stay
    EXPECT_EQ(filter->design.params()[1], 1.0);
}
