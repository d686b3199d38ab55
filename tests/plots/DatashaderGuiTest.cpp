/*
 * Feeds known samples into a ring, lets the plot read them while frames are rendered, and checks
 * the pixels of the grabbed image and the plot's write position. Samples move only during
 * rendering, so a test feeds first, renders until reader pointer 1 has nothing left, and then
 * looks. Expected rows and columns follow from the window's 400 x 300 pixels, the view length and
 * the span. The later tests cover the end of the line, views that cannot be drawn, and inputs that
 * are wrong, destroyed or lapped.
 */
#include "Datashader.h"
#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "PlotWindow.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

/* A 400 x 300 window with a data trace filling it, reading pointer 1 of a
 * sample buffer in frames of 256, y0 0 and a span of 2 (-1 at the bottom,
 * +1 at the top). */
class DatashaderWindow : public ::testing::Test {
protected:
    // Pointer 0 is the writer and pointer 1 the plot's reader, hence two pointers. The ring's 1 <<
    // 20 samples are fewer than the 1310720 of the plot's line, so tests that fill the line in one
    // feed enlarge the ring first.
    void SetUp() override
    {
        ASSERT_TRUE(w.exposed());
        ring.setNpointers(2);
        ring.setSize(1 << 20);
        plot = w.place<Datashader>();
        plot->setInbuff(&ring);
        plot->setBuffpointer(1);
        plot->setFramesize(256);
        plot->setDy(2.0);
        /* The first renderer sets viewlen; the test's own comes after it. A
         * short view keeps llvmpipe's frames short. */
        ASSERT_TRUE(w.renderFrame());
        plot->setViewlen(1024);
    }

    /* The row (from the top) of value v. */
    static double rowOf(double v) { return (1.0 - v) / 2.0 * 300.0; }

    // One frame need not empty the ring, so this keeps rendering until the reader has caught up.
    // False means that it never did.
    bool allRead() { return w.renderUntil([&] { return ring.getSize(1) == 0; }); }

    // Members are destroyed in reverse order, so the ring goes before the window.
    PlotWindow w;
    MultiReadBuffer ring;
    Datashader* plot = nullptr;
};

// Each level is repeated for the given number of samples, in order: steps(512, {-0.5f, 0.5f})
// gives 1024 samples with one jump in the middle.
std::vector<float> steps(int each, std::initializer_list<float> levels)
{
    std::vector<float> s;
    for (float v : levels)
        s.insert(s.end(), size_t(each), v);
    return s;
}

} // namespace

TEST_F(DatashaderWindow, AKnownSignalScrollsInAtTheRight)
{
    plot->setViewlen(1024);
    ASSERT_EQ(feedRing(ring, steps(512, {-0.5f, 0.5f})), 1024u);
    ASSERT_TRUE(allRead());
    ASSERT_TRUE(w.renderFrame());
    const QImage image = w.grab();
    image.save("datashader_travel.png");
    const QRgb background = PlotWindow::background(image);
    EXPECT_NEAR(qRed(background), 66, 3);  /* the plot's grey 0.26 */
    struct Case {
        int x;
        double value;
    };
    // 1024 samples over 400 columns put the jump at x 200. The probes keep 20 columns away from
    // it, where the line is flat: row 225 for -0.5 and 75 for 0.5.
    const Case cases[] = {{20, -0.5}, {100, -0.5}, {180, -0.5}, {220, 0.5}, {300, 0.5}, {380, 0.5}};
    for (const Case& c : cases)
        EXPECT_NEAR(traceRow(image, c.x, background), rowOf(c.value), 3.0) << "x " << c.x;
    EXPECT_GE(columnsWithTrace(image, 0, 400, background), 398);

    /* 256 more samples at 0.25 push the oldest out at the left. */
    ASSERT_EQ(feedRing(ring, steps(256, {0.25f})), 256u);
    ASSERT_TRUE(allRead());
    const QImage later = w.grab();
    // 256 of 1024 samples are 100 columns, so everything moves left by 100: -0.5 now ends at x
    // 100, 0.5 at x 300, and 0.25 fills the rest.
    EXPECT_NEAR(traceRow(later, 20, background), rowOf(-0.5), 3.0);
    EXPECT_NEAR(traceRow(later, 200, background), rowOf(0.5), 3.0);
    EXPECT_NEAR(traceRow(later, 380, background), rowOf(0.25), 3.0);
}

