/*
 * Checks the bookkeeping of a ring of spectrum rows, without any spectrum values. For each frame
 * rowForFrame gives the row to write, moving the head on when the current row is complete, and
 * frameAveraged then records how many frames that row holds. The helper after() repeats this cycle
 * to reach a given state, from which the tests look at wrapping, resets, the trace history and the
 * rows to save. The head row counts as still in progress, so neither nfilled nor the saved rows
 * include it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SpectrumRows.h"

namespace {

/* Rows of a fresh store after frames were taken, one frame per call. */
SpectrumRows after(int frames, qint64 tsize, int navgs = 1, qint64 fsize = 4)
{
    SpectrumRows rows;
    rows.setNavgs(navgs);
    rows.resize(fsize, tsize);
    for (int i = 0; i < frames; ++i) {
        // The row has to be asked for first: this call moves the head and clears the count when
        // the row is full, and the next line adds the frame to whatever count is left.
        rows.rowForFrame();
        rows.frameAveraged(rows.count() + 1);
    }
    return rows;
}

TEST(SpectrumRows, HeadMovesOneRowPerCompleteRow)
{
    // With 3 frames a row, 5 frames fill row 0 and put two into row 1, hence head 1 and count 2.
    // Until the ring wraps, nfilled is the head less one and at least 0, as row 0 is left out too.
    struct {
        int frames, navgs, thead, count, nfilled;
    } cases[] = {
        {0, 1, 0, 0, 0},
        {1, 1, 0, 1, 0},  /* the first frame fills row 0 */
        {2, 1, 1, 1, 0},
        {3, 1, 2, 1, 1},
        {5, 3, 1, 2, 0},
        {7, 3, 2, 1, 1},
    };
    for (const auto& c : cases) {
        const auto rows = after(c.frames, 8, c.navgs);
        EXPECT_EQ(rows.thead(), c.thead) << c.frames << " frames of " << c.navgs;
        EXPECT_EQ(rows.count(), c.count) << c.frames << " frames of " << c.navgs;
        EXPECT_EQ(rows.nfilled(), c.nfilled) << c.frames << " frames of " << c.navgs;
        EXPECT_EQ(rows.pointer(), qint64(rows.thead()) * rows.fsize());
    }
}

TEST(SpectrumRows, WrapsAfterTheLastRow)
{
    // Frame 256 completes row 255, but the head stays there until another frame asks for a row;
    // the wrap happens in that call, not when the row fills up.
    auto rows = after(256, 256);
    EXPECT_EQ(rows.thead(), 255);
    EXPECT_FALSE(rows.wrapped());
    EXPECT_EQ(rows.nfilled(), 254);
    rows.rowForFrame();
    EXPECT_EQ(rows.thead(), 0);
    EXPECT_TRUE(rows.wrapped());
    EXPECT_EQ(rows.nfilled(), 255);
    EXPECT_EQ(rows.pointer(), 0);
}

TEST(SpectrumRows, ResizeEmptiesTheRingButKeepsTheCount)
{
    // Frame 300 of 256 rows stands in row 43 after one wrap, so the head, the pointer and the
    // wrapped flag all have something to lose in the resize.
    auto rows = after(300, 256);
    rows.resize(8, 16);
    EXPECT_EQ(rows.thead(), 0);
    EXPECT_FALSE(rows.wrapped());
    EXPECT_EQ(rows.pointer(), 0);
    EXPECT_EQ(rows.count(), 1);
    /* The row was complete, so the next frame starts row 1. */
    EXPECT_EQ(rows.rowForFrame(), 1);
}

TEST(SpectrumRows, FillResetRestartsAtRowZero)
{
    auto rows = after(300, 256);
    ASSERT_TRUE(rows.wrapped());
    rows.resetFill();
    EXPECT_EQ(rows.thead(), 0);
    EXPECT_FALSE(rows.wrapped());
    EXPECT_EQ(rows.nfilled(), 0);
    EXPECT_EQ(rows.count(), 1);
    // The count of 1 survived the reset and already completes a row, so this call moves the head
    // to row 1, where nfilled is still 0. The three passes below take it to row 4, and nfilled to
    // 3.
    rows.rowForFrame();
    EXPECT_EQ(rows.nfilled(), 0);
    for (int i = 0; i < 3; ++i) {
        rows.frameAveraged(1);
        rows.rowForFrame();
    }
    EXPECT_EQ(rows.nfilled(), 3);
}

