#include "FilePlacement.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

/* A name for a file being written, in the folder of target: the target's
 * name and a tag where that fits, else a short one. */
QString temporaryName(const QString& target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    const QString name = QFileInfo(target).fileName() + QLatin1Char('.') + tag;
    if (encoded(name).size() <= FilePlacement::kMaxNameBytes)
        return name;
    return QStringLiteral(".tessivane-") + tag;
}

/* Where a file open under a descriptor can be reached by name. */
QByteArray descriptorPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

/* What a file system says when it lacks a call altogether (a no-replace
 * rename, hard links; FUSE file systems and network shares), rather than
 * refusing it for this file. */
bool lacksTheCall(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("device");
    if (S_ISSOCK(mode))
        return QStringLiteral("socket");
    return QStringLiteral("special file");
}

/* Copies every byte of the file open as from, from its start, to to; 0 or
 * the reason it stopped. The kernel copies where it can, else it goes
 * through a buffer. */
int copyAll(int from, int to)
{
    struct stat st;
    if (::fstat(from, &st) != 0)
        return errno;
    off_t at = 0;
    bool kernelCopies = true;
    std::vector<char> buffer;
    while (at < st.st_size) {
        const size_t left = size_t(st.st_size - at);
        if (kernelCopies) {
            const ssize_t n = ::copy_file_range(from, &at, to, nullptr, left, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return EIO;  // the file ended early
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
                return errno;
            kernelCopies = false;
        }
        if (buffer.empty())
            buffer.resize(size_t(1) << 20);
        const ssize_t n = ::pread(from, buffer.data(), std::min(buffer.size(), left), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                return errno;
            done += w;
        }
        at += n;
    }
    return 0;
}

/* The most one write() is asked to take. */
constexpr qint64 kMaxPiece = qint64(1) << 30;

/* The process's umask, read without setting it: umask() can only be read
 * by changing it, which would change it for a file another thread creates
 * meanwhile. Where the kernel does not say, the most private answer. */
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    return 077;
}

/* Holds SIGPIPE back in this thread while it lives, so that a write to a
 * pipe whose reader has left fails with EPIPE instead of ending the
 * process. The writer is a part of whatever program uses it and runs on
 * any of its threads (the GUI thread, the render thread): it asks nothing
 * of the program's signal settings and changes none of them. A SIGPIPE the
 * write raised is taken before the thread's mask goes back; one that was
 * pending already is left for the program. */
class SigpipeHeld {
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        m_wasPending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        m_held = ::pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old) == 0;
    }
    ~SigpipeHeld()
    {
        if (!m_held)
            return;
        const int saved = errno;
        if (m_raised && !m_wasPending) {
            const struct timespec now = {0, 0};
            while (::sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
        errno = saved;
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

    /* A write failed with EPIPE: the kernel raised SIGPIPE for it. */
    void raised() { m_raised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_wasPending = false;
    bool m_held = false;
    bool m_raised = false;
};

/* Removes path if it still is the file described by mine, and not what
 * someone put there meanwhile. */
void removeIfSame(const QByteArray& path, const struct stat& mine)
{
    struct stat there;
    if (::lstat(path.constData(), &there) == 0 && there.st_dev == mine.st_dev && there.st_ino == mine.st_ino)
        ::unlink(path.constData());
}

} // namespace

FilePlacement::FilePlacement(const QString& name, Mode mode) : m_name(name), m_mode(mode) {}

FilePlacement::~FilePlacement()
{
    discard();
}

bool FilePlacement::refuse(const QString& what)
{
    if (m_failure.isEmpty())
        m_failure = what;
    return false;
}

bool FilePlacement::refuseWithErrno(const QString& doing, int error)
{
    return refuse(QStringLiteral("%1 %2: %3").arg(doing, m_name, systemReason(error)));
}

bool FilePlacement::refuseTaken()
{
    m_nameTaken = true;
    return refuse(QStringLiteral("cannot create %1: the name is taken").arg(m_name));
}

bool FilePlacement::open()
{
    if (isOpen() || !m_failure.isEmpty())
        return isOpen();
    switch (m_mode) {
    case CreateNew:
        return openNew();
    case ReplaceFile:
        return openBeside();
    case Replace:
        break;
    }
    return openReplacing();
}

bool FilePlacement::openReplacing()
{
    /* A link names the file it leads to: that file is replaced, the link
     * stays. */
    QFileInfo target(m_name);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if (target.isSymLink())
        return refuseWithErrno(QStringLiteral("cannot open"), ELOOP);
    m_target = target.absoluteFilePath();
    const QByteArray path = encoded(m_target);
    struct stat old;
    if (::stat(path.constData(), &old) != 0)
        return openTemporary(nullptr);  // a new name; a missing folder fails there, saying so
    if (S_ISDIR(old.st_mode))
        return refuseWithErrno(QStringLiteral("cannot open"), EISDIR);
    if (!S_ISREG(old.st_mode)) {
        /* A device or a pipe has no place to put a new file in: what is
         * written goes into it. */
        bool regular = false;
        if (openDirect(&regular, &old))
            return true;
        if (!regular)
            return false;  // the failure says why
        /* A regular file took its place meanwhile: it is replaced as one,
         * with the permissions of the file that was opened there. */
    }
    /* A file the user may not write is not replaced either; the system
     * says why (a read-only disk, no permission, the file gone). */
    if (::access(path.constData(), W_OK) != 0) {
        const int error = errno;
        return refuseWithErrno(QStringLiteral("cannot open"), error);
    }
    return openTemporary(&old);
}

bool FilePlacement::openDirect(bool* regular, struct stat* found)
{
    const QByteArray path = encoded(m_target);
    /* Without waiting: a pipe that no program reads would hold the open,
     * and with it the program, for ever. */
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ENXIO && ::stat(path.constData(), &st) == 0 && S_ISFIFO(st.st_mode))
            return refuse(QStringLiteral("cannot open %1: it is a pipe that no program reads").arg(m_name));
        return refuseWithErrno(QStringLiteral("cannot open"), error);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refuseWithErrno(QStringLiteral("cannot open"), error);
    }
    if (S_ISREG(st.st_mode)) {
        ::close(fd);
        *regular = true;
        *found = st;
        return false;
    }
    /* It stays without waiting: write() waits for a slow reader by
     * polling, for as long as the reader keeps taking data. */
    m_descriptor = fd;
    m_direct = true;
    return true;
}

