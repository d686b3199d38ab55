#include "QuitSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair: the handler writes into one end, the GUI thread reads the
// other. Set on the GUI thread and read by a handler that may run on any
// thread: atomics that take no lock, as nothing else is safe in a handler.
std::atomic<int> g_writeEnd{-1};
std::atomic<int> g_readEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may read only lock-free atomics");
volatile sig_atomic_t g_ending = 0;

// Only what is safe in a signal handler: a flag, write(), and for a second
// signal the default effect.
void onSignal(int number)
{
    if (g_ending) {
        std::signal(number, SIG_DFL);
        std::raise(number);  // delivered when this handler returns
        return;
    }
    g_ending = 1;
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = write(g_writeEnd.load(), &byte, 1);
    static_cast<void>(written);
    errno = saved;
}

void restoreDefaults()
{
    for (int number : kSignals) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
        qWarning() << "cannot watch for quit signals:" << qt_error_string(errno);
        return;
    }
    g_writeEnd = pair[0];
    g_readEnd = pair[1];
    g_ending = 0;
    m_notifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignals);
    m_valid = true;
    for (int number : kSignals) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // The other two wait while the handler runs; system calls elsewhere
        // go on rather than fail with EINTR.
        for (int other : kSignals)
            sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESTART;
        if (sigaction(number, &action, nullptr) != 0) {
            qWarning() << "cannot handle signal" << number << ":" << qt_error_string(errno);
            m_valid = false;
        }
    }
}

QuitSignals::~QuitSignals()
{
    restoreDefaults();
    delete m_notifier;
    m_notifier = nullptr;
    // Forgotten before they are closed: a handler never writes into a
    // descriptor that the process has since opened for something else.
    for (int fd : {g_writeEnd.exchange(-1), g_readEnd.exchange(-1)})
        if (fd >= 0)
            close(fd);
}

void QuitSignals::readSignals()
{
    unsigned char byte = 0;
    while (read(g_readEnd.load(), &byte, 1) == 1) {
        qInfo() << "signal" << int(byte) << "received: ending as when the window is closed";
        emit received(int(byte));
    }
}

void QuitSignals::closeWindowsAndQuit()
{
    // Closing a window runs what the user's closing runs (the acquisition
    // threads stopped and joined); quit() covers a program with no window
    // open yet.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows)
        if (window->isVisible())
            window->close();
    QCoreApplication::quit();
}
