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
#include "ScreenGrabTool.h"
#include "WindowPicture.h"

namespace {

using namespace WindowPicture;

constexpr int kBound = 60000;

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
    const QRect scope = areasOf(window).scope;
    const QRect spectrum = areasOf(window).spectrum;
    // The main view drawn over the splash: the plots' dark ground, and no
    // trace while it waits for Space.
    QImage shot;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shot = screen->grabWindow(0).toImage();
            return program.state() != QProcess::Running || showsMainView(shot, window);
        },
        kBound));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    QTest::qWait(500);
    shot = screen->grabWindow(0).toImage();
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR) + QStringLiteral("/stopped.png"));
    // At most the flat line of an empty sweep.
    EXPECT_LT(traceHeight(shot, scope), scope.height() / 10) << "acquiring before Space";

    ASSERT_TRUE(runScreenGrab({QStringLiteral("--space"), QStringLiteral("Tessivane")}));
    const bool live = QTest::qWaitFor(
        [&] {
            shot = screen->grabWindow(0).toImage();
            return program.state() != QProcess::Running || showsLiveData(shot, window);
        },
        kBound);
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR) + QStringLiteral("/live.png"));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(live) << "oscilloscope columns lit " << litColumns(shot, scope) << " of "
                      << scope.width() << ", spectrum " << litColumns(shot, spectrum);
    // A sine sweeps the oscilloscope from top to bottom, not a flat line.
    EXPECT_GT(traceHeight(shot, scope), scope.height() / 4);

    // Closed as a window manager closes it, while it acquires.
    ASSERT_TRUE(runScreenGrab({QStringLiteral("--close"), QStringLiteral("Tessivane")}));
    ASSERT_TRUE(program.waitForFinished(kBound));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(log.contains(QStringLiteral("qrc:/qml/"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("QThread: Destroyed while thread is still running")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("did not end"))) << log.toStdString();
}