bool FilePlacement::openNew()
{
    struct stat st;
    if (::lstat(encoded(m_name).constData(), &st) == 0)
        return refuseTaken();
    m_target = QFileInfo(m_name).absoluteFilePath();
    return openTemporary(nullptr);
}

bool FilePlacement::openBeside()
{
    m_target = QFileInfo(m_name).absoluteFilePath();
    struct stat old;
    bool held = false;
    if (!besideNameUsable(QStringLiteral("cannot open"), &old, &held))
        return false;
    if (held) {
        const QByteArray path = encoded(m_target);
        if (::access(path.constData(), W_OK) != 0) {
            const int error = errno;
            return refuseWithErrno(QStringLiteral("cannot open"), error);
        }
    }
    return openTemporary(held ? &old : nullptr);
}

bool FilePlacement::besideNameUsable(const QString& doing, struct stat* old, bool* held)
{
    struct stat st;
    *held = false;
    const QByteArray path = encoded(m_target);
    if (::lstat(path.constData(), &st) != 0) {
        const int error = errno;
        return error == ENOENT || refuseWithErrno(doing, error);
    }
    if (S_ISLNK(st.st_mode)) {
        return refuse(QStringLiteral("cannot save %1: it is a link; a file saved beside the chosen one is never "
                                     "written through a link")
                          .arg(m_name));
    }
    if (!S_ISREG(st.st_mode))
        return refuse(
            QStringLiteral("cannot save %1: it is not a regular file but a %2").arg(m_name, kindOf(st.st_mode)));
    *held = true;
    if (old)
        *old = st;
    return true;
}

void FilePlacement::keepMode(mode_t mode)
{
    /* Where the file system keeps no permissions the file has its own:
     * the save goes on. */
    ::fchmod(m_descriptor, mode & 07777);
}

bool FilePlacement::openTemporary(const struct stat* replaced)
{
    const QFileInfo target(m_target);
    const QByteArray folder = encoded(target.absolutePath());
    /* A name the folder cannot take fails now rather than once the whole
     * array has been written. */
    const long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax > 0 && encoded(target.fileName()).size() > nameMax)
        return refuseWithErrno(QStringLiteral("cannot open"), ENAMETOOLONG);
    /* Without a name (O_TMPFILE) nothing is seen in the folder before the
     * file is whole, and nothing is left there should the program end
     * meanwhile; the name it gets at the end comes through /proc. Where the
     * file system has no such files, or /proc is not there, a fresh name of
     * its own that no one else can have opened. Readable too, for the copy
     * a file system without links may need at the end. */
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    struct stat reached;
    if (fd >= 0 && ::stat(descriptorPath(fd).constData(), &reached) != 0) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        int error = 0;
        fd = openNamedTemporary(&m_temporary, &error);
        if (fd < 0)
            return refuseWithErrno(QStringLiteral("cannot open"), error);
    }
    m_descriptor = fd;
    /* A replaced file's permissions go to the new one. A new name gets
     * what the umask leaves, as the unnamed file got at its creation; the
     * named one, created for its owner only, is given them here. */
    if (replaced)
        keepMode(replaced->st_mode);
    else if (!m_temporary.isEmpty())
        keepMode(0666 & ~currentUmask());
    return true;
}

