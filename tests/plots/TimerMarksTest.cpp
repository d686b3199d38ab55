/*
 * Checks how time stamps become intervals, how marks are counted and named, and how a wait on a
 * condition ends. Stamps and marks follow the same rule: n of them give n - 1 intervals or labels,
 * and none when n is 0 or 1. The tests share no state.
 */
#include "TimerMarks.h"

#include "MessageLog.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TimerMarks, IntervalsBetweenStamps)
{
    struct Case {
        const char* what;
        std::vector<quint64> stamps;
        QVector<int> intervals;
    };
    // Only the low 32 bits count, subtracted modulo 2^32 and read as signed: 172 - (2^32 - 100)
    // wraps to 272.
    const quint64 wrap = quint64(1) << 32;
    const Case cases[] = {
        {"no stamp", {}, {}},
        {"one stamp", {1000}, {}},
        {"three marks", {1000, 1500, 4000}, {500, 2500}},
        {"low word wraps between two marks", {5 * wrap - 100, 5 * wrap + 172}, {272}},
        {"high word ignored", {7 * wrap + 10, 9 * wrap + 30}, {20}},
        {"2^31 ns or more reads negative", {0, quint64(1) << 31}, {INT_MIN}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerMarks::intervals(c.stamps.data(), int(c.stamps.size())), c.intervals) << c.what;
}

TEST(TimerMarks, IntervalsAreNamedByTheMarkThatEndsThem)
{
    TimerMarks marks;
    marks.add("a");
    marks.add("b");
    marks.add("c");
    // The first mark only starts the first interval, so "a" names none.
    EXPECT_EQ(marks.intervalLabels(), QStringList({"b", "c"}));
    marks.clear();
    EXPECT_EQ(marks.count(), 0);
    EXPECT_TRUE(marks.intervalLabels().isEmpty());
}

TEST(TimerMarks, ANinthMarkIsRefusedWithTheWarning)
{
    MessageLog log;
    TimerMarks marks;
    static const char* const names[] = {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(marks.add(names[i]), i);
    EXPECT_TRUE(log.warnings().isEmpty());
    // A refused mark leaves the eight before it untouched, and each refusal warns again.
    EXPECT_EQ(marks.add(names[8]), -1);
    EXPECT_EQ(marks.add(names[9]), -1);
    EXPECT_EQ(log.warnings(), QStringList({"datashader: tried to set too many timers",
                                           "datashader: tried to set too many timers"}));
    EXPECT_EQ(marks.count(), 8);
    EXPECT_EQ(marks.intervalLabels().size(), 7);
    EXPECT_EQ(marks.intervalLabels().last(), "m7");
}

TEST(TimerMarks, AWaitThatNeverCompletesEnds)
{
    EXPECT_FALSE(pollUntil([] { return false; }, std::chrono::milliseconds(20)));
    int polls = 0;
    EXPECT_TRUE(pollUntil([&] { return ++polls == 3; }, std::chrono::seconds(5)));
    // Exactly three calls: polling stops at the first success, without asking once more.
    EXPECT_EQ(polls, 3);
}
