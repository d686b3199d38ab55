// The parts of the main view that the screen-grab tool and the tests watching
// the program from outside look at: the named layout they assume matches
// what the documents lay out, so a change of the layout fails here rather
// than making them look at the wrong pixels.
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserRig.h"
#include "WindowPicture.h"

namespace {

using WindowPictureLayout = UserRig;

QRectF boxOf(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What lies over a plot's trace area that is not the plot: its axes' lines,
// labels and titles, its buttons, the warnings bar, the side bar's buttons
// and an open tab's panel beside them.
std::vector<std::string> chromeOver(const QRectF& area, QQuickItem* view, QQuickItem* warnings,
                                    QQuickItem* sideBar)
{
    std::vector<std::string> over;
    if (!boxOf(view).contains(area))
        over.push_back("outside its view");
    QQuickItem* yaxis = view->property("yaxis").value<QQuickItem*>();
    QQuickItem* xaxis = view->property("xaxis").value<QQuickItem*>();
    if (area.left() <= yaxis->mapToScene(QPointF(yaxis->property("ticklength").toDouble(), 0)).x())
        over.push_back("the value axis");
    if (area.bottom() >= xaxis->mapToScene(QPointF(0, 0)).y())
        over.push_back("the time or frequency axis");
    for (const char* name : {"ybuttons", "xbuttons"})
        if (boxOf(view->property(name).value<QQuickItem*>()).intersects(area))
            over.push_back(name);
    for (const char* name : {"ylabel", "xlabel", "spectroylabel", "spectroxlabel"})
        if (QQuickItem* title = view->findChild<QQuickItem*>(QString::fromLatin1(name)))
            if (boxOf(title).intersects(area))
                over.push_back(name);
    // The bar's place, shown or not.
    if (area.top() < warnings->mapToScene(QPointF(0, warnings->height())).y())
        over.push_back("the warnings bar");
    if (area.right() >= sideBar->mapToScene(QPointF(0, 0)).x())
        over.push_back("the side bar");
    return over;
}

}  // namespace

TEST_F(WindowPictureLayout, TheAreasLookedAtAreThePlotsAndTheTabButtons)
{
    backend->plug();
    start();
    const WindowPicture::Areas areas = WindowPicture::areasOf(QRect(0, 0, window->width(), window->height()));
    QQuickItem* warnings = qobject_cast<QQuickItem*>(byId("warningsBar"));
    QQuickItem* bar = qobject_cast<QQuickItem*>(byId("sidebar"));
    ASSERT_TRUE(warnings && bar);
    for (const int tabOpen : {-1, 3}) {
        SCOPED_TRACE(tabOpen < 0 ? "side bar closed" : "a tab's panel open");
        if (tabOpen > 0)
            openTab(tabOpen);
        EXPECT_EQ(chromeOver(areas.scope, qobject_cast<QQuickItem*>(byId("oscilloview")), warnings, bar),
                  std::vector<std::string>());
        EXPECT_EQ(chromeOver(areas.spectrum, qobject_cast<QQuickItem*>(byId("spectroview")), warnings, bar),
                  std::vector<std::string>());
        for (int i = 1; i <= 5; ++i) {
            QQuickItem* button = item(bar, QStringLiteral("children[%1].button").arg(i));
            ASSERT_TRUE(button);
            // Its rounded end reaches past the window's edge.
            const QRectF shown = boxOf(button).intersected(QRectF(0, 0, window->width(), window->height()));
            EXPECT_TRUE(QRectF(areas.buttons).contains(shown)) << "tab button " << i;
        }
    }
}