/* The row made ready before a frame is taken is the row the frame then goes
 * to, and looking at it moves nothing (no frame may come after all). */
TEST(SpectrumRows, NextRowIsTheRowTheFrameTakes)
{
    struct {
        const char* what;
        int frames, navgs;
        qint64 tsize;
        int row;
    } cases[] = {
        {"fresh store", 0, 1, 8, 0},
        {"row being averaged", 5, 3, 8, 1},
        {"row complete", 6, 3, 8, 2},
        {"last row complete", 8, 1, 8, 0},
    };
    for (const auto& c : cases) {
        auto rows = after(c.frames, c.tsize, c.navgs);
        const int thead = rows.thead();
        const int count = rows.count();
        EXPECT_EQ(rows.nextRow(), c.row) << c.what;
        EXPECT_EQ(rows.nextRow(), c.row) << c.what;
        EXPECT_EQ(rows.thead(), thead) << c.what;
        EXPECT_EQ(rows.count(), count) << c.what;
        EXPECT_EQ(rows.rowForFrame(), c.row) << c.what;
    }
}

TEST(SpectrumRows, NewFramesPerRowRestartTheCurrentRow)
{
    auto rows = after(4, 8, 10);
    ASSERT_EQ(rows.count(), 4);
    // Four of ten frames are in row 0. Keeping that count would make the row pass for complete at
    // one frame a row, and the next frame would move on to row 1.
    rows.setNavgs(1);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(rows.rowForFrame(), 0); /* the same row, overwritten */
}

TEST(SpectrumRows, TraceHistoryStaysInsideTheStore)
{
    // The persistence is held between 1 and the number of rows, so 0 still draws the current row
    // and 300 stops at 256.
    struct {
        qint64 tsize;
        int persist, rows;
    } cases[] = {
        {256, 1, 1}, {256, 5, 5}, {256, 0, 1}, {256, 300, 256}, {2, 5, 2}, {1, 5, 1},
    };
    for (const auto& c : cases) {
        // After a single frame the head is at row 0, so every step back has to wrap: one back in
        // 256 rows is row 255.
        const auto rows = after(1, c.tsize);
        EXPECT_EQ(rows.traceRows(c.persist), c.rows) << c.tsize << " rows, persist " << c.persist;
        for (int k = 1; k < rows.traceRows(c.persist); ++k) {
            EXPECT_GE(rows.rowBack(k), 0);
            EXPECT_LT(rows.rowBack(k), c.tsize);
        }
    }
}

TEST(SpectrumRows, RowBackWrapsBelowRowZero)
{
    const auto rows = after(3, 8); /* head at row 2 */
    // Three back from row 2 passes row 0 and lands on row 7; eight back is a full turn, to the
    // head itself.
    const int expected[] = {2, 1, 0, 7, 6, 5, 4, 3, 2};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(rows.rowBack(k), expected[k]) << k;
}

std::vector<int> savedRows(const SpectrumRows& rows)
{
    std::vector<int> out;
    for (int i = 0; i < rows.savedRowCount(); ++i)
        out.push_back(rows.savedRow(i));
    return out;
}

TEST(SpectrumRows, SaveTakesTheRowsBeforeTheHeadOldestFirst)
{
    // The head is at row 10 here and row 0 is left out, as in nfilled. With 8 rows the same 11
    // frames have wrapped to head 2, and the order starts just after it, at row 3, the oldest.
    EXPECT_EQ(savedRows(after(11, 256)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(savedRows(after(2, 256)).empty());
    EXPECT_TRUE(savedRows(after(0, 256)).empty());
    EXPECT_EQ(savedRows(after(8 + 3, 8)), (std::vector<int>{3, 4, 5, 6, 7, 0, 1}));
    EXPECT_EQ(savedRows(after(8 + 8, 8)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // 267 frames leave the head at row 10, so the saved rows run from 11 round to 9: all 256 but
    // the head.
    const auto wrapped = after(256 + 11, 256);
    const auto saved = savedRows(wrapped);
    ASSERT_EQ(saved.size(), 255u);
    EXPECT_EQ(saved.front(), wrapped.thead() + 1);
    EXPECT_EQ(saved.back(), wrapped.thead() - 1);
}

} // namespace
