// The whole program in this process, on emulated detectors: the splash loads
// the main view, which connects by itself to a single detector, plays on
// Space, follows plug events and ends its threads when the window closes.
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include "MainView.h"

// Each test sets up the emulated backend, calls start(), and then reads the state of the QML
// objects by property name. Detectors plugged before start() are there when the program looks for
// the first time; those plugged afterwards arrive as events, from another thread. Changes that
// depend on a thread or an event are polled for up to kBound, while what must be done by the time
// a call returns is checked directly. Where a test needs the main view's own ids or functions, it
// evaluates a script in that view's context.
TEST_F(MainView, ConnectsByItselfToASingleDetectorAndPlaysOnSpace)
{
    backend->plug(playedDetector());
    start();
    QObject* source = src();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->property("connected").toBool());
    EXPECT_FALSE(source->property("running").toBool());
    EXPECT_EQ(tabOpened(), -1) << "no tab opens on USB 3";

    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());

    // The same key now stops what it started; the source's thread needs time to end, hence the
    // wait.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !source->property("running").toBool(); }, kBound));
}

// Without a detector there is nothing to connect to, so the side bar opens on tab 1, where a
// source is chosen.
TEST_F(MainView, WithNoDetectorTheDataTabOpens)
{
    start();
    EXPECT_FALSE(src()->property("connected").toBool());
    EXPECT_EQ(src()->property("numDevices").toInt(), 0);
    EXPECT_EQ(tabOpened(), 1);
    EXPECT_EQ(byId("sidebar")->property("state").toString(), QStringLiteral("Opened"));

    // Cursor math runs on the main view's own evaluators, with or without a
    // detector: every row starts at the first entry, whose cursors are equal.
    QObject* cursorTab = byId("sidebar")->property("cursorTab").value<QObject*>();
    ASSERT_TRUE(cursorTab);
    QObject* math = cursorTab->property("math1").value<QObject*>();
    ASSERT_TRUE(math);
    EXPECT_EQ(cursorTab->property("equationString1").toString(), QStringLiteral("osc1x - osc2x"));
    EXPECT_EQ(math->property("resultText").toString(), QStringLiteral(" = 0"));
    // Evaluated in the main view's context, where sidebar is a known id; setting editText stands
    // in for typing into the row.
    QQmlExpression edit(qmlContext(main()), main(),
                        QStringLiteral("sidebar.cursorTab.math1.equation.editText = \"1/2u\""));
    edit.evaluate();
    EXPECT_FALSE(edit.hasError()) << edit.error().toString().toStdString();
    // The suffix binds to its number before the division: 1 / (2e-6) = 5e5, shown as 500 k.
    // Dividing first would give 5e-7.
    EXPECT_EQ(byId("equationParser1")->property("value").toDouble(), 5e5);
    EXPECT_EQ(math->property("resultText").toString(), QStringLiteral(" = 500 k"));
}

// Connecting by itself needs exactly one candidate; with two, the program leaves the choice to the
// user and opens the Data tab.
TEST_F(MainView, WithTwoDetectorsNoneIsChosen)
{
    backend->plug();
    ovusb::EmulatedDeviceSpec other;
    other.serial = "QRD80-D2399-IC7";
    backend->plug(other);
    start();
    EXPECT_FALSE(src()->property("connected").toBool());
    EXPECT_EQ(src()->property("numDevices").toInt(), 2);
    EXPECT_EQ(tabOpened(), 1);
}

// Unlike two detectors, a single slow one is still connected; only the tab differs from the USB 3
// case, which opens none.
TEST_F(MainView, ADetectorOnUsb2OpensTheDataTab)
{
    ovusb::EmulatedDeviceSpec slow;
    slow.speed = ovusb::Speed::High;
    backend->plug(slow);
    start();
    EXPECT_TRUE(src()->property("connected").toBool());
    EXPECT_EQ(tabOpened(), 1);
}

namespace {

// A value given to --tab, the number of detectors plugged before the start, and the tab expected
// open, where -1 means none.
struct TabCase {
    const char* value;
    int detectors;
    int tab;
};

}  // namespace

TEST_F(MainView, TheTabOptionOpensThatTab)
{
    // With one detector no tab opens by itself, so -1 shows that a value was ignored. The row with
    // no detector expects 3, not 1: the option wins over the Data tab's opening by default.
    const TabCase cases[] = {
        {"3", 1, 3}, {"3", 0, 3}, {"5", 1, 5}, {"0", 1, -1}, {"-2", 1, -1}, {"abc", 1, -1},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.value);
        // A fresh backend for each row, or detectors of earlier rows would still be plugged and
        // the count would be wrong.
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
        for (int n = 0; n < c.detectors; ++n)
            backend->plug();
        start({QStringLiteral("--tab"), QString::fromLatin1(c.value)});
        EXPECT_EQ(tabOpened(), c.tab);
        // The program of this row is torn down before the next row replaces the backend and starts
        // another.
        engine.reset();
        watch.reset();
    }
}

