#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "Oscilloshader.h"
#include "OscilloshaderRenderer.h"
#include "PlotWindow.h"
#include "ScopeRig.h"
#include "SmallDisk.h"
#include "Triggerer.h"

#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

/* NumPy and SciPy check the sweep files of a folder. */
bool checkedByNumpy(const QString& folder, int rows, int cols, qint64 period, qint64 rise, int count = -1)
{
    QStringList args{QStringLiteral(TESSIVANE_SWEEP_CHECK), folder, QString::number(rows), QString::number(cols),
                     QString::number(period), QString::number(rise)};
    if (count >= 0)
        args << QString::number(count);
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), args);
    if (!python.waitForFinished(120000))
        return false;
    const QByteArray out = python.readAll();
    if (python.exitCode() != 0)
        ADD_FAILURE() << out.constData();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

/* A 400 x 300 window with the oscilloscope filling it, reading pointer 2
 * of a float sample buffer in frames of 256, as the main view has it. */
class OscilloWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.exposed());
        ring.setNpointers(4);
        ring.setSize(1 << 16);
        plot = w.place<Oscilloshader>();
        plot->setInbuff(&ring);
        plot->setBuffpointer(2);
        plot->setFramesize(256);
        plot->setPaintMode(3);
        plot->setY0(-1.25);
        plot->setDy(2.5);
    }

    /* The row (from the top) of value v. */
    static double rowOf(double v) { return (1.0 - 0.8 * v) * 150.0; }

    /* n samples (whole frames) of a sine of period samples, continuing. */
    void feedSine(size_t n, double period)
    {
        std::vector<float> s(n);
        for (size_t i = 0; i < n; ++i)
            s[i] = float(std::sin(2 * kPi * double(m_written + i) / period + 0.3));
        m_written += feedRing(ring, s);
    }
    void feedLevel(size_t n, float level) { m_written += feedRing(ring, std::vector<float>(n, level)); }

    /* The pixel of column x and value v differs from the background. */
    static bool lit(const QImage& image, int x, double v, QRgb background)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            const QRgb p = image.pixel(x, int(std::lround(rowOf(v))) + dy);
            if (std::abs(qRed(p) - qRed(background)) > 24)
                return true;
        }
        return false;
    }

    PlotWindow w;
    MultiReadBuffer ring;
    Oscilloshader* plot = nullptr;
    size_t m_written = 0;
};

} // namespace

TEST_F(OscilloWindow, SizesTakeEffectAtTheNextSync)
{
    QSignalSpy sizes(plot, &Oscilloshader::sweepsizeChanged);
    EXPECT_EQ(plot->sweepsize(), 0);
    EXPECT_EQ(plot->nsweeps(), 0);
    EXPECT_EQ(plot->persist(), 10);
    EXPECT_EQ(plot->getIntervals(), QVector<int>(4, 0));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->sweepsize(), 10000);
    EXPECT_EQ(plot->nsweeps(), 5);
    EXPECT_EQ(plot->persist(), 5);
    EXPECT_EQ(sizes.count(), 1);

    plot->setNsweeps(8);
    plot->setNsweeps(5);  // back to the value read: the 8 still applies
    EXPECT_EQ(plot->nsweeps(), 5);
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->nsweeps(), 8);
    EXPECT_EQ(plot->persist(), 8);

    MessageLog log;
    plot->setSweepsize(0);
    plot->setSweepsize(-5);
    EXPECT_EQ(plot->sweepsize(), 10000);
    plot->setNsweeps(-1);
    EXPECT_EQ(log.warnings().size(), 3);
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->sweepsize(), 10000);
    EXPECT_EQ(plot->nsweeps(), 8);

    ASSERT_TRUE(w.renderUntil([&] { return plot->getIntervals().size() == 4; }));
    EXPECT_GE(plot->getDrawTime(), 0);
    EXPECT_EQ(plot->getLabels(), QStringList({"data", "end sync", "start paint", "paint line"}));
    EXPECT_GT(plot->getDebugValues().value("Max TexBuff Size").toLongLong(), 0);
    EXPECT_EQ(plot->getDebugValues().value("OpenGL Memory").toLongLong(), 10000LL * 9 * 4);
}

