#ifndef PLACEMENTFOLDERS_H
#define PLACEMENTFOLDERS_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

/* Texts in a test's messages as text. */
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/*
 * What the tests of saved files put at a name before a save, or while it
 * runs, and how they see what a folder holds afterwards.
 */
namespace placement {

/* What is at a name. Links lead into the test's outside folder: LinkOut to
 * its file "kept", DanglingLink to "nowhere" there, LinkToPipe to its pipe
 * "pipe". */
enum class Planted { Nothing, File, Folder, LinkOut, DanglingLink, Pipe, LinkToPipe, Socket };

inline const char* nameOf(Planted p)
{
    switch (p) {
    case Planted::Nothing:
        return "nothing";
    case Planted::File:
        return "a file";
    case Planted::Folder:
        return "a folder";
    case Planted::LinkOut:
        return "a link to a file outside";
    case Planted::DanglingLink:
        return "a dangling link";
    case Planted::Pipe:
        return "a pipe";
    case Planted::LinkToPipe:
        return "a link to a pipe";
    case Planted::Socket:
        return "a socket";
    }
    return "?";
}

inline QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

/* Bytes of a pattern that shows a shift or a gap. */
inline QByteArray pattern(qint64 n)
{
    QByteArray bytes(int(n), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

/* Writes all of bytes to fd; false when the file refuses some. */
inline bool writeAll(int fd, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

/* The outside folder's contents that links lead to. */
inline bool prepareOutside(const QString& outside)
{
    return writeFile(QDir(outside).filePath("kept"), "outside")
        && ::mkfifo(encoded(QDir(outside).filePath("pipe")).constData(), 0600) == 0;
}

inline bool plant(Planted kind, const QString& path, const QString& outside)
{
    const QByteArray at = encoded(path);
    switch (kind) {
    case Planted::Nothing:
        return true;
    case Planted::File:
        return writeFile(path, "old");
    case Planted::Folder:
        return ::mkdir(at.constData(), 0755) == 0;
    case Planted::LinkOut:
        return ::symlink(encoded(QDir(outside).filePath("kept")).constData(), at.constData()) == 0;
    case Planted::DanglingLink:
        return ::symlink(encoded(QDir(outside).filePath("nowhere")).constData(), at.constData()) == 0;
    case Planted::Pipe:
        return ::mkfifo(at.constData(), 0600) == 0;
    case Planted::LinkToPipe:
        return ::symlink(encoded(QDir(outside).filePath("pipe")).constData(), at.constData()) == 0;
    case Planted::Socket: {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(at.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, at.constData(), size_t(at.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    }
    return false;
}

/* Every entry of a folder with what it is: "name: file <contents>", "name:
 * link -> target", "name: pipe", "name: folder", "name: socket". */
inline QStringList describe(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray at = encoded(dir.filePath(name));
        struct stat st;
        if (::lstat(at.constData(), &st) != 0) {
            out << name + QStringLiteral(": gone");
        } else if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const int n = int(std::max<ssize_t>(::readlink(at.constData(), target, sizeof target), 0));
            out << name + QStringLiteral(": link -> ") + QFile::decodeName(QByteArray(target, n));
        } else if (S_ISREG(st.st_mode)) {
            const QByteArray bytes = readFile(dir.filePath(name));
            const QString what = bytes.size() <= 16 ? QString::fromLatin1(bytes)
                                                    : QStringLiteral("of %1 bytes").arg(bytes.size());
            out << name + QStringLiteral(": file ") + what;
        } else if (S_ISFIFO(st.st_mode)) {
            out << name + QStringLiteral(": pipe");
        } else if (S_ISDIR(st.st_mode)) {
            out << name + QStringLiteral(": folder");
        } else if (S_ISSOCK(st.st_mode)) {
            out << name + QStringLiteral(": socket");
        } else {
            out << name + QStringLiteral(": other");
        }
    }
    return out;
}

inline std::string joined(const QStringList& list)
{
    return list.join(QStringLiteral("; ")).toStdString();
}

/* Opens the pipes for reading if the test has not let it go within a
 * bound far beyond any save's: a save that waits on a pipe nobody reads is
 * then let go, and fails its test (fired()) instead of hanging the run. */
class PipeWatchdog {
public:
    explicit PipeWatchdog(QStringList pipes) : m_pipes(std::move(pipes))
    {
        m_thread = std::thread([this] { run(); });
    }
    ~PipeWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
        for (int fd : m_readers)
            ::close(fd);
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool fired()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_done; }))
            return;
        m_fired = true;
        for (const QString& pipe : m_pipes) {
            const int fd = ::open(encoded(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                m_readers.push_back(fd);
        }
    }

    const QStringList m_pipes;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::vector<int> m_readers;
    std::thread m_thread;
};

/*
 * The other end of a pipe a save writes into: opened for reading at once (so
 * that the save finds a reader), it starts to read when start() is called,
 * once the writer is there, in one of the ways readers behave:
 * - TakeAll: everything, until the writer closes (received()).
 * - LeaveAfter: the first `bytes`, then it closes its end and goes.
 * - StopAfter: the first `bytes`, then it holds its end open and reads no
 *   more until release().
 * - TakeSlowly: `bytes` at a time, one piece per `pace`, until the writer
 *   closes.
 * A reader still waiting a minute after start() (a save that would hold the
 * writer for ever) takes everything, so that the test ends and fails
 * (fired()) instead of hanging the run.
 */
class PipeReader {
public:
    enum Behaviour { TakeAll, LeaveAfter, StopAfter, TakeSlowly };

    PipeReader(const QString& pipe, Behaviour behaviour, qint64 bytes = 0,
               std::chrono::milliseconds pace = std::chrono::milliseconds(0))
        : m_behaviour(behaviour), m_bytes(bytes), m_pace(pace)
    {
        m_fd = ::open(encoded(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~PipeReader()
    {
        release();
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    bool opened() const { return m_fd >= 0; }
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    /* A StopAfter reader goes: it closes its end. */
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }
    /* What it took, once the writer has closed (TakeAll, TakeSlowly). */
    QByteArray received()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_received;
    }
    bool fired()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    /* Reads up to n bytes (all there is for n < 0) as they come; false at
     * the end of the data or past the minute. */
    bool take(qint64 n)
    {
        char buffer[65536];
        qint64 left = n;
        while (n < 0 || left > 0) {
            if (std::chrono::steady_clock::now() > m_deadline && n >= 0)
                return false;
            pollfd p = {m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const size_t want = n < 0 ? sizeof buffer : size_t(std::min<qint64>(left, qint64(sizeof buffer)));
            const ssize_t got = ::read(m_fd, buffer, want);
            if (got == 0)
                return false;  // the writer closed
            if (got < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return false;
            }
            m_received.append(buffer, int(got));
            left -= got;
        }
        return true;
    }
    /* The writer still waits after a minute: it gets its bytes taken. */
    void drain()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fired = true;
        }
        take(-1);
    }
    void run()
    {
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        switch (m_behaviour) {
        case TakeAll:
            take(-1);
            return;
        case LeaveAfter:
            if (!take(m_bytes) && std::chrono::steady_clock::now() > m_deadline)
                drain();
            ::close(m_fd);
            m_fd = -1;
            return;
        case StopAfter: {
            take(m_bytes);
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_released; })) {
                lock.unlock();
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            lock.unlock();
            drain();
            return;
        }
        case TakeSlowly:
            while (take(m_bytes))
                std::this_thread::sleep_for(m_pace);
            if (std::chrono::steady_clock::now() > m_deadline)
                drain();
            return;
        }
    }

    const Behaviour m_behaviour;
    const qint64 m_bytes;
    const std::chrono::milliseconds m_pace;
    int m_fd = -1;
    std::chrono::steady_clock::time_point m_deadline;
    QByteArray m_received;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    bool m_fired = false;
    std::thread m_thread;
};

/*
 * Counts the SIGPIPEs delivered to the process while it lives, instead of
 * letting the first end it: a test then sees a write that would have ended
 * the program as a number, not as a crash. It also tells what the writer
 * must leave as it was: the handler in place, this thread's mask, what is
 * pending.
 */
class SigpipeWatch {
public:
    SigpipeWatch()
    {
        s_delivered = 0;
        struct sigaction counting = {};
        counting.sa_handler = [](int) { ++s_delivered; };
        sigemptyset(&counting.sa_mask);
        ::sigaction(SIGPIPE, &counting, &m_previous);
    }
    ~SigpipeWatch() { ::sigaction(SIGPIPE, &m_previous, nullptr); }
    SigpipeWatch(const SigpipeWatch&) = delete;
    SigpipeWatch& operator=(const SigpipeWatch&) = delete;

    static int delivered() { return s_delivered; }
    /* The counting handler is still the one in place. */
    static bool handlerInPlace()
    {
        struct sigaction now = {};
        ::sigaction(SIGPIPE, nullptr, &now);
        return now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN;
    }
    static bool blockedHere()
    {
        sigset_t mask;
        ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        return sigismember(&mask, SIGPIPE) == 1;
    }
    static bool pending()
    {
        sigset_t set;
        sigemptyset(&set);
        ::sigpending(&set);
        return sigismember(&set, SIGPIPE) == 1;
    }

private:
    static inline volatile sig_atomic_t s_delivered = 0;
    struct sigaction m_previous = {};
};

/* Sets the process's umask while it lives. */
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    const mode_t m_old;
};

inline mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::stat(encoded(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(0);
}

} // namespace placement

#endif // PLACEMENTFOLDERS_H
