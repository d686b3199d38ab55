// The open detector pulled out while it streams: the plots keep their last
// picture at its own scale, inside their areas, and the Data tab leaves a
// length it cannot compute without a rate empty rather than "Infinity".
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "UserRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

using UnplugWhilePlaying = UserRig;

// Texts shown under an item, in window pixels, a little larger for their
// outline.
std::vector<QRect> shownTexts(QQuickItem* root)
{
    std::vector<QRect> boxes;
    for (QQuickItem* child : root->childItems()) {
        const std::vector<QRect> inner = shownTexts(child);
        boxes.insert(boxes.end(), inner.begin(), inner.end());
        if (child->isVisible() && child->opacity() > 0 && child->metaObject()->indexOfProperty("textFormat") >= 0 &&
            !child->property("text").toString().isEmpty())
            boxes.push_back(child->mapRectToScene(QRectF(0, 0, child->width(), child->height()))
                                .toAlignedRect()
                                .adjusted(-2, -2, 2, 2));
    }
    return boxes;
}

// Pixels lit by a trace below the oscilloscope's time axis: brighter than its
// ground, away from the axis's texts and from the value axis's line and
// marks.
int tracePixelsBelowTheTimeAxis(const QImage& shot, QQuickItem* view)
{
    QQuickItem* xaxis = view->property("xaxis").value<QQuickItem*>();
    QQuickItem* yaxis = view->property("yaxis").value<QQuickItem*>();
    const QRect area = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).toAlignedRect();
    const int below = int(xaxis->mapToScene(QPointF(0, xaxis->property("ticklength").toDouble())).y()) + 2;
    const int yLine = int(yaxis->mapToScene(QPointF(0, 0)).x());
    const int marks = yaxis->property("ticklength").toInt();
    const std::vector<QRect> texts = shownTexts(view);
    int lit = 0;
    for (int y = below; y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            if (x >= yLine - 2 && x <= yLine + marks + 2)
                continue;
            bool onText = false;
            for (const QRect& box : texts)
                onText = onText || box.contains(x, y);
            lit += !onText && qGray(shot.pixel(x, y)) > 26 + 24;
        }
    return lit;
}

}  // namespace

TEST_F(UnplugWhilePlaying, ThePlotsKeepTheirScaleAndTheBufferLengthIsEmpty)
{
    ovusb::EmulatedDeviceSpec detector = playedDetector();
    detector.stream.signal.kind = ovusb::SignalKind::Sine;
    detector.stream.signal.frequency = 2e4;
    detector.stream.signal.noise = 8;
    std::shared_ptr<ovusb::EmulatedDetector> plugged = backend->plug(detector);
    start();
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    QObject* oscView = byId("oscilloview");
    QQuickItem* osc = qobject_cast<QQuickItem*>(oscView);
    QObject* field = tab("dataTab")->property("buffTimeTextField").value<QObject*>();
    ASSERT_TRUE(osc && field);
    const double top = eval(main(), QStringLiteral("oscilloshader.y0 + oscilloshader.dy")).toDouble();
    const double bottom = eval(main(), QStringLiteral("oscilloshader.y0")).toDouble();
    EXPECT_FALSE(field->property("text").toString().isEmpty());
    QImage shot = window->grabWindow();
    EXPECT_EQ(tracePixelsBelowTheTimeAxis(shot, osc), 0) << "while playing";

    fromAnotherThread([&] { backend->unplug(plugged); });
    // The source's range and rate, which the value axis and the field read,
    // change as it disconnects.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !src()->property("connected").toBool(); }, kBound));
    ASSERT_TRUE(QTest::qWaitFor([&] { return src()->property("rate").toDouble() == 0; }, kBound));
    // A few frames drawn after it: the acquisition has stopped, so each is
    // asked for.
    std::atomic<int> frames{0};
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window->update();
            return frames >= 5;
        },
        kBound));
    QObject::disconnect(counting);
    shot = window->grabWindow();
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/unplugged.png"));
    EXPECT_DOUBLE_EQ(eval(main(), QStringLiteral("oscilloshader.y0 + oscilloshader.dy")).toDouble(), top);
    EXPECT_DOUBLE_EQ(eval(main(), QStringLiteral("oscilloshader.y0")).toDouble(), bottom);
    EXPECT_EQ(tracePixelsBelowTheTimeAxis(shot, osc), 0) << "after the unplug";
    EXPECT_EQ(field->property("text").toString().toStdString(), "");
}
