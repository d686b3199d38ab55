// The program itself, started as a user starts it with the emulated detector:
// its window must appear, centred, with the logo and the version readable.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "NoUpdates.h"
#include "PnpWindow.h"

namespace {

// The logo's orange (224, 104, 24) and blue (24, 56, 104), also while it
// fades in over the white window from about half opacity on: the main view
// replaces the splash once it has loaded, which on a busy machine can be
// before the fade has ended.
bool isLogoOrange(QRgb p)
{
    return qRed(p) - qBlue(p) > 90 && qRed(p) - qGreen(p) > 40 && qGreen(p) - qBlue(p) > 30;
}
bool isLogoBlue(QRgb p)
{
    return qBlue(p) - qRed(p) > 35 && qBlue(p) - qGreen(p) > 20 && qRed(p) < 160;
}
bool isVersionGrey(QRgb p)
{
    return qAbs(qRed(p) - qGreen(p)) < 12 && qAbs(qGreen(p) - qBlue(p)) < 12 && qRed(p) > 110 &&
           qRed(p) < 230;
}

int count(const QImage& image, const QRect& area, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

TEST(Splash, TheProgramShowsItsSplash)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X server";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSIVANE_EMULATOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(TESSIVANE_PROGRAM), noUpdates());
    ASSERT_TRUE(program.waitForStarted(30000));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect window = PnpWindow::initialGeometry(screen->geometry().size());
    // The logo fades in over 1.5 s: wait until it shows, and stop waiting
    // once the main view has replaced the splash (its background is dark).
    QImage shot;
    const QRect logoBand(window.x(), window.y() + window.height() / 3, window.width(),
                         window.height() / 3);
    bool splashSeen = false;
    bool replaced = false;
    const bool shown = QTest::qWaitFor(
        [&] {
            shot = screen->grabWindow(0).toImage();
            const QRgb corner = shot.pixel(window.x() + 10, window.y() + 10);
            splashSeen = splashSeen || corner == qRgb(255, 255, 255);
            replaced = splashSeen && qGray(corner) < 100;
            return program.state() != QProcess::Running || replaced ||
                   (count(shot, logoBand, isLogoOrange) > 2000 &&
                    count(shot, logoBand, isLogoBlue) > 2000);
        },
        60000);
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR) + QStringLiteral("/splash.png"));
    ASSERT_EQ(program.state(), QProcess::Running)
        << program.readAllStandardError().toStdString();
    ASSERT_TRUE(shown && !replaced) << "the splash was never seen with its logo";

    // The window's background is white where nothing is drawn, and the
    // desktop around it is not.
    const QRgb corner = shot.pixel(window.x() + 10, window.y() + 10);
    EXPECT_EQ(QColor(corner), QColor(Qt::white));
    EXPECT_NE(QColor(shot.pixel(window.x() - 10, window.y() - 10)), QColor(Qt::white));
    // The logo sits within the window, from a third of its height down.
    const QRect above(window.x(), window.y(), window.width(), window.height() / 3 - 2);
    EXPECT_EQ(count(shot, above, isLogoOrange) + count(shot, above, isLogoBlue), 0);
    // The version text, grey, below the logo (whose height is 591/1920 of its width).
    const int logoBottom = window.y() + window.height() / 3 + window.width() * 4 / 5 * 591 / 1920;
    const QRect versionBand(window.x(), logoBottom, window.width(), 40);
    EXPECT_GT(count(shot, versionBand, isVersionGrey), 200);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(log.contains(QStringLiteral("qrc:/qml/"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("QQmlApplicationEngine failed"))) << log.toStdString();
}
