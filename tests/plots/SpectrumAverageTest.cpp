/*
 * Checks how FFT frames are averaged into a row of float powers, bin by bin. Each case in the
 * table goes through average() twice, once with float and once with double input, and both must
 * give the same row. The count returned for one frame is passed in with the next, which is how a
 * row knows where it stands. Two separate tests call accumulate() directly, for the returned count
 * and for a slot holding an old infinity.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <limits>
#include <ostream>
#include <vector>

#include "SpectrumAverage.h"

namespace {

// The length of row sets the number of bins, so each frame needs twice as many values. With navgs
// above the number of frames, the row is checked while still incomplete.
struct Case {
    const char* what;
    bool singlesided;
    double ft2psd;
    int navgs;
    std::vector<std::vector<double>> frames; /* interleaved re, im */
    std::vector<float> row;                  /* after the last frame */
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case; it
// puts the description in failure messages.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

template <typename T>
std::vector<float> average(const Case& c)
{
    SpectrumAverage avg{c.ft2psd, c.singlesided};
    const qint64 fsize = qint64(c.row.size());
    std::vector<float> row(c.row.size(), 123.0f); /* whatever the slot held */
    int count = 0;
    for (const auto& f : c.frames) {
        std::vector<T> frame(f.begin(), f.end());
        // A count of 0 starts the row afresh, so the 123s must not show in the result.
        count = avg.accumulate(frame.data(), row.data(), fsize, count, c.navgs);
    }
    return row;
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The mean is over the frames so far, not over navgs: powers 4 and 8 give 6, but after the first
// alone the row holds 4, not 2. In the incomplete single-sided row, bin 0 is 2 * 9 = 18.
const Case kCases[] = {
    /* Bin 0 doubled while averaging, halved back when the row completes;
     * every other bin (the Nyquist bin too) stays doubled. */
    {"one frame, single-sided", true, 1, 1, {{1, 0, 0, 2, 3, 4}}, {1, 8, 50}},
    {"one frame, two-sided", false, 1, 1, {{1, 0, 0, 2, 3, 4}}, {1, 4, 25}},
    {"running mean of two", false, 1, 2, {{0, 0, 2, 0}, {0, 0, 0, 2.8284271247461903}}, {0, 6}},
    {"first of two, two-sided", false, 1, 2, {{0, 0, 2, 0}}, {0, 4}},
    {"row not complete: bin 0 still doubled", true, 1, 2, {{3, 0, 1, 0}}, {18, 2}},
    {"NaN frame counts as zeros", false, 1, 2, {{0, 0, std::sqrt(10.0), 0}, {0, 0, kNan, 0}}, {0, 5}},
    {"infinity stays", false, 1, 2, {{0, 0, 1, 0}, {0, 0, kInf, 0}}, {0, float(kInf)}},
    {"density scale", true, 0.25, 1, {{2, 0, 2, 0}}, {1, 2}},
    /* Five frames of known bins: the mean of ft2psd |X|^2, doubled but for
     * bin 0. Powers per frame: bin 0 1,4,9,16,25; bin 1 4 each; bin 2 0..4. */
    {"five frames",
     true,
     0.5,
     5,
     {{1, 0, 2, 0, 0, 0}, {2, 0, 0, 2, 1, 0}, {3, 0, -2, 0, 0, std::sqrt(2.0)}, {4, 0, 0, -2, std::sqrt(3.0), 0}, {5, 0, 2, 0, 0, 2}},
     {5.5f, 4.0f, 2.0f}},
};

class SpectrumAverageTest : public ::testing::TestWithParam<Case> {};

TEST_P(SpectrumAverageTest, RowAfterFramesInFloat)
{
    const Case& c = GetParam();
    const auto row = average<float>(c);
    for (size_t i = 0; i < c.row.size(); ++i)
        EXPECT_FLOAT_EQ(row[i], c.row[i]) << c.what << ", bin " << i;
}

TEST_P(SpectrumAverageTest, RowAfterFramesInDouble)
{
    const Case& c = GetParam();
    const auto row = average<double>(c);
    for (size_t i = 0; i < c.row.size(); ++i)
        EXPECT_FLOAT_EQ(row[i], c.row[i]) << c.what << ", bin " << i;
}

// Test names may hold only letters, digits and underscores, and must be unique, so descriptions
// have to differ in more than spaces and punctuation.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpectrumAverageTest, ::testing::ValuesIn(kCases), caseName);

TEST(SpectrumAverage, GivesTheNewCount)
{
    SpectrumAverage avg;
    float row[1] = {0};
    const float frame[2] = {1, 0};
    EXPECT_EQ(avg.accumulate(frame, row, 1, 0, 3), 1);
    EXPECT_EQ(avg.accumulate(frame, row, 1, 1, 3), 2);
}

TEST(SpectrumAverage, ANewRowReplacesAnInfinityLeftInItsSlot)
{
    SpectrumAverage avg{1, false};
    float row[1] = {std::numeric_limits<float>::infinity()};
    const double frame[2] = {3, 0};
    // Averaging with the old value could never get rid of the infinity; with count 0 the result is
    // just 3 * 3 = 9.
    avg.accumulate(frame, row, 1, 0, 1);
    EXPECT_EQ(row[0], 9.0f);
}

} // namespace
