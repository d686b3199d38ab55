// The plot views' axis titles and tick labels: whole, clear of each other
// and of the traces, in every language, zoomed and panned.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemTree.h"
#include "MainView.h"
#include "TextGeometry.h"
#include "TextInk.h"

namespace {

// The opacity an item is drawn with inside an ancestor.
double drawnOpacity(const QQuickItem* item, const QQuickItem* ancestor)
{
    double opacity = 1;
    for (; item && item != ancestor; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

bool isAxisText(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        const QString type = QString::fromLatin1(i->metaObject()->className());
        for (const char* name : {"XTick", "YTick", "YLogTick", "AxisLabel", "AxisOffset"})
            if (type.startsWith(QLatin1String(name) + QLatin1Char('_')))
                return true;
    }
    return false;
}

// The axis texts of a plot view that are not clear: outside the view,
// a value label in the row of the other axis's labels, with its glyphs over
// another text's, or without an outline in the plot's opaque background
// around its glyphs. Counts the texts shown.
std::vector<std::string> unclearAxisTexts(QQuickItem* view, int* shown)
{
    view->window()->grabWindow();
    std::vector<QQuickItem*> items;
    descendants(view, items);
    const QColor backing = view->property("backing").value<QColor>();
    QQuickItem* xaxis = view->property("xaxis").value<QQuickItem*>();
    const double xLine = xaxis->mapToItem(view, QPointF(0, xaxis->property("ticklength").toDouble())).y();
    const QRectF viewBox(0, 0, view->width(), view->height());
    std::vector<std::pair<std::string, QRectF>> drawn;
    std::vector<std::string> unclear;
    for (QQuickItem* item : items) {
        if (!isShownText(item) || !isAxisText(item) || drawnOpacity(item, view) < 0.5)
            continue;
        ++*shown;
        const std::string text = item->property("text").toString().toStdString();
        const QRectF box = item->mapRectToItem(view, drawnRect(item));
        std::string fault;
        if (!viewBox.adjusted(-1, -1, 1, 1).contains(box))
            fault += " outside the view";
        const QString type = QString::fromLatin1(item->parentItem()->metaObject()->className());
        if (type.startsWith(QLatin1String("YTick")) || type.startsWith(QLatin1String("YLogTick")))
            if (box.bottom() > xLine + 1)
                fault += " among the other axis's labels";
        const QRectF ink = inkOf(item, view);
        for (const auto& [other, otherInk] : drawn) {
            const QRectF common = otherInk.intersected(ink);
            if (common.width() > 1 && common.height() > 1)
                fault += " over " + other;
        }
        const bool outlined = item->property("style").toInt() == 1 /* Text.Outline */ &&
                              item->property("styleColor").value<QColor>() == backing && backing.alpha() == 255;
        if (!outlined)
            fault += " without its outline";
        drawn.emplace_back(text, ink);
        if (!fault.empty())
            unclear.push_back(text + ":" + fault);
    }
    return unclear;
}

}  // namespace

// Both plot views on a dense live trace, in every language, as loaded and
// zoomed and panned: every axis title and tick label lies whole in its view,
// the value labels above the other axis's line, none over another, each
// outlined in the plot's background so that it reads over a trace.
TEST_F(MainView, AxisTextsStayClearOfTracesOfEachOtherAndOfTheEdges)
{
    ovusb::EmulatedDeviceSpec dense = playedDetector();
    dense.stream.signal.kind = ovusb::SignalKind::Sine;
    dense.stream.signal.amplitude = 8000;
    dense.stream.signal.frequency = 2e5;
    dense.stream.signal.noise = 400;
    backend->plug(dense);
    start(kNoUpdates);
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    QQuickItem* root = main();
    QQuickItem* osc = qobject_cast<QQuickItem*>(byId("oscilloview"));
    QQuickItem* spectrum = qobject_cast<QQuickItem*>(byId("spectroview"));
    ASSERT_TRUE(osc && spectrum);
    const auto check = [&](const std::string& when) {
        for (QQuickItem* view : {osc, spectrum}) {
            SCOPED_TRACE(when + (view == osc ? ", oscilloscope" : ", spectrum"));
            int shown = 0;
            EXPECT_EQ(unclearAxisTexts(view, &shown), std::vector<std::string>());
            EXPECT_GE(shown, 6);
        }
    };
    for (const char* language : kLanguages) {
        translator->setLanguage(QString::fromLatin1(language));
        check(std::string(language) + ", as loaded");
    }
    translator->setLanguage(QStringLiteral("en"));

    // Zoomed in on a few nanowatts near the top of the range, so that the
    // value labels take an offset beside their title; the spectrum zoomed by
    // the wheel; both panned part of a label's height, so that the labels at
    // the edges would be cut.
    eval(root, QStringLiteral("oscilloview.setYWindow({ fraction: 0.1, span: 2e-9 })"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return eval(root, QStringLiteral("oscilloview.yaxis.offset")).toDouble() != 0.0; }, kBound));
    const QPointF sOrigin = spectrum->mapToScene(QPointF(0, 0));
    for (int i = 0; i < 6; ++i) {
        wheelAt(window, sOrigin + QPointF(30, spectrum->height() / 2), 120);
        wheelAt(window, sOrigin + QPointF(spectrum->width() / 2, spectrum->height() - 30), 120);
    }
    eval(root, QStringLiteral("oscilloview.flicker.contentY += 7; spectroview.flicker.contentY += 7; "
                                  "spectroview.flicker.contentX += 13"));
    check("zoomed and panned");

    const QImage shot = window->grabWindow();
    EXPECT_TRUE(shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/axes.png")));
}