TEST_F(DatashaderWindow, SweepModeOverwritesFromTheLeft)
{
    plot->setViewlen(2048);
    // Without travel a sample keeps its column: 1024 samples in a view of 2048 fill columns 0 to
    // 200, with the jump at x 100.
    plot->setTravel(false);
    ASSERT_EQ(feedRing(ring, steps(512, {-0.5f, 0.5f})), 1024u);
    ASSERT_TRUE(allRead());
    const QImage image = w.grab();
    image.save("datashader_sweep.png");
    const QRgb background = PlotWindow::background(image);
    struct Case {
        int x;
        double value;
    };
    /* The right half is the cleared line, at 0. */
    const Case cases[] = {{50, -0.5}, {150, 0.5}, {250, 0.0}, {350, 0.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(traceRow(image, c.x, background), rowOf(c.value), 3.0) << "x " << c.x;
}

TEST_F(DatashaderWindow, DoubleSamplesAreDrawnAsFloats)
{
    // The ring and the plot each have their own sample type, and both are switched before any
    // sample is written.
    ring.setDtype("double");
    plot->setDtype("double");
    EXPECT_EQ(plot->dtype(), "double");
    // An unsupported type leaves the one in use unchanged.
    plot->setDtype("int16");
    EXPECT_EQ(plot->dtype(), "double");
    plot->setViewlen(1024);
    std::vector<double> samples(1024, -0.75);
    ASSERT_EQ(feedRing(ring, samples), 1024u);
    ASSERT_TRUE(allRead());
    const QImage image = w.grab();
    const QRgb background = PlotWindow::background(image);
    EXPECT_NEAR(traceRow(image, 100, background), rowOf(-0.75), 3.0);
    EXPECT_NEAR(traceRow(image, 300, background), rowOf(-0.75), 3.0);
}

TEST_F(DatashaderWindow, AFrameSizeThatDoesNotDivideTheLineContinuesAtItsStart)
{
    // The whole feed is written before the plot reads any of it, so the ring must hold all 1311000
    // samples at once.
    ring.setSize(1500000);
    ring.setFramesize(1000);
    plot->setFramesize(1000);
    plot->setViewlen(1000);
    /* 1311 frames of 1000: the pass ends inside the last frame. */
    std::vector<float> samples(1311000, 0.5f);
    // The last frame starts at 1310000: 720 of its samples complete the line, and the other 280 go
    // to its start. Only those 280 are negative, which tells the two parts apart in the image.
    for (size_t i = 1310720; i < samples.size(); ++i)
        samples[i] = -0.5f;
    ASSERT_EQ(feedRing(ring, samples), samples.size());
    ASSERT_TRUE(allRead());
    EXPECT_EQ(plot->writepos(), 280);
    const QImage image = w.grab();
    const QRgb background = PlotWindow::background(image);
    /* The newest 280 samples at the right, the end of the last pass before. */
    EXPECT_NEAR(traceRow(image, 100, background), rowOf(0.5), 3.0);
    // 280 of 1000 samples take 112 columns, so the change lies at x 288, between the two probes.
    EXPECT_NEAR(traceRow(image, 350, background), rowOf(-0.5), 3.0);

    /* The trace goes on: it has not stopped for good. */
    ASSERT_EQ(feedRing(ring, std::vector<float>(1000, 0.0f)), 1000u);
    ASSERT_TRUE(allRead());
    EXPECT_EQ(plot->writepos(), 1280);
}

TEST_F(DatashaderWindow, FramesThatFillTheLineCloseThePass)
{
    ring.setSize(10240 * 130);
    ring.setFramesize(10240);
    plot->setFramesize(10240);
    // 128 frames of 10240 are exactly the 1310720 samples of the line, so the write position must
    // be back at 0 rather than left at the end.
    std::vector<float> samples(10240 * 128, 0.0f);
    samples.back() = 0.75f;
    ASSERT_EQ(feedRing(ring, samples), samples.size());
    ASSERT_TRUE(allRead());
    EXPECT_EQ(plot->writepos(), 0);
}

TEST_F(DatashaderWindow, AViewBeyondTheLineIsClamped)
{
    /* A whole line of samples alternating between -0.5 and 0.5: every column
     * it reaches shows the band between the two. */
    ring.setSize(1310720);
    std::vector<float> samples(1310720);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = i % 2 ? 0.5f : -0.5f;
    ASSERT_EQ(feedRing(ring, samples), samples.size());
    plot->setViewlen(4000000);
    ASSERT_TRUE(allRead());
    const QImage image = w.grab();
    image.save("datashader_clamped.png");
    const QRgb background = PlotWindow::background(image);
    /* The line spans the whole plot, not the first third of it. */
    EXPECT_GE(columnsWithTrace(image, 1, 399, background), 396);
    // The band runs from row 75 to 225, and its middle is the row of 0.
    EXPECT_NEAR(traceRow(image, 390, background), rowOf(0.0), 3.0);
}

TEST_F(DatashaderWindow, NoDataRangeOrNoWidthDrawsOnlyTheBackground)
{
    plot->setViewlen(1024);
    ASSERT_EQ(feedRing(ring, steps(1024, {0.5f})), 1024u);
    ASSERT_TRUE(allRead());
    plot->setDy(0.0);
    ASSERT_TRUE(w.renderFrame());
    const QImage image = w.grab();
    const QRgb background = PlotWindow::background(image);
    EXPECT_NEAR(qRed(background), 66, 3);
    EXPECT_EQ(columnsWithTrace(image, 0, 400, background), 0);

    // The span is restored first, so that the missing width alone accounts for the empty plot.
    plot->setDy(2.0);
    plot->setViewlen(0);
    const QImage none = w.grab();
    EXPECT_EQ(columnsWithTrace(none, 0, 400, PlotWindow::background(none)), 0);

    plot->setViewlen(1024);
    // An item without width has no pixels to check; the frames only have to complete.
    plot->setWidth(0);
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(w.renderFrame());
}

TEST_F(DatashaderWindow, InputsThatAreNotReaderPointersOfARingAreNoInput)
{
    MessageLog log;
    QTimer notARing;
    plot->setInbuff(&notARing);
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(w.renderFrame());
    // Two frames with the same wrong input give one warning, not one per frame.
    EXPECT_EQ(log.warnings().size(), 1);

    ASSERT_EQ(feedRing(ring, steps(512, {0.5f})), 512u);
    const qint64 writer = ring.getAbsolutePosition(0);
    plot->setInbuff(&ring);
    // 0 is the writer's own pointer, 2 is the first number past the two pointers, and 1000 is far
    // outside. Reading through any of them must move neither the writer nor reader 1.
    for (int pid : {0, 2, 1000}) {
        plot->setBuffpointer(pid);
        ASSERT_TRUE(w.renderFrame());
        EXPECT_EQ(ring.getAbsolutePosition(0), writer) << pid;
        EXPECT_EQ(ring.getSize(1), 512) << pid;
    }
    EXPECT_EQ(plot->writepos(), 0);
    plot->setBuffpointer(1);
    ASSERT_TRUE(allRead());
    // The 512 samples were still waiting, and a valid pointer picks them up.
    EXPECT_EQ(plot->writepos(), 512);
}

TEST_F(DatashaderWindow, ARingDestroyedWhileSetIsNoInput)
{
    {
        MultiReadBuffer shortLived;
        shortLived.setNpointers(2);
        plot->setInbuff(&shortLived);
        ASSERT_EQ(feedRing(shortLived, steps(256, {0.5f})), 256u);
        // The ring is emptied before it goes out of scope, so the 256 samples are already in the
        // plot's line and must stay there afterwards.
        ASSERT_TRUE(w.renderUntil([&] { return shortLived.getSize(1) == 0; }));
    }
    EXPECT_EQ(plot->inbuff(), nullptr);
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->writepos(), 256);
}

TEST_F(DatashaderWindow, ALappedReaderSkipsToTheNewestData)
{
    ring.setSize(4096);
    plot->setViewlen(1024);
    std::vector<float> samples = steps(4096, {-0.5f});
    const std::vector<float> newest = steps(2048, {0.5f});
    samples.insert(samples.end(), newest.begin(), newest.end());
    ASSERT_EQ(feedRing(ring, samples), samples.size());
    // Checked before rendering, because the frame below clears the lapped state: 6144 samples went
    // into a ring of 4096 without a read.
    ASSERT_TRUE(ring.isLapped(1));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_FALSE(ring.isLapped(1));
    const QImage image = w.grab();
    /* The newest samples are all 0.5: no overwritten data was read. */
    EXPECT_NEAR(traceRow(image, 300, PlotWindow::background(image)), rowOf(0.5), 3.0);
}