TEST_F(OscilloWindow, TriggeredSineStaysAtItsTriggerPosition)
{
    Triggerer trigger;
    trigger.setBuff(&ring);
    trigger.setBuffp(3);
    trigger.setTriglow(-0.5);
    trigger.setTrighigh(0.0);
    trigger.setEnabled(true);
    plot->setTriggerer(&trigger);
    plot->setSweepsize(2000);
    plot->setNsweeps(1);
    plot->setX0(0);
    plot->setDx(2000);
    ASSERT_TRUE(w.renderFrame());

    /* A period of 1000 samples against frames of 256: every sweep starts at
     * another place in its frame. */
    int checked = 0;
    QImage image;
    for (int frame = 0; frame < 30; ++frame) {
        feedSine(11 * 256, 1000.0);
        image = w.grab();
        const QRgb background = PlotWindow::background(image);
        for (int x = 2; x < 400; x += 8) {
            const double row = traceRow(image, x, background);
            if (row < 0)
                continue;
            ++checked;
            EXPECT_NEAR(row, rowOf(std::sin(2 * kPi * x * 5 / 1000.0)), 4.0) << "frame " << frame << " x " << x;
        }
    }
    image.save("oscilloshader_triggered_sine.png");
    EXPECT_GT(checked, 30 * 50 / 2);
}

TEST_F(OscilloWindow, FreeRunningSweepsAdvance)
{
    plot->setTriggerer(nullptr);
    plot->setSweepsize(1024);
    plot->setNsweeps(1);
    plot->setX0(0);
    plot->setDx(1024);
    ASSERT_TRUE(w.renderFrame());
    for (float level : {0.5f, -0.5f, 0.25f}) {
        feedLevel(2048, level);
        const QImage image = w.grab();
        const QRgb background = PlotWindow::background(image);
        EXPECT_NEAR(qRed(background), 26, 3);  // the plot's grey 0.1
        for (int x : {10, 200, 390})
            EXPECT_NEAR(traceRow(image, x, background), rowOf(level), 3.0) << level << " x " << x;
    }
}

TEST_F(OscilloWindow, PersistenceShowsEarlierSweeps)
{
    plot->setSweepsize(1024);
    plot->setNsweeps(5);
    /* One sample a pixel: each of the 5 traces gets a fifth of white. */
    plot->setX0(0);
    plot->setDx(400);
    ASSERT_TRUE(w.renderFrame());
    const float levels[] = {-0.6f, -0.2f, 0.2f, 0.6f};
    for (float level : levels) {
        feedLevel(2048, level);
        ASSERT_TRUE(w.renderFrame());
    }
    for (int mode : {3, 0}) {
        plot->setPaintMode(mode);
        const QImage image = w.grab();
        image.save(mode == 3 ? "oscilloshader_persistence_lines.png" : "oscilloshader_persistence_points.png");
        const QRgb background = PlotWindow::background(image);
        for (float level : levels)
            for (int x : {20, 200, 380})
                EXPECT_TRUE(lit(image, x, level, background)) << "mode " << mode << " level " << level;
        EXPECT_FALSE(lit(image, 200, 0.0, background));
    }
}

/* Ten samples a pixel and five sweeps kept: each sweep's line gets 0.04 of
 * white, and a line crossing a pixel column at a steep slope lights each row
 * once. Smoothed, such a line is about two pixels wide; the aliased lines of
 * a software rasterizer (Xvfb's) are one, so they get twice the grey. */
TEST_F(OscilloWindow, ADenseTraceIsAsBrightOnAliasedLinesAsOnSmoothedOnes)
{
    plot->setTriggerer(nullptr);
    plot->setSweepsize(4000);
    plot->setNsweeps(5);
    plot->setX0(0);
    plot->setDx(4000);
    ASSERT_TRUE(w.renderFrame());
    feedSine(4096, 400.0);
    const QImage image = w.grab();
    image.save("oscilloshader_dense_trace.png");
    const QRgb background = PlotWindow::background(image);
    std::vector<int> lit;
    for (int x = 10; x < 390; ++x)
        for (int y = 0; y < 300; ++y) {
            /* The kept slots, still empty, draw a flat line at 0. */
            if (std::abs(y - rowOf(0)) <= 4)
                continue;
            const int above = qRed(image.pixel(x, y)) - qRed(background);
            if (above > 3)
                lit.push_back(above);
        }
    ASSERT_GT(lit.size(), 3000u) << "ten periods, each crossing 240 rows twice";
    std::nth_element(lit.begin(), lit.begin() + lit.size() / 2, lit.end());
    EXPECT_GE(lit[lit.size() / 2], 0.75 * 2 * 0.04 * 255) << "the grey of most of the line's pixels";
}

