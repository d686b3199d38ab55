#pragma once
// The whole program in the test's own process (ProgramRig), driven through
// its controls as a user drives it: clicks, typing, tabs.
#include <QQmlExpression>
#include <QQuickItem>
#include <QRectF>
#include <QTest>

#include <algorithm>

#include "ProgramRig.h"

class UserRig : public ProgramRig {
protected:
    // Evaluates a QML expression in the context of one of the program's documents.
    QVariant eval(QObject* scope, const QString& expression)
    {
        QQmlExpression e(qmlContext(scope), scope, expression);
        const QVariant v = e.evaluate();
        EXPECT_FALSE(e.hasError()) << expression.toStdString() << ": "
                                   << e.error().toString().toStdString();
        return v;
    }

    QQuickItem* item(QObject* scope, const QString& expression)
    {
        return qobject_cast<QQuickItem*>(eval(scope, expression).value<QObject*>());
    }

    // Scrolls the side-bar panel that holds the item until the item is in
    // view; gives that panel, or null for an item outside one.
    QQuickItem* bringIntoView(QQuickItem* it)
    {
        for (QQuickItem* p = it->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
            const qreal y = it->mapToItem(content, QPointF(0, 0)).y();
            const qreal view = p->height();
            const qreal maxY = std::max(0.0, p->property("contentHeight").toReal() - view);
            p->setProperty("contentY", std::clamp(y - view / 3, 0.0, maxY));
            return p;
        }
        return nullptr;
    }

    QPoint centreOf(QQuickItem* it) const
    {
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }

    // The part of the item that its panel shows, in the panel's own
    // coordinates; empty while none of it shows or the panel still moves.
    static QRectF shownPart(QQuickItem* it, QQuickItem* panel)
    {
        if (panel->property("moving").toBool())
            return QRectF();
        return it->mapRectToItem(panel, QRectF(0, 0, it->width(), it->height()))
            .intersected(QRectF(0, 0, panel->width(), panel->height()));
    }

    // Clicks the item where a user sees it: inside a side-bar panel, once
    // the panel shows it, at the middle of what it shows.
    void click(QQuickItem* it)
    {
        ASSERT_TRUE(it);
        QPoint at = centreOf(it);
        if (QQuickItem* panel = bringIntoView(it)) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shownPart(it, panel).isEmpty(); }, kBound));
            at = panel->mapToScene(shownPart(it, panel).center()).toPoint();
        }
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Types a value into a number field and confirms it with Return.
    void type(QQuickItem* field, const QString& text)
    {
        click(field);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, kBound));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
    }

    // A side-bar tab by its id, which lives in the side bar's own document.
    QObject* tab(const char* id)
    {
        QQuickItem* bar = qobject_cast<QQuickItem*>(byId("sidebar"));
        return eval(bar->childItems().first(), QString::fromLatin1(id)).value<QObject*>();
    }

    // Opens a side-bar tab by its button.
    void openTab(int number)
    {
        QObject* bar = byId("sidebar");
        if (bar->property("tab_selected").toInt() == number)
            return;
        QQuickItem* button =
            item(bar, QStringLiteral("children[%1].button").arg(number));
        click(button);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return bar->property("tab_selected").toInt() == number &&
                       qAbs(bar->property("x").toReal() - (window->width() - 350)) < 1;
            },
            kBound));
    }
};
