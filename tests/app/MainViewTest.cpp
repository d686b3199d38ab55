// The whole program in this process, on emulated detectors: the splash loads
// the main view, which connects by itself to a single detector, plays on
// Space, follows plug events and ends its threads when the window closes.
#include <QCommandLineParser>
#include <QColor>
#include <QFontMetrics>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <cmath>
#include <memory>
#include <thread>

#include "ItemTree.h"
#include "ProgramRig.h"
#include "TextInk.h"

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

    QMetaObject::invokeMethod(spectrum, "saveFailed",
                              Q_ARG(QString, QStringLiteral("cannot write /full/disk.npy: No space left on device")));
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_TRUE(dialog->property("text").toString().contains(QStringLiteral("/full/disk.npy")));
    EXPECT_TRUE(dialog->property("text").toString().contains(QStringLiteral("No space left on device")));
}

/* Every way a plot's save can come to nothing is told, with the file; a
 * message that comes while another is shown goes below it. */
TEST_F(MainView, EveryUnsavedPlotSaveIsToldWithoutHidingAnother)
{
    start();
    QObject* dialog = byId("messageDialog");
    QObject* osc = main()->property("oscilloshader").value<QObject*>();
    QObject* spectrum = main()->property("spectroshader").value<QObject*>();
    const struct {
        QObject* plot;
        const char* signal;
        const char* argument;
        const char* shown;
    } rows[] = {
        {osc, "nothingToSave", "/data/a.npy", "no sweep is complete"},
        {spectrum, "nothingToSave", "/data/b.npy", "no spectrum is complete"},
        {osc, "saveDropped", "/data/c.npy", "earlier save"},
        {spectrum, "saveDropped", "/data/d.npy", "earlier save"},
        {osc, "autoSaveStopped", "/data/e.npy: No space left on device", "switched off"},
    };
    for (const auto& row : rows) {
        QMetaObject::invokeMethod(row.plot, row.signal, Q_ARG(QString, QString::fromLatin1(row.argument)));
        EXPECT_TRUE(dialog->property("visible").toBool()) << row.signal;
    }
    const QString text = dialog->property("text").toString();
    for (const auto& row : rows) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.argument))) << row.argument << " in " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.shown))) << row.shown << " in " << text.toStdString();
    }
}

namespace {

const QStringList kNoUpdates = noUpdates();

const char* const kLanguages[] = {"en", "de", "es", "fr", "nl", "sv", "ja", "ko", "zh-CN"};

void descendants(QQuickItem* root, std::vector<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        out.push_back(child);
        descendants(child, out);
    }
}

// The items under a root that have a property of that name.
std::vector<QQuickItem*> itemsWith(QQuickItem* root, const char* property)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    std::vector<QQuickItem*> found;
    for (QQuickItem* item : items)
        if (item->metaObject()->indexOfProperty(property) >= 0)
            found.push_back(item);
    return found;
}

bool inheritsClass(const QMetaObject* meta, const char* name)
{
    for (; meta; meta = meta->superClass())
        if (qstrcmp(meta->className(), name) == 0)
            return true;
    return false;
}

// The smallest text the interface draws, in pixels at scale 1.
constexpr double kLegiblePixels = 9;

// A font's size in pixels, also for one given in points.
double pixelsOf(const QFont& font, const QQuickItem* item)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * item->window()->screen()->logicalDotsPerInchY() / 72;
}

// The size a text may shrink to where it fits its box by a smaller font.
double smallestPixelsOf(const QQuickItem* item)
{
    const QFont font = item->property("font").value<QFont>();
    double pixels = pixelsOf(font, item);
    const QVariant mode = item->property("fontSizeMode");
    if (mode.isValid() && mode.toInt() != 0) {
        if (font.pixelSize() > 0)
            pixels = std::min(pixels, item->property("minimumPixelSize").toDouble());
        else
            pixels = std::min(pixels, item->property("minimumPointSize").toDouble() *
                                          item->window()->screen()->logicalDotsPerInchY() / 72);
    }
    return pixels;
}