namespace {

/* The oscilloscope on the sample buffer of a rig whose trigger watches the
 * trigger-bit buffer, as with the trigger input selected. */
class OscilloRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.exposed());
        ASSERT_TRUE(dir.isValid());
        plot = w.place<Oscilloshader>();
        plot->setInbuff(&rig.samples);
        plot->setBuffpointer(2);
        plot->setFramesize(256);
        plot->setSweepsize(1000);
        plot->setNsweeps(3);
        rig.trigger.setEnabled(true);
        plot->setTriggerer(&rig.trigger);
        ASSERT_TRUE(w.renderFrame());
    }

    /* Writes and draws frames of 7 ring frames each; gives the sweeps
     * completed. */
    int sweepsOver(int frames)
    {
        int completed = 0;
        for (int frame = 0; frame < frames; ++frame) {
            rig.write(7 * 256);
            if (!w.renderFrame()) {
                ADD_FAILURE() << "frame " << frame << " was not drawn";
                break;
            }
            completed += completedOne() ? 1 : 0;
        }
        return completed;
    }

    /* Whether the frame just drawn completed a sweep. */
    bool completedOne()
    {
        const SweepFetcher& f = plot->oscilloRenderer()->fetcher();
        const bool complete = f.sweepfill() == f.sweepsize();
        const bool done = complete && (!m_wasComplete || f.sweephead() != m_head);
        m_wasComplete = complete;
        m_head = f.sweephead();
        return done;
    }

    PlotWindow w;
    ScopeRig rig{256, 1 << 16, 3000, 1700};
    Oscilloshader* plot = nullptr;
    QTemporaryDir dir;
    bool m_wasComplete = false;
    int m_head = 0;
};

} // namespace

TEST_F(OscilloRig, SavedSweepsReadBackInNumpyAndScipy)
{
    for (int frame = 0; frame < 12; ++frame) {
        rig.write(12 * 256);
        ASSERT_TRUE(w.renderFrame());
    }
    ASSERT_TRUE(plot->oscilloRenderer()->fetcher().wrapped());
    QDir(dir.path()).mkdir("saved");
    const QString saved = dir.filePath("saved");
    MessageLog log;
    QSignalSpy dropped(plot, &Oscilloshader::saveDropped);
    QSignalSpy failed(plot, &Oscilloshader::saveFailed);
    for (const char* name : {"sweeps.npy", "sweeps.mat", "sweeps.txt"}) {
        plot->saveSweeps(QUrl::fromLocalFile(QDir(saved).filePath(name)));
        plot->saveSweeps(QUrl::fromLocalFile(QDir(saved).filePath("dropped.npy")));  // one at a time
        ASSERT_TRUE(w.renderFrame());
    }
    /* Each dropped request is told, with its file. */
    ASSERT_EQ(dropped.count(), 3);
    EXPECT_EQ(dropped.at(0).at(0).toString(), QDir(saved).filePath("dropped.npy"));
    plot->saveSweeps(QUrl("http://example.invalid/x.npy"));
    EXPECT_TRUE(log.contains("url is not local file"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("http://example.invalid/x.npy"));
    EXPECT_FALSE(QFileInfo::exists(QDir(saved).filePath("dropped.npy")));
    EXPECT_TRUE(checkedByNumpy(saved, 3, 1000, 3000, 1700, 3));
}

TEST_F(OscilloRig, AutoSaveWritesOneFilePerCompletedSweepInsideItsFolder)
{
    QDir(dir.path()).mkdir("auto");
    const QString folder = dir.filePath("auto");
    MessageLog log;
    plot->setSaveEverySweepTemplate("'../escape_'hh.mm.ss.zzz'.npy'");
    EXPECT_EQ(plot->saveEverySweepTemplate(), "HH.MM.dd_hh.mm.ss.z_'osc_sweep.npy'");
    EXPECT_FALSE(log.warnings().isEmpty());
    plot->setSaveEverySweepTemplate("'sweep_'hh.mm.ss.zzz'.npy'");
    EXPECT_TRUE(plot->saveEverySweepEg().startsWith("sweep_"));
    EXPECT_EQ(plot->setSweepFolderFromURL(QUrl::fromLocalFile(folder)), 0);
    EXPECT_TRUE(plot->saveEverySweepFolderExists());
    plot->setSaveEverySweep(true);

    ASSERT_TRUE(w.renderFrame());
    completedOne();
    const int completed = sweepsOver(20);
    EXPECT_GT(completed, 5);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"auto"}));
    EXPECT_TRUE(checkedByNumpy(folder, 1000, 1, 3000, 1700, completed));

    /* The folder goes away: the next sweep's save fails, is reported, and
     * saving stops. */
    QSignalSpy failed(plot, &Oscilloshader::autoSaveStopped);
    QSignalSpy switched(plot, &Oscilloshader::saveEverySweepChanged);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    for (int frame = 0; frame < 20 && failed.isEmpty(); ++frame) {
        rig.write(7 * 256);
        ASSERT_TRUE(w.renderFrame());
    }
    ASSERT_TRUE(w.renderUntil([&] { return !plot->saveEverySweep(); }));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(switched.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

/* A disk that takes nothing: the first sweep's save fails, is reported once
 * with its file and reason, leaves no file, and automatic saving switches
 * itself off for the user to switch on again. Without root, a folder the
 * user may not write stands for the disk. */
TEST_F(OscilloRig, AutoSaveStopsAtItsFirstFailureAndLeavesNoFile)
{
    enum Place { FullDisk, ReadOnlyDisk, LockedFolder };
    const struct {
        const char* name;
        Place place;
        const char* why;
    } places[] = {
        {"full disk", FullDisk, "No space left on device"},
        {"read-only disk", ReadOnlyDisk, "Read-only file system"},
        {"folder not writable", LockedFolder, "Permission denied"},
    };
    int tried = 0;
    for (const auto& d : places) {
        SmallDisk disk(64 * 1024);
        QString folder = disk.path();
        if (d.place == LockedFolder) {
            if (::geteuid() == 0)
                continue;  // root writes into any folder
            folder = dir.filePath("locked");
            ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
            ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (!disk.mounted()) {
            continue;
        } else {
            disk.fill("fill");
            if (d.place == ReadOnlyDisk) {
                ASSERT_TRUE(disk.makeReadOnly());
            }
        }
        ++tried;
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        plot->setSaveEverySweepFolder(folder);
        plot->setSaveEverySweepTemplate("'sweep_'hh.mm.ss.zzz'.npy'");
        QSignalSpy stopped(plot, &Oscilloshader::autoSaveStopped);
        QSignalSpy failed(plot, &Oscilloshader::saveFailed);
        plot->setSaveEverySweep(true);
        EXPECT_GT(sweepsOver(30), 5) << d.name;
        EXPECT_FALSE(plot->saveEverySweep()) << d.name;
        ASSERT_EQ(stopped.count(), 1) << d.name;
        const QString message = stopped.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(QDir(folder).filePath("sweep_"))) << qPrintable(message);
        EXPECT_TRUE(message.contains(d.why)) << qPrintable(message);
        EXPECT_EQ(failed.count(), 0) << d.name;
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before) << d.name;
    }
    if (tried == 0)
        GTEST_SKIP() << "no small disk without root, no folder the user may not write with it";
}