int FilePlacement::openNamedTemporary(QString* path, int* error)
{
    const QDir folder(QFileInfo(m_target).absolutePath());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder.filePath(temporaryName(m_target));
        const QByteArray at = encoded(candidate);
        /* Its owner's alone until it is given its final permissions: a
         * name in the folder can be opened by anyone the folder lets in,
         * and a descriptor opened then would read whatever comes. */
        const int fd = ::open(at.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const int failed = fd < 0 ? errno : 0;
        if (fd >= 0) {
            *path = candidate;
            return fd;
        }
        if (failed != EEXIST) {
            *error = failed;
            return -1;
        }
    }
    *error = EEXIST;
    return -1;
}

qint64 FilePlacement::write(const char* data, qint64 len)
{
    m_writeError.clear();
    if (!isOpen()) {
        m_writeError = systemReason(EBADF);
        return -1;
    }
    if (len <= 0)
        return 0;
    if (m_direct)
        return writeDirect(data, len);
    qint64 done = 0;
    int error = 0;
    while (done < len) {
        const ssize_t n = ::write(m_descriptor, data + done, size_t(std::min(len - done, kMaxPiece)));
        if (n > 0) {
            done += n;
            continue;
        }
        error = n < 0 ? errno : EIO;
        if (error != EINTR)
            break;
        error = 0;
    }
    if (error != 0)
        m_writeError = systemReason(error);
    return done > 0 || error == 0 ? done : -1;
}

qint64 FilePlacement::writeDirect(const char* data, qint64 len)
{
    using Clock = std::chrono::steady_clock;
    SigpipeHeld held;
    const auto limit = std::chrono::milliseconds(m_stallLimitMs);
    auto lastTaken = Clock::now();
    qint64 done = 0;
    int error = 0;
    bool stalled = false;
    while (done < len) {
        const ssize_t n = ::write(m_descriptor, data + done, size_t(std::min(len - done, kMaxPiece)));
        if (n > 0) {
            done += n;
            lastTaken = Clock::now();
            continue;
        }
        const int why = n < 0 ? errno : EAGAIN;
        if (why == EINTR)
            continue;
        if (why != EAGAIN && why != EWOULDBLOCK) {
            error = why;
            break;
        }
        /* Full: wait for the reader to take some, but not for a reader
         * that has stopped taking anything. */
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - (Clock::now() - lastTaken));
        if (left.count() <= 0) {
            stalled = true;
            break;
        }
        pollfd ready = {m_descriptor, POLLOUT, 0};
        if (::poll(&ready, 1, int(left.count())) < 0 && errno != EINTR) {
            error = errno;
            break;
        }
    }
    if (error == EPIPE)
        held.raised();
    if (stalled) {
        m_writeError = QStringLiteral("the reader stopped taking data: nothing was taken for %1 s")
                           .arg(QString::number(m_stallLimitMs / 1000.0));
    } else if (error != 0) {
        m_writeError = systemReason(error);
    }
    return done > 0 || m_writeError.isEmpty() ? done : -1;
}

bool FilePlacement::place()
{
    if (!isOpen()) {
        refuse(QStringLiteral("cannot save %1: it was not opened").arg(m_name));
        discard();
        return false;
    }
    if (m_direct) {
        const int fd = m_descriptor;
        m_descriptor = -1;
        if (::close(fd) != 0) {
            const int error = errno;
            return refuseWithErrno(QStringLiteral("cannot write"), error);
        }
        return m_failure.isEmpty();
    }
    /* On the disk before it takes the old file's place, so that after a
     * crash one of them is there whole. */
    bool placed = false;
    if (::fdatasync(m_descriptor) != 0) {
        const int error = errno;
        refuseWithErrno(QStringLiteral("cannot write"), error);
    } else
        placed = m_mode == CreateNew ? placeNew() : placeReplacing();
    /* Whatever is left: the temporary name, or all of a failed save. */
    discard();
    return placed && m_failure.isEmpty();
}