bool isShownText(const QQuickItem* item)
{
    const QMetaObject* meta = item->metaObject();
    return item->isVisible() && item->opacity() > 0 &&
           (inheritsClass(meta, "QQuickText") || inheritsClass(meta, "QQuickTextInput") ||
            inheritsClass(meta, "QQuickTextEdit")) &&
           !item->property("text").toString().isEmpty();
}

// The shown texts under an item (text fields too) drawn or allowed to shrink
// below the legible size.
std::vector<std::string> tinyTexts(QQuickItem* root)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    std::vector<std::string> tiny;
    for (QQuickItem* item : items) {
        if (!isShownText(item))
            continue;
        const double pixels = smallestPixelsOf(item);
        if (pixels < kLegiblePixels)
            tiny.push_back(item->property("text").toString().toStdString() + " (" +
                           QString::number(pixels, 'f', 1).toStdString() + " px)");
    }
    return tiny;
}

// Where a text's glyphs are drawn, in its own coordinates.
QRectF drawnRect(const QQuickItem* item)
{
    const double contentWidth = item->property("contentWidth").toDouble();
    const double contentHeight = item->property("contentHeight").toDouble();
    const double left = item->property("leftPadding").toDouble();
    const double top = item->property("topPadding").toDouble();
    const double width = item->width() - left - item->property("rightPadding").toDouble();
    const double height = item->height() - top - item->property("bottomPadding").toDouble();
    const int h = item->property("horizontalAlignment").toInt();
    const int v = item->property("verticalAlignment").toInt();
    const double x = (h & Qt::AlignRight) ? width - contentWidth : (h & Qt::AlignHCenter) ? (width - contentWidth) / 2 : 0;
    const double y = (v & Qt::AlignBottom) ? height - contentHeight : (v & Qt::AlignVCenter) ? (height - contentHeight) / 2 : 0;
    return QRectF(left + x, top + y, contentWidth, contentHeight);
}

// The shown texts of a panel that do not show whole: elided, wider or higher
// than their own box, reaching past their parent or the panel's sides, drawn
// over another text, free to break a word anywhere, or drawn too small to
// read.
std::vector<std::string> cutTexts(QQuickItem* panel, int* shown = nullptr)
{
    // Laid out as they will be drawn.
    panel->window()->grabWindow();
    std::vector<QQuickItem*> items;
    descendants(panel, items);
    std::vector<std::string> cut;
    std::vector<QRectF> drawnTexts;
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
        // Text.WrapAnywhere and Text.Wrap break a word too long for the line
        // where it reaches the edge, without a hyphen.
        const int wrap = item->property("wrapMode").toInt();
        const bool midWord = wrap == 3 || wrap == 4;
        const double pixels = smallestPixelsOf(item);
        const QRectF drawn = drawnRect(item);
        const QRectF inParent = item->mapRectToItem(item->parentItem(), drawn);
        const QRectF parentBox(0, 0, item->parentItem()->width(), item->parentItem()->height());
        const bool outside = !parentBox.adjusted(-1, -1, 1, 1).contains(inParent);
        const QRectF inPanel = item->mapRectToItem(panel, drawn);
        bool overlapped = false;
        // An icon-font glyph is drawn well inside its line: the text under it
        // may share that line's empty room.
        if (item->property("font").value<QFont>().family() != QLatin1String("FontAwesome")) {
            for (const QRectF& other : drawnTexts) {
                const QRectF common = other.intersected(inPanel);
                overlapped = overlapped || (common.width() > 1 && common.height() > 1);
            }
            drawnTexts.push_back(inPanel);
        }
        if (item->property("truncated").toBool() || contentWidth > item->width() + 1 ||
            contentHeight > item->height() + 1 || box.left() < -1 || box.right() > panel->width() + 1 ||
            midWord || pixels < kLegiblePixels || outside || overlapped)
            cut.push_back(text.toStdString() + " (" + std::to_string(int(contentWidth)) + "x" +
                          std::to_string(int(contentHeight)) + " in " + std::to_string(int(item->width())) +
                          "x" + std::to_string(int(item->height())) + " at " + std::to_string(int(box.left())) +
                          (midWord ? ", may break mid-word" : "") +
                          (outside ? ", outside its parent " + std::to_string(int(inParent.left())) + "," +
                                         std::to_string(int(inParent.top())) + " " +
                                         std::to_string(int(inParent.right())) + "," +
                                         std::to_string(int(inParent.bottom())) + " in " +
                                         std::to_string(int(parentBox.width())) + "x" +
                                         std::to_string(int(parentBox.height()))
                                   : "") +
                          (overlapped ? ", over another text" : "") + ", " +
                          QString::number(pixels, 'f', 1).toStdString() + " px)");
    }
    return cut;
}

