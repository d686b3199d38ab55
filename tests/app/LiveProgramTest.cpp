// The program as a user runs it, on the emulated detector: it connects by
// itself, Space starts it, the oscilloscope and the spectrum show live data,
// and closing its window while it acquires ends it cleanly.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "NoUpdates.h"
#include "PnpWindow.h"

namespace {

constexpr int kBound = 60000;

// A trace pixel: grey to white on the plots' dark ground (grey 20 to 39). A
// slow machine overlays fewer sweeps, so a trace can be as dim as grey 50.
bool isTrace(QRgb p)
{
    return qGray(p) > 45;
}

int count(const QImage& image, const QRect& area, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool isPlotGround(QRgb p)
{
    return qGray(p) < 50;
}

// The side bar's tab buttons.
bool isTabButton(QRgb p)
{
    return qAbs(qRed(p) - 0x66) < 24 && qAbs(qGreen(p) - 0x66) < 24 && qAbs(qBlue(p) - 0xaa) < 24;
}

// A plot drawn: the area mostly the plots' dark ground.
bool isPlot(const QImage& image, const QRect& area)
{
    return count(image, area, isPlotGround) > area.width() * area.height() / 2;
}

// The columns of the area in which at least one trace pixel is lit.
int litColumns(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        n += count(image, QRect(x, area.top(), 1, area.height()), isTrace) > 0 ? 1 : 0;
    return n;
}

// How many rows the trace spans from its highest to its lowest pixel.
int traceHeight(const QImage& image, const QRect& area)
{
    int top = area.bottom(), bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (count(image, QRect(area.left(), y, area.width(), 1), isTrace) > 0) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return std::max(0, bottom - top);
}

bool runTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(TESSIVANE_SCREENGRAB), arguments);
    return tool.waitForFinished(kBound) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

}  // namespace

TEST(LiveProgram, ShowsLiveDataAndEndsCleanlyWhenClosedWhileRunning)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X server";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A tenth of the full rate: the same picture, and a sanitizer build or a
    // small loaded machine still keeps up with it.
    env.insert(QStringLiteral("TESSIVANE_EMULATOR"),
               QStringLiteral("signal=sine,freq=2e4,noise=8,rate=8000000"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TESSIVANE_PROGRAM), noUpdates());
    ASSERT_TRUE(program.waitForStarted(kBound));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect window = PnpWindow::initialGeometry(screen->geometry().size());
    // The plot areas, left of the side bar's buttons: the oscilloscope above
    // the split in the middle, the spectrum's trace in the band below the
    // top of its view. Both keep clear of the axes, their labels and buttons
    // (the left 110 px, the bottom 80 px, the time buttons at the right) and
    // of the warnings along the top.
    const QRect scope(window.x() + 110, window.y() + 60, window.width() - 290,
                      window.height() / 2 - 140);
    const QRect spectrum(window.x() + 110, window.y() + window.height() / 2 + 100,
                         window.width() - 290, window.height() / 4);

    const QRect buttons(window.right() - 50, window.y(), 50, 350);
    // The main view drawn over the splash: the plots' dark ground, and no
    // trace while it waits for Space.
    QImage shot;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shot = screen->grabWindow(0).toImage();
            return program.state() != QProcess::Running ||
                   (isPlot(shot, scope) && count(shot, buttons, isTabButton) > 2000);
        },
        kBound));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    QTest::qWait(500);
    shot = screen->grabWindow(0).toImage();
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR) + QStringLiteral("/stopped.png"));
    // At most the flat line of an empty sweep.
    EXPECT_LT(traceHeight(shot, scope), scope.height() / 10) << "acquiring before Space";

    ASSERT_TRUE(runTool({QStringLiteral("--space"), QStringLiteral("Tessivane")}));
    const bool live = QTest::qWaitFor(
        [&] {
            shot = screen->grabWindow(0).toImage();
            return program.state() != QProcess::Running ||
                   (isPlot(shot, scope) && isPlot(shot, spectrum) &&
                    litColumns(shot, scope) > scope.width() * 9 / 10 &&
                    traceHeight(shot, scope) > scope.height() / 4 &&
                    litColumns(shot, spectrum) > spectrum.width() * 9 / 10);
        },
        kBound);
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR) + QStringLiteral("/live.png"));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(live) << "oscilloscope columns lit " << litColumns(shot, scope) << " of "
                      << scope.width() << ", spectrum " << litColumns(shot, spectrum);
    // A sine sweeps the oscilloscope from top to bottom, not a flat line.
    EXPECT_GT(traceHeight(shot, scope), scope.height() / 4);

    // Closed as a window manager closes it, while it acquires.
    ASSERT_TRUE(runTool({QStringLiteral("--close"), QStringLiteral("Tessivane")}));
    ASSERT_TRUE(program.waitForFinished(kBound));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(log.contains(QStringLiteral("qrc:/qml/"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("QThread: Destroyed while thread is still running")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("did not end"))) << log.toStdString();
}
