// The warnings bar's dialogs and the program's messages, in every language
// the user switches to: their buttons stand whole at the right of the
// dialog, as they do in the language the program started in; in the small
// window of a small screen, a long label wraps and no button leaves its
// dialog.
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PnpWindow.h"
#include "TextGeometry.h"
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

// The window of a 1024 x 768 screen, 614 x 460: the dialog two thirds of
// it wide. The French "Effacer l'avertissement de perte de données" alone
// is wider than the room beside "OK".
TEST_F(WarningsDialogs, NoButtonLeavesItsDialogInTheSmallWindowInAnyLanguage)
{
    backend->plug();
    start();
    const QSize size = PnpWindow::initialGeometry(QSize(1024, 768)).size();
    window->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main()->width() == size.width(); }, kBound));
    const char* const dialogs[] = {"warningsBar.datalossDialog", "warningsBar.usb2Dialog",
                                   "warningsBar.tessivaneDialog", "warningsBar.firmwareDialog", "messageDialog"};
    for (const char* language : {"en", "de", "es", "fr", "nl", "sv", "ja", "ko", "zh-CN"}) {
        translator->setLanguage(QString::fromLatin1(language));
        for (const char* name : dialogs) {
            SCOPED_TRACE(std::string(language) + ", " + name);
            QObject* dialog = eval(main(), QString::fromLatin1(name)).value<QObject*>();
            ASSERT_TRUE(dialog);
            QMetaObject::invokeMethod(dialog, "open");
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, kBound));
            window->grabWindow();
            QQuickItem* frame = dialog->property("background").value<QQuickItem*>();
            QQuickItem* box = dialog->property("footer").value<QQuickItem*>();
            ASSERT_TRUE(frame && box);
            const QRectF inside = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
            QQmlListReference buttons(box, "contentChildren");
            int shown = 0;
            for (int i = 0; i < buttons.count(); ++i) {
                QQuickItem* button = qobject_cast<QQuickItem*>(buttons.at(i));
                if (!button || !button->isVisible())
                    continue;
                ++shown;
                const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                const std::string text = button->property("text").toString().toStdString();
                EXPECT_GE(at.left(), inside.left() - 0.5) << text << " starts " << inside.left() - at.left()
                                                          << " px left of the dialog's edge";
                EXPECT_LE(at.right(), inside.right() + 0.5) << text << " ends past the dialog's edge";
                EXPECT_GE(at.width(), button->implicitWidth() - 0.5) << text << " is drawn narrower than it needs";
            }
            EXPECT_GE(shown, 1);
            // Each label whole within its button, wrapped between words.
            EXPECT_EQ(cutTexts(box), std::vector<std::string>());
            QMetaObject::invokeMethod(dialog, "close");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, kBound));
        }
        if (std::string(language) == "fr") {
            QObject* dialog = eval(main(), QStringLiteral("warningsBar.datalossDialog")).value<QObject*>();
            QMetaObject::invokeMethod(dialog, "open");
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, kBound));
            window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/dataloss-dialog-fr-614x460.png"));
            QMetaObject::invokeMethod(dialog, "close");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, kBound));
        }
    }
    translator->setLanguage(QStringLiteral("en"));
}
