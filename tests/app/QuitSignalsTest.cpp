// The quit signals as the program receives them: each arrives on the GUI
// thread as a request, the process goes on to end by itself, and a second
// signal while it ends ends it at once.
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "QuitSignals.h"

namespace {

constexpr int kBound = 60000;

bool hasDefaultEffect(int number)
{
    struct sigaction action {};
    sigaction(number, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

}  // namespace

TEST(QuitSignals, EachArrivesOnTheGuiThreadAndTheProcessGoesOn)
{
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        {
            QuitSignals watcher;
            ASSERT_TRUE(watcher.isValid());
            QSignalSpy received(&watcher, &QuitSignals::received);
            ASSERT_EQ(std::raise(number), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() > 0; }, kBound)) << number;
            EXPECT_EQ(received.count(), 1) << number;
            EXPECT_EQ(received.at(0).at(0).toInt(), number);
            EXPECT_FALSE(hasDefaultEffect(number)) << number;
        }
        EXPECT_TRUE(hasDefaultEffect(number)) << number << ": given back when the watcher goes";
    }
}

// In a child process, which does nothing but raise signals and end: one
// signal leaves it running; a second one before it has ended ends it as
// that signal does by default.
TEST(QuitSignals, ASecondSignalWhileEndingEndsTheProcessAtOnce)
{
    QuitSignals watcher;
    ASSERT_TRUE(watcher.isValid());
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        for (int times : {1, 2}) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int i = 0; i < times; ++i)
                    std::raise(number);
                _exit(3);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (times == 1) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << number << ": ended by one signal";
            } else {
                EXPECT_TRUE(WIFSIGNALED(status)) << number << ": the second signal did not end it";
                if (WIFSIGNALED(status)) {
                    EXPECT_EQ(WTERMSIG(status), number);
                }
            }
        }
    }
}
