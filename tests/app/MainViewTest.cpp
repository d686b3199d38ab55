// The whole program in this process, on emulated detectors: the splash loads
// the main view, which connects by itself to a single detector, plays on
// Space, follows plug events and ends its threads when the window closes.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "CommandLine.h"
#include "ContextProperties.h"
#include "EmulatorHotplug.h"
#include "QmlTypes.h"
#include "Translator.h"
#include "transport/EmulatedBackend.h"

namespace {

constexpr int kBound = 60000;  // ms: generous, for a loaded machine

class MainView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerQmlTypes(); }

    void SetUp() override
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
    }

    void TearDown() override
    {
        engine.reset();
        translator.reset();
        watch.reset();
        ovusb::setBackend(nullptr);
    }

    // Starts the program's documents as main() does, with these options.
    void start(const QStringList& arguments = {})
    {
        watch = std::make_unique<EmulatorHotplug>(backend);
        QCommandLineParser parser;
        CommandLine::addOptions(parser);
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("tessivane")} + arguments));
        engine = std::make_unique<QQmlApplicationEngine>();
        translator = std::make_unique<Translator>(engine.get());
        setContextProperties(engine->rootContext(), translator.get(), CommandLine::varargs(parser));
        engine->load(QUrl(QStringLiteral("qrc:/qml/Splash.qml")));
        ASSERT_EQ(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return main() != nullptr; }, kBound));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kBound));
    }

    QQuickItem* main() const
    {
        for (QQuickItem* child : window->contentItem()->childItems()) {
            QObject* item = child->property("item").value<QObject*>();
            if (item)
                return qobject_cast<QQuickItem*>(item);
        }
        return nullptr;
    }

    QObject* src() const { return main()->property("src").value<QObject*>(); }
    QObject* byId(const char* name) const
    {
        return qmlContext(main())->contextProperty(QString::fromLatin1(name)).value<QObject*>();
    }
    int tabOpened() const { return byId("sidebar")->property("tab_selected").toInt(); }

    template <typename F>
    void fromAnotherThread(F f)
    {
        std::thread worker(f);
        worker.join();
    }

    std::shared_ptr<ovusb::EmulatedBackend> backend;
    std::unique_ptr<EmulatorHotplug> watch;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Translator> translator;
    QQuickWindow* window = nullptr;
};

}  // namespace

TEST_F(MainView, ConnectsByItselfToASingleDetectorAndPlaysOnSpace)
{
    backend->plug();
    start();
    QObject* source = src();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->property("connected").toBool());
    EXPECT_FALSE(source->property("running").toBool());
    EXPECT_EQ(tabOpened(), -1) << "no tab opens on USB 3";

    // Space is a shortcut of the active window.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kBound));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->property("running").toBool(); }, kBound));
    // Live data reaches both plots.
    QObject* osc = main()->property("oscilloshader").value<QObject*>();
    QObject* spectrum = main()->property("spectroshader").value<QObject*>();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return osc->property("nfilled").toInt() > 0 && spectrum->property("nfilled").toInt() > 0; },
        kBound));

    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !source->property("running").toBool(); }, kBound));
}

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
    QQmlExpression edit(qmlContext(main()), main(),
                        QStringLiteral("sidebar.cursorTab.math1.equation.editText = \"1/2u\""));
    edit.evaluate();
    EXPECT_FALSE(edit.hasError()) << edit.error().toString().toStdString();
    EXPECT_EQ(byId("equationParser1")->property("value").toDouble(), 5e5);
    EXPECT_EQ(math->property("resultText").toString(), QStringLiteral(" = 500 k"));
}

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

struct TabCase {
    const char* value;
    int detectors;
    int tab;
};

}  // namespace

TEST_F(MainView, TheTabOptionOpensThatTab)
{
    const TabCase cases[] = {
        {"3", 1, 3}, {"3", 0, 3}, {"5", 1, 5}, {"0", 1, -1}, {"-2", 1, -1}, {"abc", 1, -1},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.value);
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
        for (int n = 0; n < c.detectors; ++n)
            backend->plug();
        start({QStringLiteral("--tab"), QString::fromLatin1(c.value)});
        EXPECT_EQ(tabOpened(), c.tab);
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
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !source->property("connected").toBool() &&
                   !source->property("running").toBool() &&
                   source->property("numDevices").toInt() == 1;
        },
        kBound));

    // The one left, plugged out and in again, is the only one: taken at once.
    fromAnotherThread([&] { backend->unplug(second); });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return source->property("numDevices").toInt() == 0; }, kBound));
    fromAnotherThread([&] { second = backend->plug(other); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return source->property("connected").toBool(); }, kBound));
}

TEST_F(MainView, ClosingWhileRunningEndsEveryThreadFirst)
{
    backend->plug();
    start();
    QPointer<QThread> source = qobject_cast<QThread*>(src());
    QPointer<QThread> fft = qobject_cast<QThread*>(byId("rffter"));
    ASSERT_TRUE(source && fft);
    QMetaObject::invokeMethod(main(), "play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->isRunning() && fft->isRunning(); }, kBound));

    // The close is handled at once: by then both threads have ended, while
    // the buffers they write are all still there.
    window->close();
    EXPECT_TRUE(source && source->isFinished());
    EXPECT_TRUE(fft && fft->isFinished());
    engine.reset();
    EXPECT_TRUE(source.isNull());
    EXPECT_TRUE(fft.isNull());
}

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

    QQmlExpression resize(qmlContext(main()), main(),
                          QStringLiteral("(function() { var ran = false; runSafe(function() { "
                                         "ran = true; datam.requestBuffSize(buff.size / 2) }); "
                                         "return ran })()"));
    const QVariant ran = resize.evaluate();
    EXPECT_FALSE(resize.hasError()) << resize.error().toString().toStdString();
    EXPECT_FALSE(ran.toBool());
    EXPECT_EQ(buff->property("size").toLongLong(), before);
    EXPECT_TRUE(byId("messageDialog")->property("visible").toBool());
}

TEST_F(MainView, AFailedSaveOfEitherPlotIsShown)
{
    start();
    QObject* dialog = byId("messageDialog");
    QObject* osc = main()->property("oscilloshader").value<QObject*>();
    QObject* spectrum = main()->property("spectroshader").value<QObject*>();

    // A successful spectrum save says nothing.
    QMetaObject::invokeMethod(spectrum, "spectrumsSaved", Q_ARG(QString, QStringLiteral("/tmp/ok.npy")),
                              Q_ARG(bool, true));
    EXPECT_FALSE(dialog->property("visible").toBool());

    QMetaObject::invokeMethod(osc, "saveFailed",
                              Q_ARG(QString, QStringLiteral("/nowhere/<sweep>.npy: no such folder")));
    EXPECT_TRUE(dialog->property("visible").toBool());
    // Shown as text, never as markup.
    EXPECT_TRUE(dialog->property("text").toString().contains(QStringLiteral("&lt;sweep&gt;")));
    QMetaObject::invokeMethod(dialog, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, kBound));

    QMetaObject::invokeMethod(spectrum, "spectrumsSaved",
                              Q_ARG(QString, QStringLiteral("/full/disk.npy")), Q_ARG(bool, false));
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_TRUE(dialog->property("text").toString().contains(QStringLiteral("/full/disk.npy")));
}
