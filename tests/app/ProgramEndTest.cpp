// The real program ends cleanly however it is asked while it acquires: by
// SIGTERM (a session's logout, systemd) or SIGINT (Ctrl-C) at the detector's
// full rate, and by closing its window at rates so slow that a transfer
// takes seconds to fill. Its threads are stopped and joined within two
// seconds, its exit status is 0, and its log says so, each line with the
// file and line it came from. Closed after its run ended by itself, it ends
// as cleanly.
#include <QCoreApplication>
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

#include <ostream>
#include <string>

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

    // The log as it stands now, with what the program has written so far.
    const QString& logNow()
    {
        QCoreApplication::processEvents();
        return log();
    }

    // Ended cleanly, however its run had gone: a normal exit with code 0,
    // the source's thread and the FFT thread ended, and none left running
    // or destroyed while running.
    void expectCleanEnd(const char* what)
    {
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(m_process.exitCode(), 0) << what;
        const QString& text = log();
        EXPECT_TRUE(text.contains(QStringLiteral("ov transfer ended"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("rffter stop"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("did not end"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("acquisition threads still running"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("QThread: Destroyed while thread is still running")))
            << text.toStdString();
    }

    // Ended as closing the window ends a run still going: the threads
    // stopped and joined first, within two seconds of the request as the
    // program measured it (the rest, the scene's teardown and the process's
    // end, takes what a loaded machine gives it). Where the run had ended by
    // itself before the end was asked, nothing was left to stop: the program
    // then says nothing of the join, and what it says is checked.
    void expectThreadsJoined(const char* what, bool runEndedBefore)
    {
        const QString& text = log();
        const QRegularExpressionMatch ended =
            QRegularExpression(QStringLiteral("acquisition threads ended in ([0-9]+) ms")).match(text);
        EXPECT_TRUE(ended.hasMatch() || runEndedBefore) << text.toStdString();
        if (ended.hasMatch()) {
            std::printf("%s: the threads ended %s ms after the request\n", what, qPrintable(ended.captured(1)));
            EXPECT_LE(ended.captured(1).toInt(), 2000) << what;
            // The threads ended before the scene went.
            EXPECT_LT(text.indexOf(QStringLiteral("ov transfer ended")),
                      text.indexOf(QStringLiteral("acquisition threads ended")));
        }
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

// A sine across the oscilloscope: the samples flow.
bool scopeShowsData(const QImage& screen, const QRect& window)
{
    const QRect scope = WindowPicture::areasOf(window).scope;
    return WindowPicture::isPlot(screen, scope) && WindowPicture::litColumns(screen, scope) > scope.width() * 9 / 10 &&
           WindowPicture::traceHeight(screen, scope) > scope.height() / 4;
}

// One way to end the program while it acquires: a signal at the detector's
// full rate, or closing the window at a rate so slow that a transfer takes
// seconds to fill; or closing it once a run at a rate where no transfer
// ever arrives has ended by itself, as a user closes a window that stopped.
struct EndCase {
    const char* name;
    int signal;  // 0: the window is closed
    const char* emulator;
    // What the window shows before the end is asked for; null for a rate at
    // which no transfer ever arrives (the run would end by itself after the
    // library's 1.5-s wait, so the end is asked as soon as the threads run).
    bool (*shown)(const QImage&, const QRect&);
    // The end is asked only once the run has ended by itself.
    bool afterTheRunEnded;
};

// At 200 kS/s a transfer of 16 packets takes 0.8 s to fill; at 1 kS/s none
// ever arrives.
const EndCase kEnds[] = {
    {"SigtermAtFullRate", SIGTERM, "signal=sine,freq=2e5,noise=8", WindowPicture::showsLiveData, false},
    {"SigintAtFullRate", SIGINT, "signal=sine,freq=2e5,noise=8", WindowPicture::showsLiveData, false},
    {"ClosedAt200kSamplesPerSecond", 0, "signal=sine,freq=2e2,noise=8,rate=200000", scopeShowsData, false},
    {"ClosedAt1kSamplesPerSecond", 0, "signal=sine,freq=2e2,noise=8,rate=1000", nullptr, false},
    {"ClosedAfterTheRunEndedByItself", 0, "signal=sine,freq=2e2,noise=8,rate=1000", nullptr, true},
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class WhilePlaying : public ::testing::TestWithParam<EndCase> {};

// Where no transfer ever arrives, the library's wait ends the run by itself
// 1.5 s after it began; a close that reached a loaded machine's program
// later found no run to stop and shows nothing of the join. Such a try is
// still checked for a clean end, then made again with a fresh program, a
// few times at most.
constexpr int kTries = 3;

// Whether the run had ended by itself, by the log as it stood before the
// end was asked: what the program writes as it ends (a join that failed
// among it) cannot make a try look so.
bool runEnded(const QString& logBeforeTheEnd)
{
    return logBeforeTheEnd.contains(QStringLiteral("stream ended with error")) ||
           logBeforeTheEnd.contains(QStringLiteral("ov transfer ended"));
}

}  // namespace

TEST_P(WhilePlaying, EndsCleanly)
{
    if (needsX())
        GTEST_SKIP() << "needs an X server";
    const EndCase& c = GetParam();
    for (int attempt = 1;; ++attempt) {
        SCOPED_TRACE(attempt);
        Program program(QString::fromLatin1(c.emulator));
        ASSERT_TRUE(program.play());
        if (c.shown) {
            ASSERT_TRUE(program.waitUntilShown(c.shown)) << "no data on " << c.emulator;
        }
        if (c.afterTheRunEnded) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !program.running() || program.log().contains(QStringLiteral("ov transfer ended")); },
                kBound));
            ASSERT_TRUE(program.running()) << program.log().toStdString();
        }
        const QString before = program.logNow();
        if (c.signal)
            ASSERT_EQ(::kill(pid_t(program.process().processId()), c.signal), 0);
        else
            ASSERT_TRUE(runScreenGrab({QStringLiteral("--close"), QStringLiteral("Tessivane")}));
        const qint64 took = program.waitForEnd();
        ASSERT_GE(took, 0) << c.name << " did not end the program";
        std::printf("%s: the program ended %lld ms after it was asked to\n", c.name, static_cast<long long>(took));
        program.expectCleanEnd(c.name);
        // Only a run at a rate where no transfer ever arrives ends by itself.
        const bool ended = !c.shown && runEnded(before);
        program.expectThreadsJoined(c.name, ended);
        if (::testing::Test::HasFailure())
            return;
        if (ended && !c.afterTheRunEnded) {
            ASSERT_LT(attempt, kTries) << "the run had ended by itself before the close came, on every try";
            std::printf("%s: the run had ended by itself before the close came; again\n", c.name);
            continue;
        }
        if (!c.signal)
            return;
        const QString& log = program.log();
        // Log lines from our C++ name their file and line (Qt's own libraries,
        // built without, say "unknown:0").
        for (const QString& line : {QStringLiteral("QuitSignals\\.cpp:[0-9]+ signal %1 received").arg(c.signal),
                                    QStringLiteral("OVSource\\.cpp:[0-9]+ ov transfer ended"),
                                    QStringLiteral("RFFTer\\.cpp:[0-9]+ rffter stop")})
            EXPECT_TRUE(log.contains(QRegularExpression(line))) << line.toStdString() << " not in " << log.toStdString();
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramEnd, WhilePlaying, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });
