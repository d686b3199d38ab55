/*
 * Tests of a plot item's life on a real window: when its renderer comes and goes, which timings it
 * reports, where it draws and when it reads its ring. Each test places an item in a PlotWindow and
 * has frames drawn, since renderers are created and paint() runs only as part of a frame. The
 * results are then read from the item, from the grabbed pixels or from the ring's fill level.
 * MarkingItem and MarkingRenderer stand in for a real plot where the renderers have to be counted
 * or the timer overfilled.
 */
#include "Datashader.h"
#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "PlotItem.h"
#include "PlotRenderer.h"
#include "PlotWindow.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <gtest/gtest.h>

#include <atomic>

namespace {

/* A plot item of the test's own: it clears its rectangle and sets ten timer
 * marks per frame, two more than the timer holds. */
class MarkingRenderer : public PlotRenderer {
public:
    // Counts the renderers in existence across all tests of the program. It is atomic because a
    // threaded render loop creates and destroys renderers on its own thread while the test reads
    // the count.
    static std::atomic<int> alive;
    MarkingRenderer() { ++alive; }
    ~MarkingRenderer() override { --alive; }

    void paint() override
    {
        // The timer is set up once, in the first paint(), and kept for the later frames.
        if (!m_ready) {
            initTimer();
            m_ready = true;
        }
        static const char* const names[] = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"};
        for (const char* name : names)
            setTimer(name);
        // Clearing to 0.5 gives about 128 of 255 in each channel, the grey the viewport test looks
        // for.
        applyCommonState({0.5f, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true});
    }

private:
    bool m_ready = false;
};

class MarkingItem : public PlotItem {
public:
    explicit MarkingItem(QQuickItem* parent = nullptr) : PlotItem({1, 2, 3}, 0, parent) {}
    // Counts the calls of createRenderer(), so a renderer made anew for each frame would show.
    int created = 0;

protected:
    PlotRenderer* createRenderer() override
    {
        ++created;
        return new MarkingRenderer;
    }
};

std::atomic<int> MarkingRenderer::alive{0};

} // namespace

TEST(PlotFrame, RendererLivesFromTheFirstSyncUntilTheSceneGraphGoes)
{
    PlotWindow w;
    ASSERT_TRUE(w.exposed());
    auto* plot = w.place<Datashader>();
    plot->setViewlen(1000);
    EXPECT_FALSE(plot->hasRenderer());
    EXPECT_EQ(plot->bufflen(), 0u);
    /* Before the first sync: four zero intervals, so both times read 0. */
    EXPECT_EQ(plot->getIntervals(), QVector<int>(4, 0));
    EXPECT_EQ(plot->getSyncTime(), 0);
    EXPECT_EQ(plot->getDrawTime(), 0);

    ASSERT_TRUE(w.renderFrame());
    EXPECT_TRUE(plot->hasRenderer());
    EXPECT_EQ(plot->bufflen(), 1310720u);
    /* The first renderer sets the view length. */
    EXPECT_EQ(plot->viewlen(), 1310720u);

    // Unlike the 1000 set before the first renderer existed, this value has to survive the change
    // of window.
    plot->setViewlen(5000);
    ASSERT_TRUE(w.replaceWindow());
    // replaceWindow() puts the items back only after the new window is exposed, so no frame has
    // synchronised this one yet.
    EXPECT_FALSE(plot->hasRenderer());
    EXPECT_EQ(plot->bufflen(), 0u);

    ASSERT_TRUE(w.renderUntil([&] { return plot->hasRenderer(); }));
    EXPECT_EQ(plot->bufflen(), 1310720u);
    /* A re-created renderer takes the item's current view length. */
    EXPECT_EQ(plot->viewlen(), 5000u);
}

TEST(PlotFrame, TimingsOfTheFrameBeforeWithTheirLabels)
{
    PlotWindow w;
    auto* plot = w.place<Datashader>();
    ASSERT_TRUE(w.renderFrame());
    /* A short view: the whole line takes seconds to draw on llvmpipe, and an
     * interval of 2^31 ns or more reads negative. */
    plot->setViewlen(1000);
    ASSERT_TRUE(w.renderUntil([&] { return plot->getLabels().size() == 5; }));
    // The timings reported belong to an earlier frame, so further frames are drawn after the
    // labels first appear.
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->getLabels(),
              QStringList({"data", "end sync", "start paint", "end basic paint", "end paint"}));
    const QVector<int> intervals = plot->getIntervals();
    ASSERT_EQ(intervals.size(), 5);
    for (int i : intervals)
        EXPECT_GE(i, 0);
    EXPECT_EQ(plot->getSyncTime(), intervals[0]);
    EXPECT_EQ(plot->getDrawTime(), intervals[2] + intervals[3]);
    // One sample more than the buffer length, at four bytes each: 1310721 * 4 = 5242884.
    EXPECT_EQ(plot->getDebugValues().value("OpenGL Memory").toInt(), (1310720 + 1) * 4);
}

TEST(PlotFrame, ANinthMarkIsRefusedAndEightAreTimed)
{
    PlotWindow w;
    auto* item = w.place<MarkingItem>();
    // Set up before the first frame is asked for, as the warning comes out of paint().
    MessageLog log;
    ASSERT_TRUE(w.renderUntil([&] { return item->getIntervals().size() == 7; }));
    EXPECT_TRUE(log.warnings().contains("datashader: tried to set too many timers"));
    /* Marks "start sync", p1 ... p7 are kept: seven intervals named p1 ... p7. */
    ASSERT_TRUE(w.renderUntil([&] { return item->getLabels().size() == 7; }));
    EXPECT_EQ(item->getLabels(), QStringList({"p1", "p2", "p3", "p4", "p5", "p6", "p7"}));
    const QVector<int> intervals = item->getIntervals();
    EXPECT_EQ(item->getDrawTime(), intervals[1] + intervals[2]);
    // Many frames may have been drawn by now, all with the one renderer.
    EXPECT_EQ(item->created, 1);
}

TEST(PlotFrame, TheViewportIsTheItemsRectangle)
{
    PlotWindow w(QSize(400, 300));
    w.place<MarkingItem>(QRectF(100, 50, 200, 100));
    ASSERT_TRUE(w.renderFrame());
    const QImage image = w.grab();
    ASSERT_EQ(image.size(), QSize(400, 300) * w.window()->effectiveDevicePixelRatio());
    const QRgb grey = qRgb(128, 128, 128);
    struct Case {
        int x, y;
        bool inside;
    };
    // Pairs on both sides of each edge: the item covers columns 100 to 299 and rows 50 to 149, so
    // 300 and 150 are the first ones outside.
    const Case cases[] = {
        {100, 50, true}, {299, 50, true}, {100, 149, true}, {299, 149, true}, {200, 100, true},
        {99, 100, false}, {300, 100, false}, {200, 49, false}, {200, 150, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        const QRgb p = image.pixel(c.x, c.y);
        // The tolerance of 2 allows for 0.5 * 255 = 127.5 being rounded either way. Outside the
        // item the window's black shows, far from the grey.
        const bool isGrey = std::abs(qRed(p) - qRed(grey)) <= 2 && std::abs(qGreen(p) - 128) <= 2;
        EXPECT_EQ(isGrey, c.inside) << c.x << ", " << c.y;
    }
}

TEST(PlotFrame, AnItemWithoutAWindowCreatesNoRendererAndReadsNothing)
{
    PlotWindow w;
    MultiReadBuffer ring;
    ring.setNpointers(2);
    ring.setSize(4096);
    Datashader loose;
    loose.setInbuff(&ring);
    loose.setBuffpointer(1);
    loose.setFramesize(256);
    loose.handleWindowChanged(nullptr);
    // Four times the item's frame size, so an item that was synchronised would have had data to
    // take.
    ASSERT_EQ(feedRing(ring, std::vector<float>(1024, 0.25f)), 1024u);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w.renderFrame());
    EXPECT_FALSE(loose.hasRenderer());
    EXPECT_EQ(ring.getSize(1), 1024);
}

TEST(PlotFrame, AnItemTakenOutOfItsWindowIsNoLongerSynchronised)
{
    PlotWindow w;
    MultiReadBuffer ring;
    ring.setNpointers(2);
    ring.setSize(4096);
    auto* plot = w.place<Datashader>();
    plot->setInbuff(&ring);
    plot->setBuffpointer(1);
    plot->setFramesize(256);
    ASSERT_TRUE(w.renderFrame());
    // Clears only the visual parent, which takes the item out of the scene; the QObject parent is
    // a separate link.
    plot->setParentItem(nullptr);
    EXPECT_FALSE(plot->hasRenderer());
    ASSERT_EQ(feedRing(ring, std::vector<float>(512, 0.25f)), 512u);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(ring.getSize(1), 512);
    plot->setParentItem(w.window()->contentItem());
    // The 512 samples that piled up meanwhile are read once the item is back in a scene.
    ASSERT_TRUE(w.renderUntil([&] { return ring.getSize(1) == 0; }));
    EXPECT_TRUE(plot->hasRenderer());
}

TEST(PlotFrame, AnItemDeletedWhileItsWindowLivesTakesItsRendererAlong)
{
    PlotWindow w;
    auto* plot = w.place<MarkingItem>();
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(plot->hasRenderer());
    // An exact 1 also requires that the renderers of earlier tests are gone.
    EXPECT_EQ(MarkingRenderer::alive.load(), 1);
    plot->deleteLater();
    // The count is polled because neither the deferred deletion nor the renderer's end need happen
    // at once.
    ASSERT_TRUE(w.renderUntil([] { return MarkingRenderer::alive.load() == 0; }));
    ASSERT_TRUE(w.renderFrame());
}
