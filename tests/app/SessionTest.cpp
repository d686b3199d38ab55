// A whole session as a user has it, on the emulated detector, through the
// program's own controls: connect, play, trigger on the sync input, move a
// cursor, save a sweep and a spectrum, change the rate while running, switch
// the language, stop and quit. The last screenshot stays in the build folder.
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <atomic>

#include "UserRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

// What the program says while it quits, from any of its threads.
QMutex quitMessagesLock;

QStringList& quitMessages()
{
    static QStringList messages;
    return messages;
}

void keepQuitMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&quitMessagesLock);
    quitMessages().append(message);
}

class Session : public UserRig {
protected:
    // Chooses an entry of a choice box as a user does: open it, walk to the
    // entry with the arrow keys, take it with Return.
    void choose(QQuickItem* box, int index)
    {
        click(box);
        QObject* popup = box->property("popup").value<QObject*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, kBound));
        const int from = box->property("highlightedIndex").toInt();
        for (int i = from; i < index; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        for (int i = from; i > index; --i)
            QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, kBound));
        EXPECT_EQ(box->property("currentIndex").toInt(), index);
    }

    // Starts the oscilloscope's count of filled sweeps again. The plot takes
    // the request at a frame's sync, after reading out its count: nfilled
    // counts from the reset once three more frames are out.
    void restartFill(QObject* osc)
    {
        std::atomic<int> frames{0};
        const QMetaObject::Connection counting = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
        QMetaObject::invokeMethod(osc, "resetFill");
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 3; }, kBound));
        QObject::disconnect(counting);
    }

    // Reads a saved file with NumPy/SciPy; the script prints its findings.
    static QString readWithPython(const QString& script)
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
        if (!python.waitForFinished(kBound))
            return QStringLiteral("python did not finish");
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed() +
               QString::fromUtf8(python.readAllStandardError()).trimmed();
    }
};

}  // namespace