bool FilePlacement::closeTemporary(bool keepOpen)
{
    /* Closed before the file takes the name, as a network disk may report
     * a failed write only here; a second descriptor keeps the file at
     * hand where it is still to be linked or copied. */
    int kept = -1;
    if (keepOpen && (kept = ::fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0)) < 0) {
        const int error = errno;
        return refuseWithErrno(QStringLiteral("cannot save"), error);
    }
    const int error = ::close(m_descriptor) == 0 ? 0 : errno;
    m_descriptor = kept;
    return error == 0 || refuseWithErrno(QStringLiteral("cannot write"), error);
}

bool FilePlacement::placeReplacing()
{
    if (m_temporary.isEmpty() && !nameTemporary())
        return false;
    if (!closeTemporary(false))
        return false;
    /* A link or another kind of file put at a companion's name while it
     * was written is refused now as at the open. What is put there between
     * this look and the rename is replaced by the rename, which never
     * writes through a link; nothing outside the folder changes. */
    if (m_mode == ReplaceFile) {
        bool held = false;
        if (!besideNameUsable(QStringLiteral("cannot save"), nullptr, &held))
            return false;
    }
    const QByteArray from = encoded(m_temporary);
    const QByteArray to = encoded(m_target);
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        return refuseWithErrno(QStringLiteral("cannot save"), error);
    }
    m_temporary.clear();
    return true;
}

bool FilePlacement::nameTemporary()
{
    const QByteArray self = descriptorPath(m_descriptor);
    const QDir folder(QFileInfo(m_target).absolutePath());
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const QString path = folder.filePath(temporaryName(m_target));
        const QByteArray at = encoded(path);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, at.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_temporary = path;
            return true;
        }
        error = errno;
    }
    if (!lacksTheCall(error))
        return refuseWithErrno(QStringLiteral("cannot save"), error);
    /* A file system with files without names but no links: the bytes go
     * to a named file of their own, created for its owner alone, which
     * takes the unnamed file's permissions before it takes the name. */
    QString path;
    const int fd = openNamedTemporary(&path, &error);
    if (fd < 0)
        return refuseWithErrno(QStringLiteral("cannot save"), error);
    m_temporary = path;
    struct stat unnamed;
    if (::fstat(m_descriptor, &unnamed) == 0)
        ::fchmod(fd, unnamed.st_mode & 07777);
    error = copyAll(m_descriptor, fd);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    ::close(m_descriptor);
    m_descriptor = fd;
    return error == 0 || refuseWithErrno(QStringLiteral("cannot write"), error);
}

bool FilePlacement::placeNew()
{
    if (!closeTemporary(true))
        return false;
    const QByteArray to = encoded(m_target);
    int error = 0;
    if (m_temporary.isEmpty()) {
        /* The unnamed file takes the name itself: a link is never made
         * over anything at its new name, nor through a link there. */
        if (::linkat(AT_FDCWD, descriptorPath(m_descriptor).constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW)
            == 0)
            return true;
        error = errno;
    } else {
        /* Neither follows a link at the new name: a name taken meanwhile,
         * be it by a link, is reported taken. A file system that cannot
         * rename without replacing may link. */
        const QByteArray from = encoded(m_temporary);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
            m_temporary.clear();
            return true;
        }
        error = errno;
        if (lacksTheCall(error)) {
            if (::link(from.constData(), to.constData()) == 0)
                return true;  // the temporary name goes with the rest
            error = errno;
        }
    }
    if (error == EEXIST)
        return refuseTaken();
    if (!lacksTheCall(error))
        return refuseWithErrno(QStringLiteral("cannot save"), error);
    return copyToNewName(m_descriptor);
}

bool FilePlacement::copyToNewName(int from)
{
    /* The exclusive create neither opens what is at the name nor follows a
     * link there. The name shows, still growing, while the copy runs: no
     * other way keeps it from being written through. */
    const QByteArray to = encoded(m_target);
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        return error == EEXIST ? refuseTaken() : refuseWithErrno(QStringLiteral("cannot save"), error);
    }
    struct stat mine = {};
    int error = ::fstat(fd, &mine) == 0 ? 0 : errno;
    if (error == 0)
        error = copyAll(from, fd);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        /* Nothing of it stays: the name goes again, unless it no longer
         * holds this file. */
        removeIfSame(to, mine);
        return refuseWithErrno(QStringLiteral("cannot write"), error);
    }
    return true;
}

void FilePlacement::removeTemporary()
{
    if (!m_temporary.isEmpty())
        ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
}

void FilePlacement::closeDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

void FilePlacement::discard()
{
    closeDescriptor();
    removeTemporary();
}
