// The real program ends cleanly however it is asked while it acquires: by
// SIGTERM (a session's logout, systemd) or SIGINT (Ctrl-C) at the detector's
// full rate, and by closing its window at rates so slow that a transfer
// takes seconds to fill. Its threads are stopped and joined within two
// seconds, its exit status is 0, and its log says so, each line with the
// file and line it came from.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

#include "NoUpdates.h"
#include "PnpWindow.h"
#include "ScreenGrabTool.h"
#include "WindowPicture.h"

namespace {

constexpr int kBound = 60000;

// The program on an emulated detector, its log (standard error, debug
// messages included) gathered as it runs.
class Program {
public:
    explicit Program(const QString& emulator)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSIVANE_EMULATOR"), emulator);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(TESSIVANE_PROGRAM), noUpdates());
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kBound);
        }
    }

    QProcess& process() { return m_process; }
    bool running() const { return m_process.state() == QProcess::Running; }

    const QString& log()
    {
        m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_log;
    }

    // Waits until the window shows what pred finds in the picture of the
    // screen (false when the program ended or the bound passed).
    bool waitUntilShown(bool (*pred)(const QImage&, const QRect&))
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect window = PnpWindow::initialGeometry(screen->geometry().size());
        return QTest::qWaitFor(
                   [&] { return !running() || pred(screen->grabWindow(0).toImage(), window); }, kBound) &&
               running();
    }

    // Plays with Space once the main view is drawn, and waits until the
    // acquisition threads run (the FFT thread follows the source).
    ::testing::AssertionResult play()
    {
        if (!m_process.waitForStarted(kBound))
            return ::testing::AssertionFailure() << "the program did not start";
        if (!waitUntilShown(WindowPicture::showsMainView))
            return ::testing::AssertionFailure() << "no main view: " << log().toStdString();
        if (!runScreenGrab({QStringLiteral("--space"), QStringLiteral("Tessivane")}))
            return ::testing::AssertionFailure() << "Space could not be pressed";
        if (!QTest::qWaitFor([&] { return !running() || log().contains(QStringLiteral("rffter start")); },
                             kBound) ||
            !running())
            return ::testing::AssertionFailure() << "Space did not start the acquisition: " << log().toStdString();
        return ::testing::AssertionSuccess();
    }

    // Waits for the end; the milliseconds it took from now, or -1.
    qint64 waitForEnd()
    {
        QElapsedTimer timer;
        timer.start();
        if (!m_process.waitForFinished(kBound))
            return -1;
        const qint64 took = timer.elapsed();
        log();
        return took;
    }

    // Ended as closing the window ends it, the threads stopped and joined
    // first, within two seconds of the request as the program measured it
    // (the rest, the scene's teardown and the process's end, takes what a
    // loaded machine gives it).
    void expectCleanEnd(const char* what)
    {
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(m_process.exitCode(), 0) << what;
        const QString& text = log();
        EXPECT_TRUE(text.contains(QStringLiteral("ov transfer ended"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("rffter stop"))) << text.toStdString();
        const QRegularExpressionMatch ended =
            QRegularExpression(QStringLiteral("acquisition threads ended in ([0-9]+) ms")).match(text);
        EXPECT_TRUE(ended.hasMatch()) << text.toStdString();
        if (ended.hasMatch()) {
            std::printf("%s: the threads ended %s ms after the request\n", what, qPrintable(ended.captured(1)));
            EXPECT_LE(ended.captured(1).toInt(), 2000) << what;
        }
        EXPECT_FALSE(text.contains(QStringLiteral("did not end"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("QThread: Destroyed while thread is still running")))
            << text.toStdString();
        // The threads ended before the scene went.
        EXPECT_LT(text.indexOf(QStringLiteral("ov transfer ended")),
                  text.indexOf(QStringLiteral("acquisition threads ended")));
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_log;
};

bool needsX()
{
    return QGuiApplication::platformName() != QStringLiteral("xcb");
}

void endsCleanlyOnSignal(int number, const char* name)
{
    // The detector's full rate: the default emulated detector, paced.
    Program program(QStringLiteral("signal=sine,freq=2e5,noise=8"));
    ASSERT_TRUE(program.play());
    ASSERT_TRUE(program.waitUntilShown(WindowPicture::showsLiveData)) << "no live data at 80 MS/s";
    ASSERT_EQ(::kill(pid_t(program.process().processId()), number), 0);
    const qint64 took = program.waitForEnd();
    ASSERT_GE(took, 0) << name << " did not end the program";
    std::printf("%s: the program ended %lld ms after the signal\n", name, static_cast<long long>(took));
    program.expectCleanEnd(name);
    const QString& log = program.log();
    // Log lines from our C++ name their file and line (Qt's own libraries,
    // built without, say "unknown:0").
    for (const QString& line : {QStringLiteral("QuitSignals\\.cpp:[0-9]+ signal %1 received").arg(number),
                                QStringLiteral("OVSource\\.cpp:[0-9]+ ov transfer ended"),
                                QStringLiteral("RFFTer\\.cpp:[0-9]+ rffter stop")})
        EXPECT_TRUE(log.contains(QRegularExpression(line))) << line.toStdString() << " not in " << log.toStdString();
}

// A sine across the oscilloscope: the samples flow.
bool scopeShowsData(const QImage& screen, const QRect& window)
{
    const QRect scope = WindowPicture::areasOf(window).scope;
    return WindowPicture::isPlot(screen, scope) && WindowPicture::litColumns(screen, scope) > scope.width() * 9 / 10 &&
           WindowPicture::traceHeight(screen, scope) > scope.height() / 4;
}

// At 200 kS/s a transfer of 16 packets takes 0.8 s to fill; at 1 kS/s none
// ever arrives (the run would end by itself after the library's 1.5-s wait,
// so the window is closed as soon as the threads run).
void endsCleanlyOnCloseAtRate(const char* rate, bool withData)
{
    Program program(QStringLiteral("signal=sine,freq=2e2,noise=8,rate=") + QLatin1String(rate));
    ASSERT_TRUE(program.play());
    if (withData) {
        ASSERT_TRUE(program.waitUntilShown(scopeShowsData)) << "no data at " << rate << " S/s";
    }
    ASSERT_TRUE(runScreenGrab({QStringLiteral("--close"), QStringLiteral("Tessivane")}));
    const qint64 took = program.waitForEnd();
    ASSERT_GE(took, 0) << "closing did not end the program";
    std::printf("rate %s: the program ended %lld ms after the window was closed\n", rate,
                static_cast<long long>(took));
    program.expectCleanEnd(rate);
}

}  // namespace

TEST(ProgramEnd, SigtermWhilePlayingAtFullRate)
{
    if (needsX())
        GTEST_SKIP() << "needs an X server";
    endsCleanlyOnSignal(SIGTERM, "SIGTERM");
}

TEST(ProgramEnd, SigintWhilePlayingAtFullRate)
{
    if (needsX())
        GTEST_SKIP() << "needs an X server";
    endsCleanlyOnSignal(SIGINT, "SIGINT");
}

TEST(ProgramEnd, ClosedWhilePlayingAt200kSamplesPerSecond)
{
    if (needsX())
        GTEST_SKIP() << "needs an X server";
    endsCleanlyOnCloseAtRate("200000", true);
}

TEST(ProgramEnd, ClosedWhilePlayingAt1kSamplesPerSecond)
{
    if (needsX())
        GTEST_SKIP() << "needs an X server";
    endsCleanlyOnCloseAtRate("1000", false);
}
