// The tick labels both plot views keep, in windows as large as the program
// opens on common screens and in languages whose titles differ in size, as
// loaded and zoomed in until the labels take an offset: each
// axis labels at least two ticks wherever its spacing puts two within it,
// and a label is dropped only where it would lie over a title or another
// label.
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PnpWindow.h"
#include "ProgramRig.h"
#include "TextInk.h"

namespace {

using AxisLabels = ProgramRig;

bool isTitle(const QQuickItem* item)
{
    const QString type = QString::fromLatin1(item->metaObject()->className());
    return (type.startsWith(QLatin1String("AxisLabel_")) || type.startsWith(QLatin1String("AxisOffset_"))) &&
           item->isVisible() && !item->property("text").toString().isEmpty();
}

void titlesUnder(QQuickItem* root, QQuickItem* view, std::vector<QRectF>& out)
{
    for (QQuickItem* child : root->childItems()) {
        if (isTitle(child))
            out.push_back(inkOf(child, view));
        titlesUnder(child, view, out);
    }
}

bool overlaps(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0 && common.height() > 0;
}

struct Tick {
    std::string text;
    QRectF ink;  // the label's glyphs in the view's coordinates
    bool shown;
};

// The ticks of an axis whose place lies within the band where its labels
// may show.
std::vector<Tick> ticksWithin(QQuickItem* view, QQuickItem* axis)
{
    const bool horizontal = axis->property("isx").toBool();
    const double low = axis->property("labelLow").toDouble();
    const double high = axis->property("labelHigh").toDouble();
    std::vector<Tick> ticks;
    for (QQuickItem* tick : axis->childItems()) {
        if (tick->metaObject()->indexOfProperty("loc") < 0)
            continue;
        const double at = horizontal ? tick->x() + tick->width() / 2 : tick->y() + tick->height() / 2;
        if (at < low || at > high)
            continue;
        QQuickItem* label = tick->property("label").value<QQuickItem*>();
        ticks.push_back({label->property("text").toString().toStdString(), inkOf(label, view),
                         label->opacity() > 0.5});
    }
    return ticks;
}

// What is wrong with the labels of one axis: fewer than two where two
// ticks lie within it, or a label dropped that would not lie over a title
// or a label shown.
std::vector<std::string> faults(QQuickItem* view, const char* axisName)
{
    QQuickItem* axis = view->property(axisName).value<QQuickItem*>();
    std::vector<QRectF> taken;
    titlesUnder(view, view, taken);
    const std::vector<Tick> ticks = ticksWithin(view, axis);
    int shown = 0;
    for (const Tick& t : ticks)
        if (t.shown) {
            ++shown;
            taken.push_back(t.ink);
        }
    std::vector<std::string> found;
    if (ticks.size() >= 2 && shown < 2)
        found.push_back(std::string(axisName) + ": " + std::to_string(shown) + " of " +
                        std::to_string(ticks.size()) + " labels shown");
    for (const Tick& t : ticks) {
        if (t.shown)
            continue;
        bool covered = false;
        for (const QRectF& box : taken)
            covered = covered || overlaps(box, t.ink);
        if (!covered)
            found.push_back(std::string(axisName) + ": " + t.text + " dropped, nothing there");
    }
    return found;
}

}  // namespace

TEST_F(AxisLabels, EachAxisKeepsTheLabelsThatFit)
{
    ovusb::EmulatedDeviceSpec detector = playedDetector();
    detector.stream.signal.kind = ovusb::SignalKind::Sine;
    backend->plug(detector);
    start();
    ASSERT_TRUE(src()->property("connected").toBool());
    QQuickItem* views[] = {qobject_cast<QQuickItem*>(byId("oscilloview")),
                           qobject_cast<QQuickItem*>(byId("spectroview"))};
    ASSERT_TRUE(views[0] && views[1]);
    // As loaded, and zoomed in so far that the frequency axis and the
    // oscilloscope's value axis split an offset off their labels.
    const struct {
        const char* name;
        const char* window;
        double dx;
    } zooms[] = {
        {"loaded", "spectroview.setXWindow({ fraction: 0.5, span: 1 }); oscilloview.resetZoom()", 1},
        {"zoomed", "spectroview.setXWindow({ fraction: 0.37, span: 0.0004 }); "
                   "oscilloview.setYWindow({ fraction: 0.1, span: 2e-9 })", 0.0004},
    };
    const QSize screens[] = {{1920, 1080}, {1280, 720}, {1024, 768}};
    for (const QSize& screen : screens) {
        const QSize size = PnpWindow::initialGeometry(screen).size();
        window->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return views[1]->width() == size.width(); }, kBound));
        for (const auto& zoom : zooms) {
            QQmlExpression(qmlContext(main()), main(), QString::fromLatin1(zoom.window)).evaluate();
            ASSERT_TRUE(QTest::qWaitFor([&] { return spectrum()->property("dx").toDouble() == zoom.dx; }, kBound));
            for (const char* language : {"en", "de", "ja", "zh-CN"}) {
                translator->setLanguage(QString::fromLatin1(language));
                // Laid out as drawn.
                window->grabWindow();
                for (QQuickItem* view : views)
                    for (const char* axis : {"xaxis", "yaxis"}) {
                        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + ", " +
                                     zoom.name + ", " + language +
                                     (view == views[0] ? ", oscilloscope " : ", spectrum ") + axis);
                        EXPECT_EQ(faults(view, axis), std::vector<std::string>());
                    }
            }
            window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/axis-labels-%1-%2.png")
                                          .arg(size.width())
                                          .arg(QLatin1String(zoom.name)));
        }
    }
    translator->setLanguage(QStringLiteral("en"));
}