// Whether a side-bar panel has slid whole into the window.
bool slidIntoView(QQuickItem* panel)
{
    const QRectF box = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    return box.left() >= 0 && box.right() <= panel->window()->width() + 0.5;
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

TEST_F(MainView, WithNoDetectorTheDataTabSaysSo)
{
    start(kNoUpdates);
    ASSERT_EQ(tabOpened(), 1);
    QQuickItem* panel = findNamedItem(window->contentItem(), "dataPanel");
    QQuickItem* chooser = findNamedItem(window->contentItem(), "srcChooserText");
    ASSERT_TRUE(panel && chooser);
    // Slid into view (the side bar animates open).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return slidIntoView(panel) && chooser->isVisible(); }, kBound));
    EXPECT_TRUE(chooser->property("text").toString().contains(QStringLiteral("No devices found")));
    EXPECT_EQ(cutTexts(panel), std::vector<std::string>());
    QObject* connect = findNamedItem(window->contentItem(), "connectButton");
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
    QQuickItem* panel = findNamedItem(window->contentItem(), "dataPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
    const std::vector<QQuickItem*> portGroups = itemsWith(panel, "validModes");
    ASSERT_EQ(portGroups.size(), 4u);

    for (int detector : {-1, 0, 1}) {
        QMetaObject::invokeMethod(src(), "disconnect");
        if (detector >= 0) {
            bool connected = false;
            QMetaObject::invokeMethod(src(), "connect", Q_RETURN_ARG(bool, connected), Q_ARG(int, detector));
            ASSERT_TRUE(connected);
        }
        for (const char* language : kLanguages) {
            translator->setLanguage(QString::fromLatin1(language));
            for (int mode = 0; mode < 4; ++mode) {
                for (QQuickItem* group : portGroups)
                    group->property("portMode").value<QObject*>()->setProperty("currentIndex", mode);
                SCOPED_TRACE(std::string(language) + ", detector " + std::to_string(detector) +
                             ", port mode " + std::to_string(mode));
                int shown = 0;
                EXPECT_EQ(cutTexts(panel, &shown), std::vector<std::string>());
                EXPECT_GT(shown, 20);
                if (detector == 0 && mode == 0)
                    window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/texts-dataPanel-%1.png")
                                                  .arg(QLatin1String(language)));
            }
        }
    }
    translator->setLanguage(QStringLiteral("en"));
}

namespace {

double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}


// The texts drawn straight on a switched-on cursor row's fill that read
// poorly on it (contrast below 4.5 : 1).
std::vector<std::string> faintRowTexts(QQuickItem* row)
{
    std::vector<std::string> faint;
    const QColor fill = row->property("color").value<QColor>();
    for (QQuickItem* item : row->childItems()) {
        // Fields and buttons draw their own background.
        if (!isShownText(item) || item->metaObject()->indexOfProperty("background") >= 0)
            continue;
        const double ratio = contrast(item->property("color").value<QColor>(), fill);
        if (ratio < 4.5)
            faint.push_back(item->property("text").toString().toStdString() + " on " +
                            fill.name().toStdString() + " (" + QString::number(ratio, 'f', 1).toStdString() +
                            ")");
    }
    return faint;
}

}  // namespace