/* A template whose names take all the 255 bytes a file system allows is
 * taken, and its sweeps are saved: the template's check and the saves agree
 * on the limit, numbered names included. */
TEST_F(OscilloRig, AutoSaveTakesNamesUpToTheFileSystemsLimit)
{
    const QString longest = QStringLiteral("'%1_'hh.mm.ss.zzz'.npy'").arg(QString(238, QLatin1Char('n')));
    ASSERT_EQ(QFile::encodeName(QTime::currentTime().toString(longest)).size(), 255);
    plot->setSaveEverySweepFolder(dir.path());
    plot->setSaveEverySweepTemplate(longest);
    ASSERT_EQ(plot->saveEverySweepTemplate(), longest);
    QSignalSpy stopped(plot, &Oscilloshader::autoSaveStopped);
    plot->setSaveEverySweep(true);
    const int completed = sweepsOver(20);
    EXPECT_GT(completed, 5);
    EXPECT_EQ(stopped.count(), 0) << qPrintable(stopped.value(0).value(0).toString());
    EXPECT_TRUE(plot->saveEverySweep());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), completed);
}

TEST_F(OscilloWindow, ANewSceneGraphGetsAStoreOfTheSizesInUse)
{
    plot->setSweepsize(1024);
    plot->setNsweeps(1);
    plot->setX0(0);
    plot->setDx(1024);
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(w.replaceWindow());
    EXPECT_FALSE(plot->hasRenderer());
    ASSERT_TRUE(w.renderUntil([&] { return plot->hasRenderer(); }));
    EXPECT_EQ(plot->sweepsize(), 1024);
    EXPECT_EQ(plot->nsweeps(), 1);
    feedLevel(2048, 0.5f);
    const QImage image = w.grab();
    EXPECT_NEAR(traceRow(image, 200, PlotWindow::background(image)), rowOf(0.5), 3.0);
}

