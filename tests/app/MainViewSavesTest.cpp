// The main view's saves: what the Data tab saves NumPy reads, and a plot's
// save that comes to nothing is told.
#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "ItemTree.h"
#include "MainView.h"

// Each test starts the program and drives it through Qt's meta-object system, by property and
// method names. The first two tests raise the plots' own signals with made-up paths, so no disk
// has to fail, then read the message dialog's visible and text properties. Those signals are
// emitted in the dialog's thread, so the result can be checked on the next line without a wait.
// The last test takes real data instead: an emulated detector fills the buffers, acquisition
// stops, the Data tab saves, and a Python process judges the files.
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

    // The angle brackets in this path are deliberate: they would be taken for a tag if the dialog
    // put the message into its text unescaped.
    QMetaObject::invokeMethod(osc, "saveFailed",
                              Q_ARG(QString, QStringLiteral("/nowhere/<sweep>.npy: no such folder")));
    EXPECT_TRUE(dialog->property("visible").toBool());
    // Shown as text, never as markup.
    EXPECT_TRUE(dialog->property("text").toString().contains(QStringLiteral("&lt;sweep&gt;")));
    QMetaObject::invokeMethod(dialog, "close");
    // The dialog has to be gone before the next failure, or its being visible afterwards would
    // prove nothing about the second message.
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
    // One row per signal: who raises it, its name, the path or message it carries, and a piece of
    // the sentence the user must see. Both saveDropped rows expect the same sentence, so only
    // their paths tell them apart.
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
        // From the second row on the dialog is already open, so this shows that it stays open; the
        // text checks below show that each message arrived.
        EXPECT_TRUE(dialog->property("visible").toBool()) << row.signal;
    }
    // Read once, after all five signals, so a message that replaced an earlier one would leave
    // that one's path missing here.
    const QString text = dialog->property("text").toString();
    for (const auto& row : rows) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.argument))) << row.argument << " in " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.shown))) << row.shown << " in " << text.toStdString();
    }
}

// The Data tab's save of the live buffers: NumPy reads the samples and, beside
// them, the sync and trigger inputs, tagged inside the file name even when a
// folder's name holds a dot.
TEST_F(MainView, TheDataTabsSaveIsReadByNumPy)
{
    // The high parts give the shares the Python check expects: sync 10000 / 20000 = 0.5, trigger
    // 5000 / 30000 = 1/6. Different shares also reveal the two files being swapped.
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
    // If the call cannot be made, n stays 0 and the wait below times out instead of reading an
    // undefined count.
    const auto fill = [&] {
        int n = 0;
        QMetaObject::invokeMethod(buff, "fill", Q_RETURN_ARG(int, n));
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return fill() >= 200000; }, kBound));
    QMetaObject::invokeMethod(main(), "stop");
    // Stopping is only a request; saving waits for the source to report that it no longer runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->property("running").toBool(); }, kBound));
    // Saved as the user saves: once the interface shows the acquisition stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main()->property("running").toBool(); }, kBound));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A tag inserted at the first dot of the whole path would land in the folder's name; it
    // belongs before the file's suffix, as in trace_sync.npy.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run.d")));
    QQuickItem* dataTab = findNamedItem(window->contentItem(), "dataTab");
    ASSERT_TRUE(dataTab);
    const QString url = QUrl::fromLocalFile(dir.path() + QStringLiteral("/run.d/trace.npy")).toString();
    // A QML function with untyped parameters takes each as a QVariant, so the URL string is passed
    // as one.
    QMetaObject::invokeMethod(dataTab, "save", Q_ARG(QVariant, url));
    EXPECT_FALSE(byId("messageDialog")->property("visible").toBool());

    // The names unpack in sorted order: '.' sorts before '_', so trace.npy comes first, then sync,
    // then trig. The first assertion also catches files written beside run.d. A failed assertion
    // ends Python with a non-zero exit code and its reason on standard error.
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
    // With -c, Python's argv[0] is "-c" itself, so the folder arrives as argv[1].
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(check), dir.path()});
    // This also fails when the interpreter could not be started.
    ASSERT_TRUE(python.waitForFinished(kBound));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // "ok" is the script's last statement, so it appears only when every assertion before it has
    // held.
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(), "ok");
}
