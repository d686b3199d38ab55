// Both plot views on a live detector, driven by the wheel, a drag and
// their cursors.
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "MainView.h"

// Both plot views on a live detector: the wheel over the time strip sets the
// sweep size within its bounds, over the value strip the visible span, over
// the plot nothing; a drag pans; cursors read what the plot shows there.
TEST_F(MainView, PlotViewsZoomPanAndReadCursors)
{
    start();
    QQuickItem* root = main();
    // A script in the main view's own context, where its ids are names.
    auto qml = [&](const char* script) { return eval(root, QString::fromLatin1(script)); };
    QQuickItem* osc = qobject_cast<QQuickItem*>(byId("oscilloview"));
    QQuickItem* spectrum = qobject_cast<QQuickItem*>(byId("spectroview"));
    ASSERT_TRUE(osc && spectrum);
    auto title = [&](QQuickItem* view, const char* name) {
        return view->findChild<QObject*>(QString::fromLatin1(name))->property("text").toString();
    };

    // No detector, so no rate: the time axis is titled in plain seconds.
    EXPECT_EQ(title(osc, "xlabel"), QStringLiteral("Time (s)"));
    EXPECT_EQ(title(spectrum, "spectroxlabel"), QStringLiteral("Frequency (Hz)"));

    std::shared_ptr<ovusb::EmulatedDetector> detector;
    fromAnotherThread([&] { detector = backend->plug(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return qml("src.connected && src.rate > 0").toBool(); }, kBound));
    const double rate = qml("src.rate").toDouble();
    QMetaObject::invokeMethod(root, "play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return qml("src.running").toBool(); }, kBound));
    for (const char* name : {"xlabel", "ylabel"}) {
        const QString text = title(osc, name);
        EXPECT_FALSE(text.contains(QStringLiteral("NaN")) || text.contains(QStringLiteral("undefined")))
            << text.toStdString();
    }

    const QPointF origin = osc->mapToScene(QPointF(0, 0));
    const qreal w = osc->width();
    const qreal h = osc->height();
    const QPointF xStrip = origin + QPointF(w / 2, h - 30);
    const QPointF yStrip = origin + QPointF(30, h / 2);
    const QPointF body = origin + QPointF(w / 2, h / 2);
    auto sweep = [&] { return qml("oscilloshader.sweepsize").toLongLong(); };
    auto settled = [&](const char* span, double expected) {
        return QTest::qWaitFor(
            [&] {
                return std::abs(eval(root, QString::fromLatin1(span)).toDouble() - expected) <=
                       1e-9 * std::abs(expected);
            },
            kBound);
    };
    const double fullSpan = qml("buff.max - buff.min").toDouble();
    ASSERT_TRUE(settled("oscilloshader.dy", fullSpan));
    // The whole range fills the view, from its top.
    EXPECT_DOUBLE_EQ(qml("oscilloview.flicker.contentY").toDouble(), 0.0);

    // The time strip: one step out is 1.2 times the sweep, whole samples;
    // time zero keeps its pixel, and the pretrigger follows the left edge.
    qml("oscilloview.xaxis.d0 = -0.001");
    EXPECT_EQ(qml("triggerer.pretrig").toLongLong(), std::llround(0.001 * rate));
    const qlonglong before = sweep();
    const double zeroPixel = qml("oscilloview.xaxis.data2px(0)").toDouble();
    wheelAt(window, xStrip, -120);
    EXPECT_EQ(sweep(), std::llround(before * 1.2));
    EXPECT_NEAR(qml("oscilloview.xaxis.data2px(0)").toDouble(), zeroPixel, 1.0);
    EXPECT_NEAR(qml("triggerer.pretrig").toDouble(), 0.001 * rate * sweep() / before, 1.0);
    // Many steps either way end at the bounds and stay there.
    for (int i = 0; i < 80; ++i)
        wheelAt(window, xStrip, -120);
    const qlonglong largest = std::min<qlonglong>(400000, qml("buff.size").toLongLong());
    EXPECT_EQ(sweep(), largest);
    for (int i = 0; i < 120; ++i)
        wheelAt(window, xStrip, 120);
    EXPECT_EQ(sweep(), 10);
    qml("oscilloshader.sweepsize = 20000; oscilloview.xaxis.d0 = -0.002");
    EXPECT_TRUE(title(osc, "xlabel").startsWith(QStringLiteral("Time (ms)"))) << title(osc, "xlabel").toStdString();

    // The plot body: nothing changes.
    wheelAt(window, body, 120);
    EXPECT_EQ(sweep(), 20000);
    EXPECT_DOUBLE_EQ(qml("oscilloshader.dy").toDouble(), fullSpan);

    // The value strip: five steps in about the centre.
    for (int i = 0; i < 5; ++i)
        wheelAt(window, yStrip, 120);
    ASSERT_TRUE(settled("oscilloshader.dy", fullSpan / std::pow(1.2, 5)));
    EXPECT_EQ(sweep(), 20000);
    EXPECT_NEAR(qml("oscilloshader.y0 + oscilloshader.dy / 2").toDouble(),
                qml("(buff.max + buff.min) / 2").toDouble(), 1e-6 * fullSpan);

    // A drag upwards pans to lower values; the centre is recorded at the end.
    const double y0 = qml("oscilloshader.y0").toDouble();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, body.toPoint());
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(window, (body + QPointF(0, -12 * i)).toPoint(), 16);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, (body + QPointF(0, -120)).toPoint(), 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !qml("oscilloview.flicker.moving").toBool(); }, kBound));
    EXPECT_LT(qml("oscilloshader.y0").toDouble(), y0);
    EXPECT_NEAR(qml("oscilloview.flicker.yposition_in_flicker").toDouble(),
                qml("(oscilloview.flicker.contentY + oscilloview.flicker.height / 2) / "
                     "oscilloview.flicker.contentHeight")
                    .toDouble(),
                1e-9);

    // A cursor reads the time and value the plot draws under its lines.
    qml("oscilloview.cursor1.visible = true");
    EXPECT_NEAR(qml("oscilloview.cursor1.x_value").toDouble(), -0.002 + 0.5 * 20000 / rate, 1e-9);
    qml("oscilloview.cursor1.y_pixel = oscilloview.flicker.contentY + oscilloview.flicker.height / 4");
    EXPECT_NEAR(qml("oscilloview.cursor1.y_value").toDouble(),
                qml("oscilloshader.y0 + 0.75 * oscilloshader.dy").toDouble(), 1e-9 * fullSpan);
    qml("oscilloview.cursor1.x_pixel = oscilloview.xaxis.data2px(0.004)");
    EXPECT_NEAR(qml("oscilloview.cursor1.x_value").toDouble(), 0.004, 1e-12);

    // Reset: the whole range again, from the top.
    qml("oscilloview.resetZoom()");
    ASSERT_TRUE(settled("oscilloshader.dy", fullSpan));
    EXPECT_DOUBLE_EQ(qml("oscilloview.flicker.contentY").toDouble(), 0.0);

    // The spectrum: the frequency strip zooms about the centre, the power
    // strip in decades up to 20.
    const QPointF sOrigin = spectrum->mapToScene(QPointF(0, 0));
    wheelAt(window, sOrigin + QPointF(spectrum->width() / 2, spectrum->height() - 30), 120);
    ASSERT_TRUE(settled("spectroshader.dx", 1 / 1.2));
    EXPECT_NEAR(qml("spectroshader.x0 + spectroshader.dx / 2").toDouble(), 0.5, 1e-9);
    wheelAt(window, sOrigin + QPointF(30, spectrum->height() / 2), -120);
    EXPECT_DOUBLE_EQ(qml("spectroshader.dy").toDouble(), 20.0);
    qml("spectroview.cursor2.visible = true");
    EXPECT_NEAR(qml("spectroview.cursor2.x_value").toDouble(), rate / 4, rate * 1e-9);

    const QImage shot = window->grabWindow();
    EXPECT_FALSE(shot.isNull());
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/plot-views.png"));
}
