// The rectangular FIR with built-in decimation, driven the way a run drives
// it, against the plain mean of the last N calibrated samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "stream/SimpleFIRProcessor.h"

namespace {

constexpr int scratch_len = 16384;

// Feeds words in chunks of the given sizes (cycled) as the run does: with
// k = 1 straight into the output, with k > 1 into a scratch from which the
// kept positions phase, phase + k, ... are copied; the phase then moves on.
template <typename T>
std::vector<T> run(Processor<T>& p, StreamCore<T>& core, const std::vector<uint16_t>& words,
                   const std::vector<int>& chunks)
{
    const int k = core.downsampling;
    std::vector<T> out;
    std::vector<T> scratch(scratch_len, T(-12345));
    size_t pos = 0;
    for (size_t c = 0; pos < words.size(); ++c) {
        int n = std::min<int>(chunks[c % chunks.size()], static_cast<int>(words.size() - pos));
        if (k == 1) {
            out.resize(pos + n);
            p.process(n, words.data() + pos, out.data() + pos);
        } else {
            n = std::min(n, scratch_len);
            p.process(n, words.data() + pos, scratch.data());
            int i = core.phase;
            for (; i < n; i += k)
                out.push_back(scratch[i]);
            core.phase = i - n;
        }
        pos += n;
    }
    return out;
}

template <typename T>
std::vector<double> reference(const std::vector<uint16_t>& words, CalibrationPair<T> pair, int taps,
                              int k)
{
    std::vector<double> x(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        x[i] = static_cast<double>(calibrate_word(words[i], pair));
    std::vector<double> y;
    for (size_t s = 0; s < words.size(); s += k) {
        double sum = 0;
        for (int j = static_cast<int>(s) - taps + 1; j <= static_cast<int>(s); ++j)
            sum += j >= 0 ? x[j] : 0.0;  // words before the run count as 0
        y.push_back(sum / taps);
    }
    return y;
}

std::vector<uint16_t> random_words(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<uint16_t> w(n);
    for (auto& v : w)
        v = static_cast<uint16_t>(gen());
    return w;
}

template <typename T>
void expect_matches_reference(int taps, int k, const std::vector<int>& chunks, double tolerance)
{
    StreamCore<T> core;
    const CalibrationPair<T> pair{T(3e-4), T(-1.5)};
    core.publish_calibration(pair.scale, pair.offset);
    core.prime_calibration();
    core.downsampling = k;
    SimpleFIRProcessor<T> fir(&core, taps);
    const std::vector<uint16_t> words = random_words(6000, taps * 100 + k);
    const std::vector<T> got = run(fir, core, words, chunks);
    const std::vector<double> want = reference(words, pair, taps, k);
    ASSERT_EQ(got.size(), want.size()) << "taps " << taps << " k " << k;
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_NEAR(got[i], want[i], tolerance) << "taps " << taps << " k " << k << " output " << i;
}

const std::vector<std::vector<int>> chunk_patterns = {
    {6000},                    // one chunk
    {1},                       // a word at a time
    {3, 1, 2, 7},              // chunks shorter than most windows
    {13, 250, 1, 4096, 9, 2},  // mixed
    {16384},                   // the scratch's length
};

}  // namespace

TEST(SimpleFIRProcessor, MatchesTheMeanOfTheLastNSamplesAcrossChunks)
{
    const struct {
        int taps, k;
    } rows[] = {
        {1, 1}, {2, 1}, {5, 1}, {7, 1},             // downsampling 1
        {5, 2}, {2, 2}, {1, 2},                     // set_decimation(2): 5 taps
        {7, 3}, {3, 3}, {8, 3},
        {10, 4}, {4, 4}, {3, 4},                    // set_decimation(4): 10 taps
        {25, 10}, {10, 10}, {7, 10}, {100, 10},     // set_decimation(10): 25 taps
    };
    for (const auto& chunks : chunk_patterns) {
        for (const auto& row : rows) {
            expect_matches_reference<double>(row.taps, row.k, chunks, 1e-12);
            expect_matches_reference<float>(row.taps, row.k, chunks, 2e-5);
        }
    }
}

TEST(SimpleFIRProcessor, ChunkBoundariesChangeNothingWhenReweightingIsExact)
{
    // With N a power of two the taps are exact and so is their re-weighting:
    // any chunking gives the same bits.
    for (int k : {1, 2, 3, 4, 10}) {
        StreamCore<float> a, b;
        a.publish_calibration(1.7e-3f, 0.25f);
        b.publish_calibration(1.7e-3f, 0.25f);
        a.downsampling = b.downsampling = k;
        SimpleFIRProcessor<float> whole(&a, 16), pieces(&b, 16);
        const std::vector<uint16_t> words = random_words(3000, 99);
        EXPECT_EQ(run(whole, a, words, {3000}), run(pieces, b, words, {1, 5, 3, 17, 2})) << k;
    }
}

TEST(SimpleFIRProcessor, PartialWindowsAtTheStartOfTheRun)
{
    // Words 1, 2, 3, ... with scale 1: the first outputs of a 4-tap mean are
    // 1/4, 3/4, 6/4, then full windows.
    StreamCore<double> core;
    SimpleFIRProcessor<double> fir(&core, 4);
    const uint16_t words[] = {1, 2, 3, 4, 5, 6};
    double out[6];
    fir.process(6, words, out);
    const double expected[] = {0.25, 0.75, 1.5, 2.5, 3.5, 4.5};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(out[i], expected[i]) << i;
}

TEST(SimpleFIRProcessor, WritesOnlyTheKeptPositions)
{
    StreamCore<double> core;
    core.downsampling = 4;
    core.phase = 2;
    SimpleFIRProcessor<double> fir(&core, 10);
    std::vector<uint16_t> words(20, 8);
    std::vector<double> out(20, -1.0);
    fir.process(20, words.data(), out.data());
    for (int i = 0; i < 20; ++i) {
        if (i % 4 == 2)
            EXPECT_NE(out[i], -1.0) << i;
        else
            EXPECT_EQ(out[i], -1.0) << i;
    }
    EXPECT_EQ(core.phase, 2);  // the run moves the phase, not the processor
}

TEST(SimpleFIRProcessor, OneTapPassesCalibratedSamplesThrough)
{
    StreamCore<float> core;
    core.publish_calibration(0.37f, -2.0f);
    SimpleFIRProcessor<float> fir(&core, 1);
    const std::vector<uint16_t> words = random_words(500, 5);
    std::vector<float> out(words.size());
    fir.process(static_cast<int>(words.size()), words.data(), out.data());
    for (size_t i = 0; i < words.size(); ++i)
        ASSERT_EQ(out[i], calibrate_word(words[i], CalibrationPair<float>{0.37f, -2.0f})) << i;
}