TEST_F(Session, AUserConnectsTriggersMeasuresSavesRetunesAndQuits)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The language chosen is kept between runs: in this run's own settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    // A sine locked to the sync input: sweeps triggered on its edges are
    // alike. Its period is a power of two samples, which the emulator's phase
    // steps hit exactly; ten of them make the sync's period.
    ovusb::EmulatedDeviceSpec described = playedDetector();
    described.stream.signal.kind = ovusb::SignalKind::Sine;
    described.stream.signal.frequency = described.sampleRate / 8192.0;
    described.stream.signal.noise = 8;  // codes: a spectrum with a floor, as a detector has
    described.stream.signal.sync.period = 81920;
    described.stream.signal.sync.high = 40960;
    // Paced as a detector, with a device buffer that rides out any stall: a
    // loaded machine loses none, so any loss reported is the program's own.
    // (Unpaced, the source thread would never wait for data, and at its
    // real-time priority it would starve the rest of a single busy core.)
    described.stream.fifoWords = uint64_t(1) << 40;
    backend->plug(described);
    start();
    QObject* source = src();
    ASSERT_TRUE(source->property("connected").toBool()) << "one detector: taken at once";
    QObject* warnings = byId("warningsBar");
    QObject* messages = byId("messageDialog");
    auto quiet = [&] {
        return !warnings->property("dataloss").toBool() && !messages->property("visible").toBool();
    };

    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    QObject* osc = oscilloscope();

    // Trigger on the sync input, from the Oscilloscope tab.
    openTab(2);
    QObject* oscTab = tab("oscTab");
    ASSERT_TRUE(oscTab);
    choose(item(oscTab, QStringLiteral("triggerSource")), 1);
    QObject* triggerer = byId("triggerer");
    EXPECT_EQ(triggerer->property("buff").value<QObject*>(), byId("syncBuff"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->property("running").toBool(); }, kBound))
        << "the trigger source changes through the safe restart";
    click(item(oscTab, QStringLiteral("triggerRow.cursorSwitch")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return triggerer->property("enabled").toBool(); }, kBound));
    // Its cursor sits in the middle of the view, where the measurement
    // cursors appear: hidden, it leaves them free to grab.
    click(item(oscTab, QStringLiteral("hideCursorSwitch")));
    QQuickItem* triggerCursor = item(byId("oscilloview"), QStringLiteral("triggerCursor"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !triggerCursor->isVisible(); }, kBound));
    // The whole sweep memory fills again with sweeps started on the sync
    // input's edges.
    restartFill(osc);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return osc->property("nfilled").toInt() >= osc->property("nsweeps").toInt(); }, kBound));

    // Move oscilloscope cursor 1: switch cursors 1 and 2 on in the Cursor tab,
    // then drag cursor 1's dot in the oscilloscope view.
    openTab(4);
    QObject* cursorTab = tab("cursorTab");
    ASSERT_TRUE(cursorTab);
    QObject* view = byId("oscilloview");
    QQuickItem* cursor1 = item(view, QStringLiteral("cursor1"));
    QQuickItem* cursor2 = item(view, QStringLiteral("cursor2"));
    click(item(cursorTab, QStringLiteral("oscilloscopeRows.itemAt(0).cursorSwitch")));
    click(item(cursorTab, QStringLiteral("oscilloscopeRows.itemAt(1).cursorSwitch")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cursor1->isVisible() && cursor2->isVisible(); }, kBound));
    // Both start in the middle of the view, cursor 2 over cursor 1: cursor 2
    // goes to a time and a value of its own, typed in its row.
    const double view0 = eval(view, QStringLiteral("xaxis.view0")).toDouble();
    const double dview = eval(view, QStringLiteral("xaxis.dview")).toDouble();
    const double x2 = view0 + 0.75 * dview;
    type(item(cursorTab, QStringLiteral("oscilloscopeRows.itemAt(1).xField")),
         QString::number(x2 * 1e6, 'f', 1) + QLatin1Char('u'));
    const double y2 = eval(view, QStringLiteral("oscilloshader.y0 + 0.8 * oscilloshader.dy")).toDouble();
    type(item(cursorTab, QStringLiteral("oscilloscopeRows.itemAt(1).yField")),
         QString::number(y2 * 1e6, 'f', 1) + QLatin1Char('u'));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return cursor2->property("x_pixel").toReal() - cursor1->property("x_pixel").toReal() > 50 &&
                   cursor1->property("y_pixel").toReal() - cursor2->property("y_pixel").toReal() > 50;
        },
        kBound));
    EXPECT_NEAR(cursor2->property("x_value").toDouble(), x2, 1e-3 * dview);
    const double before = cursor1->property("x_value").toDouble();
    const QPointF dot = cursor1->mapToScene(
        QPointF(cursor1->property("x_pixel").toReal(), cursor1->property("y_pixel").toReal()));
    const QPointF to = dot - QPointF(150, 40);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, dot.toPoint());
    // A real mouse starts a drag with a step of a pixel, which only wakes it.
    QTest::mouseMove(window, (dot - QPointF(1, 0)).toPoint(), 16);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(window, (dot + (to - dot) * i / 10).toPoint(), 16);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to.toPoint(), 16);
    const double after = cursor1->property("x_value").toDouble();
    EXPECT_LT(after, before - 0.1 * dview) << "dragged to the left";
    EXPECT_NEAR(cursor1->mapToScene(QPointF(cursor1->property("x_pixel").toReal(), 0)).x(), to.x(), 3)
        << "the line follows the mouse";
    EXPECT_NEAR(cursor1->mapToScene(QPointF(0, cursor1->property("y_pixel").toReal())).y(), to.y(), 3);
    EXPECT_EQ(eval(cursorTab, QStringLiteral("math1.equationString")).toString(),
              QStringLiteral("osc1x - osc2x"));
    QObject* parser1 = byId("equationParser1");
    auto x = [](QObject* cursor) { return cursor->property("x_value").toDouble(); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return qAbs(parser1->property("value").toDouble() - (x(cursor1) - x(cursor2))) <= 1e-9 * dview;
        },
        kBound))
        << parser1->property("value").toDouble() << " " << cursor1->property("x_value").toDouble() << " "
        << cursor2->property("x_value").toDouble();
    EXPECT_FALSE(eval(cursorTab, QStringLiteral("math1.resultText")).toString().isEmpty());

    // Save the sweeps kept and the spectrum where the user chose.
    const QString sweeps = folder.filePath(QStringLiteral("sweeps.npy"));
    const QString spectra = folder.filePath(QStringLiteral("spectrum.npy"));
    const qlonglong sweepsize = osc->property("sweepsize").toLongLong();
    const qlonglong fsize = spectrum()->property("fsize").toLongLong();
    openTab(2);
    QObject* sweepDialog = eval(oscTab, QStringLiteral("saveDialog")).value<QObject*>();
    sweepDialog->setProperty("fileUrl", QUrl::fromLocalFile(sweeps));
    QMetaObject::invokeMethod(sweepDialog, "accepted");
    openTab(3);
    QObject* spectrumTab = tab("spectrumTab");
    ASSERT_TRUE(spectrumTab);
    QObject* spectrumDialog = eval(spectrumTab, QStringLiteral("fileDialog")).value<QObject*>();
    spectrumDialog->setProperty("fileUrl", QUrl::fromLocalFile(spectra));
    QMetaObject::invokeMethod(spectrumDialog, "accepted");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(sweeps) && QFile::exists(spectra); }, kBound));
    EXPECT_TRUE(quiet()) << messages->property("text").toString().toStdString();
    const auto quoted = [](const QString& path) { return QStringLiteral("'%1'").arg(path); };
    const QString read = readWithPython(QStringLiteral(R"(
import numpy as np
s = np.load(%1)
f = np.load(%2)
assert s.ndim == 2 and s.shape[0] >= 3 and s.shape[1] == %3, s.shape
assert np.all(np.isfinite(s)) and np.ptp(s) > 0
# Triggered on the sync edges of a locked sine: every sweep alike.
assert np.max(np.abs(s - s[0])) < 0.05 * np.ptp(s), np.max(np.abs(s - s[0])) / np.ptp(s)
assert f.ndim == 2 and f.shape[1] == %4, f.shape
assert np.all(np.isfinite(f)) and np.all(f >= 0) and f.max() > 0
print("ok")
)")
                                            .arg(quoted(sweeps), quoted(spectra))
                                            .arg(sweepsize)
                                            .arg(fsize));
    EXPECT_EQ(read.toStdString(), "ok");

    // Change the rate while running, from the Data tab: the source stops,
    // takes it and runs again, losing nothing.
    openTab(1);
    QObject* dataTab = tab("dataTab");
    ASSERT_TRUE(dataTab);
    ASSERT_EQ(eval(dataTab, QStringLiteral("samplerateComboBox.currentIndex")).toInt(), 0);
    const qulonglong oldRate = source->property("rate").toULongLong();
    ASSERT_NE(oldRate, 1000000u);
    QSignalSpy runningChanges(source, SIGNAL(runningChanged()));
    type(item(dataTab, QStringLiteral("rateField")), QStringLiteral("1M"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return source->property("rate").toULongLong() == 1000000u && source->property("running").toBool();
        },
        kBound));
    EXPECT_GE(runningChanges.count(), 2) << "stopped for the change, then running again";
    restartFill(osc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return osc->property("nfilled").toInt() >= 1; }, kBound));
    EXPECT_TRUE(quiet()) << "no data lost, no warning";

    // Switch the language to German, from the Info tab.
    openTab(5);
    QObject* infoTab = tab("infoTab");
    ASSERT_TRUE(infoTab);
    choose(item(infoTab, QStringLiteral("languageSelector")), 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return eval(infoTab, QStringLiteral("languageLabel.text")).toString() ==
                   QStringLiteral("Sprache");
        },
        kBound));
    EXPECT_EQ(eval(oscTab, QStringLiteral("triggerRow.cursor_name")).toString(),
              QStringLiteral("Trigger aktivieren"));

    // Stop with Space, keep the last screenshot, quit.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !source->property("running").toBool(); }, kBound));
    EXPECT_TRUE(quiet());
    // Space acts as the run control only, also where a choice box has the focus.
    EXPECT_FALSE(eval(infoTab, QStringLiteral("languageSelector.popup.visible")).toBool());
    const QImage shot = window->grabWindow();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/session.png")));
    QPointer<QObject> sourceObject = source;
    QPointer<QObject> triggererObject = triggerer;
    QPointer<QObject> fftObject = byId("rffter");
    quitMessages().clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepQuitMessage);
    window->close();
    engine.reset();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(sourceObject.isNull() && triggererObject.isNull() && fftObject.isNull());
    for (const QString& message : quitMessages())
        EXPECT_FALSE(message.contains(QStringLiteral("did not end")) ||
                     message.contains(QStringLiteral("still running")))
            << message.toStdString();
}
