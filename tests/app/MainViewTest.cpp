// The whole program in this process, on emulated detectors: the splash loads
// the main view, which connects by itself to a single detector, plays on
// Space, follows plug events and ends its threads when the window closes.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>

#include "ProgramRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

using MainView = ProgramRig;

}  // namespace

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

namespace {

const QStringList kNoUpdates = noUpdates();

QQuickItem* findItem(QQuickItem* root, const char* name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

void descendants(QQuickItem* root, std::vector<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        out.push_back(child);
        descendants(child, out);
    }
}

// The shown texts of a panel that do not show whole: elided, wider or higher
// than their own box, or reaching past the panel's sides.
std::vector<std::string> cutTexts(QQuickItem* panel, int* shown = nullptr)
{
    // Laid out as they will be drawn.
    panel->window()->grabWindow();
    std::vector<QQuickItem*> items;
    descendants(panel, items);
    std::vector<std::string> cut;
    for (QQuickItem* item : items) {
        const QMetaObject* meta = item->metaObject();
        if (!item->isVisible() || meta->indexOfProperty("truncated") < 0)
            continue;
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            continue;
        if (shown)
            ++*shown;
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        const QRectF box = item->mapRectToItem(panel, QRectF(0, 0, item->width(), item->height()));
        if (item->property("truncated").toBool() || contentWidth > item->width() + 1 ||
            contentHeight > item->height() + 1 || box.left() < -1 || box.right() > panel->width() + 1)
            cut.push_back(text.toStdString() + " (" + std::to_string(int(contentWidth)) + " in " +
                          std::to_string(int(item->width())) + " at " + std::to_string(int(box.left())) +
                          ")");
    }
    return cut;
}

// Chooses an entry of a choice box as a user's click does.
void choose(QObject* combo, int index)
{
    combo->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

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
    QQuickItem* count = findItem(qobject_cast<QQuickItem*>(bar), "datalossCount");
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

TEST_F(MainView, WithNoDetectorTheDataTabSaysSo)
{
    start(kNoUpdates);
    ASSERT_EQ(tabOpened(), 1);
    QQuickItem* panel = findItem(window->contentItem(), "dataPanel");
    QQuickItem* chooser = findItem(window->contentItem(), "srcChooserText");
    ASSERT_TRUE(panel && chooser);
    // Slid into view (the side bar animates open).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return panel->mapToScene(QPointF(0, 0)).x() >= 0 && chooser->isVisible(); }, kBound));
    EXPECT_TRUE(chooser->property("text").toString().contains(QStringLiteral("No devices found")));
    EXPECT_EQ(cutTexts(panel), std::vector<std::string>());
    QObject* connect = findItem(window->contentItem(), "connectButton");
    ASSERT_TRUE(connect);
    EXPECT_FALSE(connect->property("enabled").toBool());
}

// Every text of the Data tab shows whole in its 300-pixel panel, in every
// language, connected or not, whatever mode the port groups are in.
TEST_F(MainView, EveryTextOfTheDataTabShowsWhole)
{
    backend->plug();  // balanced, all rows shown
    ovusb::EmulatedDeviceSpec slow;
    slow.serial = "QRD80-S2346-VC7";
    slow.speed = ovusb::Speed::High;
    backend->plug(slow);
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("1")});
    QQuickItem* panel = findItem(window->contentItem(), "dataPanel");
    ASSERT_TRUE(panel);
    std::vector<QQuickItem*> items;
    descendants(panel, items);
    std::vector<QObject*> portGroups;
    for (QQuickItem* item : items)
        if (item->metaObject()->indexOfProperty("validModes") >= 0)
            portGroups.push_back(item);
    ASSERT_EQ(portGroups.size(), 4u);

    const char* languages[] = {"en", "de", "es", "fr", "nl", "sv", "ja", "ko", "zh-CN"};
    for (int detector : {-1, 0, 1}) {
        QMetaObject::invokeMethod(src(), "disconnect");
        if (detector >= 0) {
            bool connected = false;
            QMetaObject::invokeMethod(src(), "connect", Q_RETURN_ARG(bool, connected), Q_ARG(int, detector));
            ASSERT_TRUE(connected);
        }
        for (const char* language : languages) {
            translator->setLanguage(QString::fromLatin1(language));
            for (int mode = 0; mode < 4; ++mode) {
                for (QObject* group : portGroups)
                    group->property("portMode").value<QObject*>()->setProperty("currentIndex", mode);
                SCOPED_TRACE(std::string(language) + ", detector " + std::to_string(detector) +
                             ", port mode " + std::to_string(mode));
                int shown = 0;
                EXPECT_EQ(cutTexts(panel, &shown), std::vector<std::string>());
                EXPECT_GT(shown, 20);
            }
        }
    }
    translator->setLanguage(QStringLiteral("en"));
}

// Every text of the other tabs shows whole in its 300-pixel panel, in every
// language, with a detector connected.
class EveryTextShowsWhole : public MainView, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTextShowsWhole, InTheTab)
{
    const int tab = GetParam();
    const char* panels[] = {"oscPanel", "spectrumPanel", "cursorPanel", "infoPanel", "settingsPanel"};
    const char* panelName = panels[tab - 2];
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QString::number(tab), QStringLiteral("--devel")});
    QQuickItem* panel = findItem(window->contentItem(), panelName);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->mapToScene(QPointF(0, 0)).x() >= 0; }, kBound));
    for (const char* language : {"en", "de", "es", "fr", "nl", "sv", "ja", "ko", "zh-CN"}) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        int shown = 0;
        EXPECT_EQ(cutTexts(panel, &shown), std::vector<std::string>());
        EXPECT_GT(shown, 5);
    }
    translator->setLanguage(QStringLiteral("en"));
}