TEST_F(MainView, FollowsPlugAndUnplugWhileRunning)
{
    start();
    QObject* source = src();
    EXPECT_FALSE(source->property("connected").toBool());

    std::shared_ptr<ovusb::EmulatedDetector> detector;
    // Plugged from a thread other than the interface's, so the program has to carry the event
    // across before the property changes.
    fromAnotherThread([&] { detector = backend->plug(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->property("connected").toBool(); }, kBound));
    QMetaObject::invokeMethod(main(), "play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->property("running").toBool(); }, kBound));

    // A second detector while one is connected: only the list changes.
    ovusb::EmulatedDeviceSpec other;
    other.serial = "QRD80-D2399-IC7";
    std::shared_ptr<ovusb::EmulatedDetector> second;
    fromAnotherThread([&] { second = backend->plug(other); });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return source->property("numDevices").toInt() == 2; }, kBound));
    EXPECT_TRUE(source->property("connected").toBool());

    // The open one pulled out while it streams: the source lets it go.
    fromAnotherThread([&] { backend->unplug(detector); });
    // All three must hold in the same poll: the connection gone, the acquisition ended, and the
    // second detector still listed but not taken in its place.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !source->property("connected").toBool() &&
                   !source->property("running").toBool() &&
                   source->property("numDevices").toInt() == 1;
        },
        kBound));

    // The one left, plugged out and in again, is the only one: taken at once.
    fromAnotherThread([&] { backend->unplug(second); });
    // The list must be seen empty first, so that the next plug is an arrival with no detector
    // present.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return source->property("numDevices").toInt() == 0; }, kBound));
    fromAnotherThread([&] { second = backend->plug(other); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return source->property("connected").toBool(); }, kBound));
}

TEST_F(MainView, ClosingWhileRunningEndsEveryThreadFirst)
{
    backend->plug();
    start();
    // A QPointer becomes null when its object is destroyed, which lets the checks below tell a
    // finished thread from a deleted one.
    QPointer<QThread> source = qobject_cast<QThread*>(src());
    QPointer<QThread> fft = qobject_cast<QThread*>(byId("rffter"));
    ASSERT_TRUE(source && fft);
    QMetaObject::invokeMethod(main(), "play");
    // Both threads must really be running, or closing the window would have nothing to end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->isRunning() && fft->isRunning(); }, kBound));

    // The close is handled at once: by then both threads have ended, while
    // the buffers they write are all still there.
    window->close();
    // No wait here: the thread must be finished, and its object still alive, when close() returns.
    EXPECT_TRUE(source && source->isFinished());
    EXPECT_TRUE(fft && fft->isFinished());
    // Destroying the engine deletes the QML objects, so both pointers must then be null.
    engine.reset();
    EXPECT_TRUE(source.isNull());
    EXPECT_TRUE(fft.isNull());
}

// The normal path of runSafe; the next test covers the case where the threads do not end.
TEST_F(MainView, RunSafeRestartsWithTheChangeMade)
{
    backend->plug();
    start();
    QObject* source = src();
    QObject* buff = byId("buff");
    QMetaObject::invokeMethod(main(), "play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->property("running").toBool(); }, kBound));
    const qlonglong before = buff->property("size").toLongLong();

    // Resizing through runSafe: the threads end, the change is made, it plays again.
    QQmlContext* context = qmlContext(main());
    QQmlExpression resize(context, main(),
                          QStringLiteral("runSafe(function() { datam.requestBuffSize(buff.size / 2) })"));
    resize.evaluate();
    EXPECT_FALSE(resize.hasError()) << resize.error().toString().toStdString();
    // The size is compared as soon as the script returns, so the change must be made inside
    // runSafe; only the restart is waited for.
    EXPECT_LT(buff->property("size").toLongLong(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return source->property("running").toBool(); }, kBound));
}

TEST_F(MainView, RunSafeMakesNoChangeWhileAThreadStillRuns)
{
    start();
    QObject* buff = byId("buff");
    const qlonglong before = buff->property("size").toLongLong();
    // A source whose thread never ends when asked.
    QQmlExpression stuck(qmlContext(main()), main(),
                         QStringLiteral("src = Qt.createQmlObject('import QtQuick 2.12; QtObject { "
                                        "property bool running: true; property int framesize: 10240; "
                                        "property real rate: 0; function stop() {} "
                                        "function join(ms) { return false } "
                                        "function startSource() {} }', window)"));
    stuck.evaluate();
    ASSERT_FALSE(stuck.hasError()) << stuck.error().toString().toStdString();

    // The wrapper returns whether the callback was entered, so a skipped change is told apart from
    // a resize that was asked for but had no effect.
    QQmlExpression resize(qmlContext(main()), main(),
                          QStringLiteral("(function() { var ran = false; runSafe(function() { "
                                         "ran = true; datam.requestBuffSize(buff.size / 2) }); "
                                         "return ran })()"));
    const QVariant ran = resize.evaluate();
    EXPECT_FALSE(resize.hasError()) << resize.error().toString().toStdString();
    EXPECT_FALSE(ran.toBool());
    EXPECT_EQ(buff->property("size").toLongLong(), before);
    // The user is told that the change was not made, rather than left to notice it.
    EXPECT_TRUE(byId("messageDialog")->property("visible").toBool());
}
