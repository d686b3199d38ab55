// The warnings bar of the whole program: data lost by the detector, the
// update check against the connected detector's firmware, and its labels in
// every language.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemTree.h"
#include "MainView.h"
#include "PnpWindow.h"
#include "TextGeometry.h"

TEST_F(MainView, DataLossFromTheDetectorShowsTheWarningAndItsDialogClearsIt)
{
    std::shared_ptr<ovusb::EmulatedDetector> detector = backend->plug();
    // A packet the host never gets, early in every run: the detector marks the gap.
    detector->stream().markLoss(100, 5120, 4000);
    start(kNoUpdates);
    QObject* source = src();
    QObject* buff = byId("buff");
    QObject* bar = byId("warningsBar");
    ASSERT_TRUE(source->property("connected").toBool());
    EXPECT_FALSE(bar->property("visible").toBool());

    QMetaObject::invokeMethod(main(), "play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buff->property("datalossCount").toULongLong() > 0; }, kBound));
    QMetaObject::invokeMethod(main(), "stop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->property("running").toBool(); }, kBound));
    const qulonglong lost = buff->property("datalossCount").toULongLong();

    // The icon, with the count in its corner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("dataloss").toBool(); }, kBound));
    EXPECT_TRUE(bar->property("visible").toBool());
    QQuickItem* count = findNamedItem(qobject_cast<QQuickItem*>(bar), "datalossCount");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->property("text").toString(), QString::number(lost));

    // Its dialog tells the count, and its second button clears the warning.
    QObject* dialog = bar->property("datalossDialog").value<QObject*>();
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, kBound));
    EXPECT_TRUE(dialog->property("text").toString().contains(
        QStringLiteral("So far, %1 packets of 10,240 samples have been lost.").arg(lost)));
    QObject* clear = nullptr;
    for (QObject* button : dialog->property("footer").value<QObject*>()->findChildren<QObject*>())
        if (button->property("text").toString() == QLatin1String("Clear Dataloss Warning") &&
            button->metaObject()->indexOfSignal("clicked()") >= 0)
            clear = button;
    ASSERT_TRUE(clear);
    QMetaObject::invokeMethod(clear, "clicked");
    EXPECT_EQ(buff->property("datalossCount").toULongLong(), 0u);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !bar->property("dataloss").toBool() && !bar->property("visible").toBool(); }, kBound));
}

// Every label of the warnings bar fits its icon, in every language, with all
// four icons shown.
TEST_F(MainView, EveryTextOfTheWarningsBarShowsWhole)
{
    backend->plug();
    start(kNoUpdates);
    QQuickItem* bar = qobject_cast<QQuickItem*>(byId("warningsBar"));
    ASSERT_TRUE(bar);
    eval(main(), QStringLiteral("warningsBar.dataloss = true; warningsBar.usb2 = true; "
                                    "warningsBar.tessivaneDialog.version = [255, 0, 0]; "
                                    "warningsBar.firmwareDialog.version = [255, 0, 0]"));
    ASSERT_EQ(bar->property("nicons").toInt(), 4);
    const std::vector<QQuickItem*> icons = itemsWith(bar, "iconText");
    ASSERT_EQ(icons.size(), 4u);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        for (QQuickItem* icon : icons) {
            int shown = 0;
            EXPECT_EQ(cutTexts(icon, &shown), std::vector<std::string>());
            EXPECT_GE(shown, 2) << "the glyph and its label";
        }
        window->grabWindow().save(
            QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/texts-warnings-%1.png").arg(QLatin1String(language)));
    }
    translator->setLanguage(QStringLiteral("en"));
}

// With a side-bar panel open in the window a 1024x768 screen gives, the bar
// moves left of the side bar: its hide button stays seen and clickable, so
// the bar can still be slid off the plot's buttons it then covers.
TEST_F(MainView, TheWarningsBarStaysLeftOfTheSideBar)
{
    backend->plug();
    start(kNoUpdates);
    QQuickItem* bar = qobject_cast<QQuickItem*>(byId("warningsBar"));
    QQuickItem* sidebar = qobject_cast<QQuickItem*>(byId("sidebar"));
    ASSERT_TRUE(bar && sidebar);
    eval(main(), QStringLiteral("warningsBar.dataloss = true; warningsBar.usb2 = true; "
                                "warningsBar.tessivaneDialog.version = [255, 0, 0]; "
                                "warningsBar.firmwareDialog.version = [255, 0, 0]"));
    ASSERT_EQ(bar->property("nicons").toInt(), 4);
    // The 1920x1080 window has room for both; the smaller one keeps the panel opened in the larger.
    const struct {
        QSize screen;
        bool panel;
    } cases[] = {{{1920, 1080}, false}, {{1920, 1080}, true}, {{1024, 768}, true}};
    for (const auto& c : cases) {
        const QSize size = PnpWindow::initialGeometry(c.screen).size();
        SCOPED_TRACE(std::to_string(size.width()) + (c.panel ? ", panel open" : ""));
        window->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == size.width(); }, kBound));
        if (c.panel)
            openTab(1);
        const auto right = [&] { return bar->x() + bar->width(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return right() <= sidebar->x() + 0.5; }, kBound))
            << right() << " past the side bar at " << sidebar->x();
        EXPECT_GE(bar->x(), 0);
    }
}

// The update check of the whole program against a loopback server, with the
// firmware of the emulated detector connected: only the firmware is newer.
TEST_F(MainView, TheUpdateCheckComparesTheConnectedDetectorsFirmware)
{
    const QByteArray body = R"j({"latestFirmware": {"version": [1, 0, 3], "url": "https://example.com/f.img"},
        "latestTessivane": {"version": [1, 0, 0], "url": "https://example.com/t.exe"}})j";
    QTcpServer server;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                if (!socket->peek(65536).contains("\r\n\r\n"))
                    return;
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    std::shared_ptr<ovusb::EmulatedDetector> detector = backend->plug();  // firmware 1.0.2
    start({QStringLiteral("--updateurl"),
           QStringLiteral("http://127.0.0.1:%1/versions").arg(server.serverPort())});
    QObject* bar = byId("warningsBar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("updateCheckDone").toBool(); }, kBound));
    EXPECT_TRUE(bar->property("newFirmwareAvailable").toBool());
    EXPECT_FALSE(bar->property("newTessivaneAvailable").toBool());
    EXPECT_EQ(bar->property("nicons").toInt(), 1);
    EXPECT_TRUE(bar->property("visible").toBool());

    // Unplugged, there is no firmware to compare with.
    fromAnotherThread([&] { backend->unplug(detector); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->property("visible").toBool(); }, kBound));
    EXPECT_FALSE(bar->property("newFirmwareAvailable").toBool());
}