std::string tabName(const ::testing::TestParamInfo<int>& info)
{
    const char* names[] = {"Oscilloscope", "Spectrum", "Cursor", "Info", "Settings"};
    return names[info.param - 2];
}

INSTANTIATE_TEST_SUITE_P(MainView, EveryTextShowsWhole, ::testing::Values(2, 3, 4, 5, 6), tabName);

// The Data tab's save of the live buffers: NumPy reads the samples and, beside
// them, the sync and trigger inputs, tagged inside the file name even when a
// folder's name holds a dot.
TEST_F(MainView, TheDataTabsSaveIsReadByNumPy)
{
    ovusb::EmulatedDeviceSpec described;
    described.stream.signal.sync.period = 20000;
    described.stream.signal.sync.high = 10000;
    described.stream.signal.trigger.period = 30000;
    described.stream.signal.trigger.high = 5000;
    backend->plug(described);
    start(kNoUpdates);
    QObject* source = src();
    QObject* buff = byId("buff");
    QMetaObject::invokeMethod(main(), "play");
    const auto fill = [&] {
        int n = 0;
        QMetaObject::invokeMethod(buff, "fill", Q_RETURN_ARG(int, n));
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return fill() >= 200000; }, kBound));
    QMetaObject::invokeMethod(main(), "stop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->property("running").toBool(); }, kBound));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run.d")));
    QQuickItem* dataTab = findItem(window->contentItem(), "dataTab");
    ASSERT_TRUE(dataTab);
    const QString url = QUrl::fromLocalFile(dir.path() + QStringLiteral("/run.d/trace.npy")).toString();
    QMetaObject::invokeMethod(dataTab, "save", Q_ARG(QVariant, url));
    EXPECT_FALSE(byId("messageDialog")->property("visible").toBool());

    const char* check = R"(
import os, sys
import numpy as np
folder = sys.argv[1]
assert sorted(os.listdir(folder)) == ["run.d"], os.listdir(folder)
names = sorted(os.listdir(os.path.join(folder, "run.d")))
assert names == ["trace.npy", "trace_sync.npy", "trace_trig.npy"], names
samples, sync, trig = (np.load(os.path.join(folder, "run.d", n)).ravel() for n in names)
assert len(samples) >= 200000 and len(sync) == len(samples) == len(trig), (len(samples), len(sync), len(trig))
assert np.all(np.isfinite(samples)) and np.ptp(samples) > 0
for bits, share in ((sync, 0.5), (trig, 1 / 6)):
    assert set(np.unique(bits)) == {0, 1}, np.unique(bits)
    assert abs(bits.mean() - share) < 0.05, bits.mean()
print("ok")
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(check), dir.path()});
    ASSERT_TRUE(python.waitForFinished(kBound));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(), "ok");
}

// A change of language hands the Data tab's choice boxes new texts: each keeps
// showing what it showed, the filter and connector functions the detector's,
// the others the user's last choice.
TEST_F(MainView, ALanguageSwitchKeepsWhatTheDataTabsBoxesShow)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("1")});
    QObject* source = src();
    ASSERT_TRUE(source->property("connected").toBool());
    QQuickItem* dataTab = findItem(window->contentItem(), "dataTab");
    ASSERT_TRUE(dataTab);
    const auto box = [&](const char* name) { return dataTab->property(name).value<QObject*>(); };
    source->setProperty("filter", QStringLiteral("butterworth4"));
    source->setProperty("p1Select", true);
    source->setProperty("p2Select", false);
    choose(box("samplerateComboBox"), 1);
    choose(box("inputBufferCombobox"), 1);
    QObject* portA = dataTab->property("portControls").value<QVariantList>().value(0).value<QObject*>();
    ASSERT_TRUE(portA);
    QObject* portMode = portA->property("portMode").value<QObject*>();
    choose(portMode, 2);

    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(box("filterCombobox")->property("currentIndex").toInt(), 2);
        EXPECT_EQ(box("portSModeCombobox")->property("currentIndex").toInt(), 0);
        EXPECT_EQ(box("portTModeCombobox")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(box("samplerateComboBox")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(box("inputBufferCombobox")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(portMode->property("currentIndex").toInt(), 2);
    }
    source->setProperty("p1Select", false);
}

// The Spectrum tab's choice boxes take new models on a change of language:
// they still show the user's choice, and the plot keeps its mode.
TEST_F(MainView, ALanguageSwitchKeepsWhatTheSpectrumTabsBoxesShow)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("3")});
    QQuickItem* spectrumTab = findItem(window->contentItem(), "spectrumTab");
    ASSERT_TRUE(spectrumTab);
    const auto box = [&](const char* name) { return spectrumTab->property(name).value<QObject*>(); };
    choose(box("fftSizeComboBox"), 2);
    choose(box("paintMode"), 1);
    QObject* plot = main()->property("spectroshader").value<QObject*>();
    ASSERT_EQ(plot->property("paintMode").toInt(), 0);

    for (const char* language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(box("fftSizeComboBox")->property("currentIndex").toInt(), 2);
        EXPECT_EQ(box("paintMode")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(plot->property("paintMode").toInt(), 0);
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
