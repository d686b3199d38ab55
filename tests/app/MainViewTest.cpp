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
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

namespace {

// Evaluates a script in the main view's own context, where its ids are names.
QVariant evaluate(QQuickItem* root, const QString& script)
{
    QQmlExpression expression(qmlContext(root), root, script);
    const QVariant value = expression.evaluate();
    EXPECT_FALSE(expression.hasError()) << script.toStdString() << ": "
                                        << expression.error().toString().toStdString();
    return value;
}

// One wheel step at a point of the window, as a mouse wheel gives it.
void wheelAt(QQuickWindow* window, QPointF at, int delta)
{
    QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

}  // namespace

// Both plot views on a live detector: the wheel over the time strip sets the
// sweep size within its bounds, over the value strip the visible span, over
// the plot nothing; a drag pans; cursors read what the plot shows there.
TEST_F(MainView, PlotViewsZoomPanAndReadCursors)
{
    start();
    QQuickItem* root = main();
    auto eval = [&](const char* script) { return evaluate(root, QString::fromLatin1(script)); };
    QQuickItem* osc = qobject_cast<QQuickItem*>(byId("oscilloview"));
    QQuickItem* spectrum = qobject_cast<QQuickItem*>(byId("spectroview"));
    ASSERT_TRUE(osc && spectrum);
    auto title = [&](QQuickItem* view, const char* name) {
        return view->findChild<QObject*>(QString::fromLatin1(name))->property("text").toString();
    };

    // No detector, so no rate: the time axis is titled in plain seconds.
    EXPECT_EQ(title(osc, "xlabel"), QStringLiteral("Time (s)"));
    EXPECT_EQ(title(spectrum, "spectroxlabel"), QStringLiteral("Frequency (Hz)"));

    std::shared_ptr<ovusb::EmulatedDetector> detector;
    fromAnotherThread([&] { detector = backend->plug(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return eval("src.connected && src.rate > 0").toBool(); }, kBound));
    const double rate = eval("src.rate").toDouble();
    QMetaObject::invokeMethod(root, "play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return eval("src.running").toBool(); }, kBound));
    for (const char* name : {"xlabel", "ylabel"}) {
        const QString text = title(osc, name);
        EXPECT_FALSE(text.contains(QStringLiteral("NaN")) || text.contains(QStringLiteral("undefined")))
            << text.toStdString();
    }

    const QPointF origin = osc->mapToScene(QPointF(0, 0));
    const qreal w = osc->width();
    const qreal h = osc->height();
    const QPointF xStrip = origin + QPointF(w / 2, h - 30);
    const QPointF yStrip = origin + QPointF(30, h / 2);
    const QPointF body = origin + QPointF(w / 2, h / 2);
    auto sweep = [&] { return eval("oscilloshader.sweepsize").toLongLong(); };
    auto settled = [&](const char* span, double expected) {
        return QTest::qWaitFor(
            [&] {
                return std::abs(evaluate(root, QString::fromLatin1(span)).toDouble() - expected) <=
                       1e-9 * std::abs(expected);
            },
            kBound);
    };
    const double fullSpan = eval("buff.max - buff.min").toDouble();
    ASSERT_TRUE(settled("oscilloshader.dy", fullSpan));
    // The whole range fills the view, from its top.
    EXPECT_DOUBLE_EQ(eval("oscilloview.flicker.contentY").toDouble(), 0.0);

    // The time strip: one step out is 1.2 times the sweep, whole samples;
    // time zero keeps its pixel, and the pretrigger follows the left edge.
    eval("oscilloview.xaxis.d0 = -0.001");
    EXPECT_EQ(eval("triggerer.pretrig").toLongLong(), std::llround(0.001 * rate));
    const qlonglong before = sweep();
    const double zeroPixel = eval("oscilloview.xaxis.data2px(0)").toDouble();
    wheelAt(window, xStrip, -120);
    EXPECT_EQ(sweep(), std::llround(before * 1.2));
    EXPECT_NEAR(eval("oscilloview.xaxis.data2px(0)").toDouble(), zeroPixel, 1.0);
    EXPECT_NEAR(eval("triggerer.pretrig").toDouble(), 0.001 * rate * sweep() / before, 1.0);
    // Many steps either way end at the bounds and stay there.
    for (int i = 0; i < 80; ++i)
        wheelAt(window, xStrip, -120);
    const qlonglong largest = std::min<qlonglong>(400000, eval("buff.size").toLongLong());
    EXPECT_EQ(sweep(), largest);
    for (int i = 0; i < 120; ++i)
        wheelAt(window, xStrip, 120);
    EXPECT_EQ(sweep(), 10);
    eval("oscilloshader.sweepsize = 20000; oscilloview.xaxis.d0 = -0.002");
    EXPECT_TRUE(title(osc, "xlabel").startsWith(QStringLiteral("Time (ms)"))) << title(osc, "xlabel").toStdString();

    // The plot body: nothing changes.
    wheelAt(window, body, 120);
    EXPECT_EQ(sweep(), 20000);
    EXPECT_DOUBLE_EQ(eval("oscilloshader.dy").toDouble(), fullSpan);

    // The value strip: five steps in about the centre.
    for (int i = 0; i < 5; ++i)
        wheelAt(window, yStrip, 120);
    ASSERT_TRUE(settled("oscilloshader.dy", fullSpan / std::pow(1.2, 5)));
    EXPECT_EQ(sweep(), 20000);
    EXPECT_NEAR(eval("oscilloshader.y0 + oscilloshader.dy / 2").toDouble(),
                eval("(buff.max + buff.min) / 2").toDouble(), 1e-6 * fullSpan);

    // A drag upwards pans to lower values; the centre is recorded at the end.
    const double y0 = eval("oscilloshader.y0").toDouble();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, body.toPoint());
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(window, (body + QPointF(0, -12 * i)).toPoint(), 16);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, (body + QPointF(0, -120)).toPoint(), 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !eval("oscilloview.flicker.moving").toBool(); }, kBound));
    EXPECT_LT(eval("oscilloshader.y0").toDouble(), y0);
    EXPECT_NEAR(eval("oscilloview.flicker.yposition_in_flicker").toDouble(),
                eval("(oscilloview.flicker.contentY + oscilloview.flicker.height / 2) / "
                     "oscilloview.flicker.contentHeight")
                    .toDouble(),
                1e-9);

    // A cursor reads the time and value the plot draws under its lines.
    eval("oscilloview.cursor1.visible = true");
    EXPECT_NEAR(eval("oscilloview.cursor1.x_value").toDouble(), -0.002 + 0.5 * 20000 / rate, 1e-9);
    eval("oscilloview.cursor1.y_pixel = oscilloview.flicker.contentY + oscilloview.flicker.height / 4");
    EXPECT_NEAR(eval("oscilloview.cursor1.y_value").toDouble(),
                eval("oscilloshader.y0 + 0.75 * oscilloshader.dy").toDouble(), 1e-9 * fullSpan);
    eval("oscilloview.cursor1.x_pixel = oscilloview.xaxis.data2px(0.004)");
    EXPECT_NEAR(eval("oscilloview.cursor1.x_value").toDouble(), 0.004, 1e-12);

    // Reset: the whole range again, from the top.
    eval("oscilloview.resetZoom()");
    ASSERT_TRUE(settled("oscilloshader.dy", fullSpan));
    EXPECT_DOUBLE_EQ(eval("oscilloview.flicker.contentY").toDouble(), 0.0);

    // The spectrum: the frequency strip zooms about the centre, the power
    // strip in decades up to 20.
    const QPointF sOrigin = spectrum->mapToScene(QPointF(0, 0));
    wheelAt(window, sOrigin + QPointF(spectrum->width() / 2, spectrum->height() - 30), 120);
    ASSERT_TRUE(settled("spectroshader.dx", 1 / 1.2));
    EXPECT_NEAR(eval("spectroshader.x0 + spectroshader.dx / 2").toDouble(), 0.5, 1e-9);
    wheelAt(window, sOrigin + QPointF(30, spectrum->height() / 2), -120);
    EXPECT_DOUBLE_EQ(eval("spectroshader.dy").toDouble(), 20.0);
    eval("spectroview.cursor2.visible = true");
    EXPECT_NEAR(eval("spectroview.cursor2.x_value").toDouble(), rate / 4, rate * 1e-9);

    const QImage shot = window->grabWindow();
    EXPECT_FALSE(shot.isNull());
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/plot-views.png"));
}