// Every text of the other tabs shows whole in its 300-pixel panel, in every
// language, with a detector connected, never below the legible size; the
// cursor rows switched on, their texts readable on their fills; an empty
// cursor-math row with its placeholder. A screenshot of each language is
// kept beside the test.
class EveryTextShowsWhole : public MainView, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTextShowsWhole, InTheTab)
{
    const int tab = GetParam();
    const char* panels[] = {"oscPanel", "spectrumPanel", "cursorPanel", "infoPanel", "settingsPanel"};
    const char* panelName = panels[tab - 2];
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QString::number(tab), QStringLiteral("--devel")});
    QQuickItem* panel = findNamedItem(window->contentItem(), panelName);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
    // The cursor rows: those with a cursor colour.
    const std::vector<QQuickItem*> rows = itemsWith(panel, "cursor_color");
    for (QQuickItem* row : rows)
        row->setProperty("cursor_visible", true);
    if (tab == 4) {
        EXPECT_EQ(rows.size(), 6u);
        evaluate(main(), QStringLiteral("sidebar.cursorTab.math3.equation.editText = \"\""));
    }
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        int shown = 0;
        EXPECT_EQ(cutTexts(panel, &shown), std::vector<std::string>());
        EXPECT_GT(shown, 5);
        EXPECT_EQ(tinyTexts(window->contentItem()), std::vector<std::string>());
        for (QQuickItem* row : rows)
            EXPECT_EQ(faintRowTexts(row), std::vector<std::string>());
        window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/texts-%1-%2.png")
                                      .arg(QLatin1String(panelName), QLatin1String(language)));
    }
    translator->setLanguage(QStringLiteral("en"));
}

std::string tabName(const ::testing::TestParamInfo<int>& info)
{
    const char* names[] = {"Oscilloscope", "Spectrum", "Cursor", "Info", "Settings"};
    return names[info.param - 2];
}

INSTANTIATE_TEST_SUITE_P(MainView, EveryTextShowsWhole, ::testing::Values(2, 3, 4, 5, 6), tabName);

