// The wheel over the side bar's panels, which lie on top of one another.
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ItemTree.h"
#include "MainView.h"

namespace {

QQuickItem* firstFlickable(QQuickItem* root)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    for (QQuickItem* item : items)
        if (inheritsClass(item->metaObject(), "QQuickFlickable"))
            return item;
    return nullptr;
}

}  // namespace

// The side-bar panels lie on top of one another: the wheel turned over the
// one shown, beyond its end or where it has nothing to scroll, leaves every
// other panel at its top.
TEST_F(MainView, OnlyTheShownTabTakesTheWheel)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("3"), QStringLiteral("--devel")});
    const char* names[] = {"dataPanel", "oscPanel", "spectrumPanel", "cursorPanel", "infoPanel", "settingsPanel"};
    std::map<std::string, QQuickItem*> panels;
    for (const char* name : names) {
        panels[name] = findNamedItem(window->contentItem(), name);
        ASSERT_TRUE(panels[name]) << name;
    }
    const auto atTop = [&](const char* shown) {
        std::vector<std::string> scrolled;
        for (const auto& [name, panel] : panels) {
            QQuickItem* flickable = firstFlickable(panel);
            if (name != shown && flickable &&
                flickable->property("contentY").toDouble() > flickable->property("originY").toDouble() + 0.5)
                scrolled.push_back(name + " at " + std::to_string(flickable->property("contentY").toDouble()));
        }
        return scrolled;
    };
    const auto resting = [&] {
        for (const auto& [name, panel] : panels) {
            QQuickItem* flickable = firstFlickable(panel);
            if (flickable && flickable->property("moving").toBool())
                return false;
        }
        return true;
    };
    for (int tab : {3, 1, 4}) {
        const char* shown = names[tab - 1];
        SCOPED_TRACE(shown);
        if (eval(main(), QStringLiteral("sidebar.tab_selected")).toInt() != tab)
            eval(main(), QStringLiteral("sidebar.tab_selected = %1; sidebar.tabClicked()").arg(tab));
        QQuickItem* panel = panels[shown];
        ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
        for (const auto& [name, other] : panels)
            if (QQuickItem* flickable = firstFlickable(other))
                flickable->setProperty("contentY", flickable->property("originY"));
        const QPointF middle = panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 2));
        // Far beyond the end of the longest panel, then back to its top; a
        // turn flicks, so every panel first comes to rest.
        for (int delta : {-120, 120}) {
            for (int i = 0; i < 60; ++i)
                wheelAt(window, middle, delta);
            ASSERT_TRUE(QTest::qWaitFor([&] { return resting(); }, kBound));
            EXPECT_EQ(atTop(shown), std::vector<std::string>());
        }
    }
}
