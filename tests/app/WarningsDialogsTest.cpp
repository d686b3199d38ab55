// The warnings bar's dialogs and the program's messages, in every language
// the user switches to: their buttons stand whole at the right of the
// dialog, as they do in the language the program started in.
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UserRig.h"

namespace {

using WarningsDialogs = UserRig;

// How far the right edge of the last button shown lies left of the room the
// button box gives its buttons, and the buttons drawn narrower than their
// text needs.
struct Buttons {
    double gap = -1;
    int cut = 0;
};

Buttons buttonsOf(QObject* dialog)
{
    Buttons b;
    QQuickItem* box = dialog->property("footer").value<QQuickItem*>();
    if (!box)
        return b;
    const double room = box->mapToScene(QPointF(box->width() - box->property("rightPadding").toDouble(), 0)).x();
    QQmlListReference buttons(box, "contentChildren");
    double right = -1e9;
    for (int i = 0; i < buttons.count(); ++i) {
        QQuickItem* button = qobject_cast<QQuickItem*>(buttons.at(i));
        if (!button || !button->isVisible())
            continue;
        right = std::max(right, button->mapToScene(QPointF(button->width(), 0)).x());
        b.cut += button->width() < button->implicitWidth() - 0.5 ? 1 : 0;
    }
    b.gap = room - right;
    return b;
}

}  // namespace

TEST_F(WarningsDialogs, ButtonsStandWholeAtTheRightInEveryLanguage)
{
    backend->plug();
    start();
    const char* const dialogs[] = {"warningsBar.datalossDialog", "messageDialog"};
    for (const char* language : {"en", "de", "zh-CN", "ja", "en"}) {
        translator->setLanguage(QString::fromLatin1(language));
        for (const char* name : dialogs) {
            SCOPED_TRACE(std::string(language) + ", " + name);
            QObject* dialog = eval(main(), QString::fromLatin1(name)).value<QObject*>();
            ASSERT_TRUE(dialog);
            QMetaObject::invokeMethod(dialog, "open");
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, kBound));
            window->grabWindow();
            const Buttons b = buttonsOf(dialog);
            EXPECT_NEAR(b.gap, 0, 1);
            EXPECT_EQ(b.cut, 0);
            QMetaObject::invokeMethod(dialog, "close");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, kBound));
        }
    }
}