// Every label of the warnings bar fits its icon, in every language, with all
// four icons shown.
TEST_F(MainView, EveryTextOfTheWarningsBarShowsWhole)
{
    backend->plug();
    start(kNoUpdates);
    QQuickItem* bar = qobject_cast<QQuickItem*>(byId("warningsBar"));
    ASSERT_TRUE(bar);
    evaluate(main(), QStringLiteral("warningsBar.dataloss = true; warningsBar.usb2 = true; "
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
    // Saved as the user saves: once the interface shows the acquisition stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main()->property("running").toBool(); }, kBound));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run.d")));
    QQuickItem* dataTab = findNamedItem(window->contentItem(), "dataTab");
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
    QQuickItem* dataTab = findNamedItem(window->contentItem(), "dataTab");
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
    QQuickItem* spectrumTab = findNamedItem(window->contentItem(), "spectrumTab");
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


namespace {

// The opacity an item is drawn with inside an ancestor.
double drawnOpacity(const QQuickItem* item, const QQuickItem* ancestor)
{
    double opacity = 1;
    for (; item && item != ancestor; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

bool isAxisText(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        const QString type = QString::fromLatin1(i->metaObject()->className());
        for (const char* name : {"XTick", "YTick", "YLogTick", "AxisLabel", "AxisOffset"})
            if (type.startsWith(QLatin1String(name) + QLatin1Char('_')))
                return true;
    }
    return false;
}

// The axis texts of a plot view that are not clear: outside the view,
// a value label in the row of the other axis's labels, with its glyphs over
// another text's, or without an outline in the plot's opaque background
// around its glyphs. Counts the texts shown.
std::vector<std::string> unclearAxisTexts(QQuickItem* view, int* shown)
{
    view->window()->grabWindow();
    std::vector<QQuickItem*> items;
    descendants(view, items);
    const QColor backing = view->property("backing").value<QColor>();
    QQuickItem* xaxis = view->property("xaxis").value<QQuickItem*>();
    const double xLine = xaxis->mapToItem(view, QPointF(0, xaxis->property("ticklength").toDouble())).y();
    const QRectF viewBox(0, 0, view->width(), view->height());
    std::vector<std::pair<std::string, QRectF>> drawn;
    std::vector<std::string> unclear;
    for (QQuickItem* item : items) {
        if (!isShownText(item) || !isAxisText(item) || drawnOpacity(item, view) < 0.5)
            continue;
        ++*shown;
        const std::string text = item->property("text").toString().toStdString();
        const QRectF box = item->mapRectToItem(view, drawnRect(item));
        std::string fault;
        if (!viewBox.adjusted(-1, -1, 1, 1).contains(box))
            fault += " outside the view";
        const QString type = QString::fromLatin1(item->parentItem()->metaObject()->className());
        if (type.startsWith(QLatin1String("YTick")) || type.startsWith(QLatin1String("YLogTick")))
            if (box.bottom() > xLine + 1)
                fault += " among the other axis's labels";
        const QRectF ink = inkOf(item, view);
        for (const auto& [other, otherInk] : drawn) {
            const QRectF common = otherInk.intersected(ink);
            if (common.width() > 1 && common.height() > 1)
                fault += " over " + other;
        }
        const bool outlined = item->property("style").toInt() == 1 /* Text.Outline */ &&
                              item->property("styleColor").value<QColor>() == backing && backing.alpha() == 255;
        if (!outlined)
            fault += " without its outline";
        drawn.emplace_back(text, ink);
        if (!fault.empty())
            unclear.push_back(text + ":" + fault);
    }
    return unclear;
}

}  // namespace

// Both plot views on a dense live trace, in every language, as loaded and
// zoomed and panned: every axis title and tick label lies whole in its view,
// the value labels above the other axis's line, none over another, each
// outlined in the plot's background so that it reads over a trace.
TEST_F(MainView, AxisTextsStayClearOfTracesOfEachOtherAndOfTheEdges)
{
    ovusb::EmulatedDeviceSpec dense;
    dense.stream.signal.kind = ovusb::SignalKind::Sine;
    dense.stream.signal.amplitude = 8000;
    dense.stream.signal.frequency = 2e5;
    dense.stream.signal.noise = 400;
    backend->plug(dense);
    start(kNoUpdates);
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    QQuickItem* root = main();
    QQuickItem* osc = qobject_cast<QQuickItem*>(byId("oscilloview"));
    QQuickItem* spectrum = qobject_cast<QQuickItem*>(byId("spectroview"));
    ASSERT_TRUE(osc && spectrum);
    const auto check = [&](const std::string& when) {
        for (QQuickItem* view : {osc, spectrum}) {
            SCOPED_TRACE(when + (view == osc ? ", oscilloscope" : ", spectrum"));
            int shown = 0;
            EXPECT_EQ(unclearAxisTexts(view, &shown), std::vector<std::string>());
            EXPECT_GE(shown, 6);
        }
    };
    for (const char* language : kLanguages) {
        translator->setLanguage(QString::fromLatin1(language));
        check(std::string(language) + ", as loaded");
    }
    translator->setLanguage(QStringLiteral("en"));

    // Zoomed in on a few nanowatts near the top of the range, so that the
    // value labels take an offset beside their title; the spectrum zoomed by
    // the wheel; both panned part of a label's height, so that the labels at
    // the edges would be cut.
    evaluate(root, QStringLiteral("oscilloview.setYWindow({ fraction: 0.1, span: 2e-9 })"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return evaluate(root, QStringLiteral("oscilloview.yaxis.offset")).toDouble() != 0.0; }, kBound));
    const QPointF sOrigin = spectrum->mapToScene(QPointF(0, 0));
    for (int i = 0; i < 6; ++i) {
        wheelAt(window, sOrigin + QPointF(30, spectrum->height() / 2), 120);
        wheelAt(window, sOrigin + QPointF(spectrum->width() / 2, spectrum->height() - 30), 120);
    }
    evaluate(root, QStringLiteral("oscilloview.flicker.contentY += 7; spectroview.flicker.contentY += 7; "
                                  "spectroview.flicker.contentX += 13"));
    check("zoomed and panned");

    const QImage shot = window->grabWindow();
    EXPECT_TRUE(shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/axes.png")));
}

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
        if (evaluate(main(), QStringLiteral("sidebar.tab_selected")).toInt() != tab)
            evaluate(main(), QStringLiteral("sidebar.tab_selected = %1; sidebar.tabClicked()").arg(tab));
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

namespace {

// What the user set in every control under an item: choices, switches,
// typed texts and numbers, by the control's place in the tree.
std::map<std::string, std::string> controlStates(QQuickItem* root)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    std::map<std::string, std::string> states;
    int n = 0;
    for (QQuickItem* item : items) {
        const QMetaObject* meta = item->metaObject();
        std::string value;
        if (meta->indexOfProperty("currentIndex") >= 0 && meta->indexOfProperty("editText") >= 0)
            value = "choice " + std::to_string(item->property("currentIndex").toInt()) + ", '" +
                    item->property("editText").toString().toStdString() + "'";
        else if (meta->indexOfProperty("checkable") >= 0 && item->property("checkable").toBool())
            value = item->property("checked").toBool() ? "on" : "off";
        else if (inheritsClass(meta, "QQuickTextInput"))
            value = "'" + item->property("text").toString().toStdString() + "'";
        else if (meta->indexOfProperty("value") >= 0 && meta->indexOfProperty("stepSize") >= 0)
            value = std::to_string(item->property("value").toDouble());
        else
            continue;
        states[std::to_string(n++) + " " + meta->className() + " " + item->objectName().toStdString()] = value;
    }
    return states;
}

}  // namespace

// A user types an equation into a cursor-math row, chooses entries and types
// numbers elsewhere, then changes the language twice from the Info tab: the
// equation and its result are still there, every other control shows what it
// showed, and an emptied row shows its placeholder in the language chosen.
TEST_F(MainView, ALanguageChangeKeepsWhatTheUserEntered)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("4")});
    QQuickItem* bar = qobject_cast<QQuickItem*>(byId("sidebar"));
    QQuickItem* panel = findNamedItem(window->contentItem(), "cursorPanel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kBound));
    const auto row = [&](int n, const char* what) {
        return evaluate(main(), QStringLiteral("sidebar.cursorTab.math%1.%2").arg(n).arg(QLatin1String(what)));
    };
    const auto rowText = [&](int n, const char* what) { return row(n, what).toString().toStdString(); };
    // Types into a row's field as a user does: click, select all, type.
    const auto type = [&](int n, const QString& text, bool enter) {
        QQuickItem* field = row(n, "equation.contentItem").value<QQuickItem*>();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Delete);
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        if (enter)
            QTest::keyClick(window, Qt::Key_Return);
    };
    type(1, QStringLiteral("2*3k"), true);
    type(2, QStringLiteral("(1+1)/4m"), false);
    type(3, QString(), true);
    ASSERT_EQ(rowText(1, "equationString"), "2*3k");
    ASSERT_EQ(rowText(1, "resultText"), " = 6 k");
    ASSERT_EQ(rowText(2, "resultText"), " = 500");
    // Choices elsewhere: the Spectrum tab's size box and plotting mode.
    QQuickItem* spectrumTab = findNamedItem(window->contentItem(), "spectrumTab");
    ASSERT_TRUE(spectrumTab);
    choose(spectrumTab->property("fftSizeComboBox").value<QObject*>(), 1);
    choose(spectrumTab->property("paintMode").value<QObject*>(), 1);
    const auto before = controlStates(bar);

    QObject* selector = evaluate(main(), QStringLiteral("sidebar.children[5].languageSelector")).value<QObject*>();
    ASSERT_TRUE(selector);
    for (int language : {2, 6, 0}) {  // Deutsch, 한국어, English
        SCOPED_TRACE(language);
        evaluate(main(), QStringLiteral("sidebar.tab_selected = 5; sidebar.tabClicked()"));
        choose(selector, language);
        // The language change reaches every control at the next turn of the
        // event loop; then the user goes back to the cursor math.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        evaluate(main(), QStringLiteral("sidebar.tab_selected = 4; sidebar.tabClicked()"));
        QCoreApplication::processEvents();
        EXPECT_EQ(rowText(1, "equationString"), "2*3k");
        EXPECT_EQ(rowText(1, "resultText"), " = 6 k");
        EXPECT_EQ(rowText(2, "equationString"), "(1+1)/4m");
        EXPECT_EQ(rowText(2, "resultText"), " = 500");
        EXPECT_EQ(rowText(3, "equationString"), "");
    }
    EXPECT_EQ(controlStates(bar), before);

    // The placeholder of the emptied row, shown and translated.
    std::vector<QQuickItem*> items;
    descendants(row(3, "equation").value<QQuickItem*>(), items);
    const auto placeholderShown = [&](const QString& text) {
        for (QQuickItem* item : items)
            if (item->isVisible() && item->property("text").toString() == text &&
                item->metaObject()->indexOfProperty("truncated") >= 0)
                return true;
        return false;
    };
    EXPECT_TRUE(placeholderShown(QStringLiteral("Enter an Equation")));
    translator->setLanguage(QStringLiteral("de"));
    EXPECT_TRUE(placeholderShown(QStringLiteral("Formel eingeben")));
    translator->setLanguage(QStringLiteral("en"));
}