TEST_F(OscilloWindow, TheQmlSceneIsDrawnOverThePlotWithItsOwnColours)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\nRectangle { x: 100; y: 100; width: 50; height: 50; "
                      "color: '#800000ff' }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* rect = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(rect, nullptr) << qPrintable(component.errorString());
    rect->setParentItem(w.window()->contentItem());
    plot->setSweepsize(1024);
    plot->setNsweeps(5);
    plot->setX0(0);
    plot->setDx(1024);
    ASSERT_TRUE(w.renderFrame());
    for (int frame = 0; frame < 3; ++frame) {
        feedLevel(2048, 0.9f);
        ASSERT_TRUE(w.renderFrame());
    }
    const QImage image = w.grab();
    /* Half blue over the plot's grey 0.1, with the trace elsewhere. */
    const QRgb inside = image.pixel(125, 125);
    EXPECT_NEAR(qRed(inside), 13, 4);
    EXPECT_NEAR(qGreen(inside), 13, 4);
    EXPECT_NEAR(qBlue(inside), 141, 4);
    EXPECT_TRUE(lit(image, 300, 0.9, PlotWindow::background(image)));
}

TEST_F(OscilloWindow, NothingToSaveWritesNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(w.renderFrame());
    QSignalSpy nothing(plot, &Oscilloshader::nothingToSave);
    plot->saveSweeps(QUrl::fromLocalFile(dir.filePath("none.npy")));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.npy")));
    ASSERT_EQ(nothing.count(), 1);
    EXPECT_EQ(nothing.at(0).at(0).toString(), dir.filePath("none.npy"));
}

/* A queued save that fails says so with the file and the reason, and the
 * file it would have replaced stays as it was. Without root, a link to a
 * device that takes nothing stands for the full disk. */
TEST_F(OscilloWindow, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    plot->setSweepsize(4096);
    plot->setNsweeps(5);
    ASSERT_TRUE(w.renderFrame());
    for (int i = 0; i < 6; ++i) {
        feedLevel(8192, 0.5f);
        ASSERT_TRUE(w.renderFrame());
    }
    ASSERT_TRUE(w.renderUntil([&] { return plot->nfilled() >= 3; }));
    const auto failsSaying = [&](const QString& path, const char* why) {
        QSignalSpy failed(plot, &Oscilloshader::saveFailed);
        plot->saveSweeps(QUrl::fromLocalFile(path));
        EXPECT_TRUE(w.renderUntil([&] { return failed.count() > 0; })) << qPrintable(path);
        const QString message = failed.value(0).value(0).toString();
        EXPECT_TRUE(message.contains(path)) << qPrintable(message);
        EXPECT_TRUE(message.contains(why)) << qPrintable(message);
    };
    QTemporaryDir dir;
    if (QFile::exists("/dev/full")) {
        ASSERT_TRUE(QFile::link("/dev/full", dir.filePath("sweeps.npy")));
        failsSaying(dir.filePath("sweeps.npy"), "No space left on device");
        EXPECT_EQ(QFileInfo(dir.filePath("sweeps.npy")).symLinkTarget(), "/dev/full");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList({"sweeps.npy"}));
    }
    SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const QByteArray old = disk.put("sweeps.npy", 32 * 1024);
    ASSERT_FALSE(old.isEmpty());
    failsSaying(disk.filePath("sweeps.npy"), "No space left on device");
    EXPECT_EQ(disk.contents("sweeps.npy"), old);
    EXPECT_EQ(disk.entries(), QStringList({"sweeps.npy"}));
}

TEST_F(OscilloWindow, PaintLeavesTheGlStateAsTheSceneGraphExpectsIt)
{
    plot->setSweepsize(1024);
    plot->setNsweeps(5);
    ASSERT_TRUE(w.renderFrame());
    /* Connected after the renderer's paint(), so it runs right after it. */
    std::atomic<int> seen{0};
    std::atomic<bool> clean{false};
    QObject::connect(
        w.window(), &QQuickWindow::beforeRendering, w.window(),
        [&] {
            QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
            GLint program = -1, arrayBuffer = -1;
            f->glGetIntegerv(GL_CURRENT_PROGRAM, &program);
            f->glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
            clean = program == 0 && arrayBuffer == 0 && !f->glIsEnabled(GL_BLEND) && !f->glIsEnabled(GL_SCISSOR_TEST);
            ++seen;
        },
        Qt::DirectConnection);
    feedLevel(2048, 0.5f);
    ASSERT_TRUE(w.renderUntil([&] { return seen > 0; }));
    EXPECT_TRUE(clean);
}