namespace {

// The translated texts of a catalogue as it ships.
QStringList catalogueTexts(const QString& language)
{
    QFile file(QStringLiteral(TESSIVANE_CATALOGUES "/translation_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            texts << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The characters of a text that a font, with the fallbacks the system gives
// it, has no glyph for and draws as an empty box.
QString missingGlyphs(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (uint c : text.toUcs4())
        if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control && !metrics.inFontUcs4(c) &&
            !missing.contains(QString::fromUcs4(&c, 1)))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

}  // namespace

// Chinese, Japanese and Korean show on a machine set up by the install
// step: every text of their catalogues, and every text the interface shows in
// them, has its glyphs in the font the program draws it with.
TEST_F(MainView, EveryCatalogueShowsInTheFontsOfTheProgram)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("4")});
    QFont axisFont(QStringLiteral("Arial"));
    axisFont.setPixelSize(14);
    for (const char* language : {"ja", "ko", "zh-CN", "de", "es", "fr", "nl", "sv"}) {
        SCOPED_TRACE(language);
        const QStringList texts = catalogueTexts(QString::fromLatin1(language));
        EXPECT_GT(texts.size(), 150);
        QString missing;
        for (const QString& text : texts)
            for (const QFont& font : {QGuiApplication::font(), axisFont})
                for (QChar c : missingGlyphs(font, text))
                    if (!missing.contains(c))
                        missing += c;
        EXPECT_EQ(missing.toStdString(), "");

        translator->setLanguage(QString::fromLatin1(language));
        std::vector<QQuickItem*> items;
        descendants(window->contentItem(), items);
        std::vector<std::string> boxes;
        for (QQuickItem* item : items) {
            if (!isShownText(item))
                continue;
            const QString text = item->property("text").toString();
            const QString lost = missingGlyphs(item->property("font").value<QFont>(), text);
            if (!lost.isEmpty())
                boxes.push_back(text.toStdString() + ": " + lost.toStdString());
        }
        EXPECT_EQ(boxes, std::vector<std::string>());
    }
    translator->setLanguage(QStringLiteral("en"));
}
