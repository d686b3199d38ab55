#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>

#include "FilePlacement.h"
#include "PlacementFolders.h"

using namespace placement;

namespace {

class FilePlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_outside.isValid());
        ASSERT_TRUE(prepareOutside(m_outside.path()));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString outside(const QString& name) const { return m_outside.filePath(name); }
    QStringList folder() const { return describe(m_dir.path()); }
    QStringList outsideFolder() const { return describe(m_outside.path()); }

    /* Opens, writes bytes and places: false when a step fails. */
    static bool save(FilePlacement& file, const QByteArray& bytes)
    {
        if (!file.open())
            return false;
        if (!writeAll(file.descriptor(), bytes)) {
            file.discard();
            return false;
        }
        return file.place();
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
};

const char* modeName(FilePlacement::Mode mode)
{
    switch (mode) {
    case FilePlacement::Replace:
        return "Replace";
    case FilePlacement::CreateNew:
        return "CreateNew";
    case FilePlacement::ReplaceFile:
        return "ReplaceFile";
    }
    return "?";
}

} // namespace

/* Each mode puts the whole file at the name and leaves nothing else in the
 * folder; Replace goes through a link to the file it leads to. */
TEST_F(FilePlacementTest, EveryModeSavesWholeAndLeavesNoOtherFile)
{
    const struct {
        FilePlacement::Mode mode;
        Planted before;
        qint64 bytes;
    } rows[] = {
        {FilePlacement::Replace, Planted::Nothing, 0},
        {FilePlacement::Replace, Planted::Nothing, 100000},
        {FilePlacement::Replace, Planted::File, 5},
        {FilePlacement::Replace, Planted::LinkOut, 100000},
        {FilePlacement::CreateNew, Planted::Nothing, 0},
        {FilePlacement::CreateNew, Planted::Nothing, 100000},
        {FilePlacement::ReplaceFile, Planted::Nothing, 5},
        {FilePlacement::ReplaceFile, Planted::File, 100000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(modeName(row.mode)) + " over " + nameOf(row.before) + ", "
                     + std::to_string(row.bytes) + " bytes");
        ASSERT_TRUE(plant(row.before, path("a.npy"), m_outside.path()));
        const QByteArray bytes = pattern(row.bytes);
        FilePlacement file(path("a.npy"), row.mode);
        EXPECT_TRUE(save(file, bytes)) << file.failure().toStdString();
        EXPECT_TRUE(file.failure().isEmpty());
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(readFile(path("a.npy")), bytes);
        if (row.before == Planted::LinkOut) {
            EXPECT_EQ(folder(), QStringList({"a.npy: link -> " + outside("kept")})) << joined(folder());
            EXPECT_EQ(readFile(outside("kept")), bytes);
            writeFile(outside("kept"), "outside");
        } else {
            EXPECT_EQ(folder().size(), 1) << joined(folder());
        }
        EXPECT_EQ(outsideFolder(), QStringList({"kept: file outside", "pipe: pipe"})) << joined(outsideFolder());
        QFile::remove(path("a.npy"));
    }
}

/* What the open refuses, before anything is written: a folder at the name
 * of a replacing save, a name taken for a new one, a pipe that no program
 * reads (at once, not after waiting for one), a name too long for the
 * folder, a missing folder. Nothing in the folder or outside changes. */
TEST_F(FilePlacementTest, RefusalsAtTheOpen)
{
    const QString tooLong = QString(252, QLatin1Char('n')) + QStringLiteral(".npy");
    const struct {
        FilePlacement::Mode mode;
        Planted planted;
        const char* name;
        const char* why;  // null: the name is taken
    } rows[] = {
        {FilePlacement::Replace, Planted::Folder, "a.npy", "Is a directory"},
        {FilePlacement::Replace, Planted::Pipe, "a.npy", "it is a pipe that no program reads"},
        {FilePlacement::Replace, Planted::LinkToPipe, "a.npy", "it is a pipe that no program reads"},
        {FilePlacement::CreateNew, Planted::File, "a.npy", nullptr},
        {FilePlacement::CreateNew, Planted::Folder, "a.npy", nullptr},
        {FilePlacement::CreateNew, Planted::LinkOut, "a.npy", nullptr},
        {FilePlacement::CreateNew, Planted::DanglingLink, "a.npy", nullptr},
        {FilePlacement::CreateNew, Planted::Pipe, "a.npy", nullptr},
        {FilePlacement::Replace, Planted::Nothing, "long", "File name too long"},
        {FilePlacement::CreateNew, Planted::Nothing, "long", "File name too long"},
        {FilePlacement::ReplaceFile, Planted::Nothing, "long", "File name too long"},
        {FilePlacement::Replace, Planted::Nothing, "missing/a.npy", "No such file or directory"},
        {FilePlacement::CreateNew, Planted::Nothing, "missing/a.npy", "No such file or directory"},
        {FilePlacement::ReplaceFile, Planted::Nothing, "missing/a.npy", "No such file or directory"},
    };
    for (const auto& row : rows) {
        const QString given = QString::fromLatin1(row.name);
        const QString name = given == QLatin1String("long") ? tooLong : given;
        SCOPED_TRACE(std::string(modeName(row.mode)) + " of " + name.left(20).toStdString() + " holding "
                     + nameOf(row.planted));
        ASSERT_TRUE(plant(row.planted, path(name), m_outside.path()));
        const QStringList before = folder();
        {
            PipeWatchdog watchdog({path(name), outside("pipe")});
            FilePlacement file(path(name), row.mode);
            EXPECT_FALSE(file.open());
            EXPECT_FALSE(watchdog.fired()) << "the open waited for a reader";
            EXPECT_FALSE(file.isOpen());
            EXPECT_EQ(file.nameTaken(), row.why == nullptr);
            if (row.why)
                EXPECT_TRUE(file.failure().contains(row.why)) << file.failure().toStdString();
            else
                EXPECT_TRUE(file.failure().contains("the name is taken")) << file.failure().toStdString();
            EXPECT_TRUE(file.failure().contains(path(name))) << file.failure().toStdString();
            EXPECT_FALSE(file.place());
        }
        EXPECT_EQ(folder(), before) << joined(folder());
        EXPECT_EQ(outsideFolder(), QStringList({"kept: file outside", "pipe: pipe"})) << joined(outsideFolder());
        ::unlink(encoded(path(name)).constData());
        ::rmdir(encoded(path(name)).constData());
    }
}

/* A file saved beside the chosen one goes only where the name is free or
 * holds a regular file: a link, dangling or not, a pipe, a socket or a
 * folder is refused at the open, with words that say why, and nothing
 * outside the folder changes. */
TEST_F(FilePlacementTest, ACompanionReplacesOnlyARegularFile)
{
    const struct {
        Planted planted;
        const char* why;  // null: saved
    } rows[] = {
        {Planted::Nothing, nullptr},
        {Planted::File, nullptr},
        {Planted::LinkOut, "it is a link; a file saved beside the chosen one is never written through a link"},
        {Planted::DanglingLink, "it is a link; a file saved beside the chosen one is never written through a link"},
        {Planted::LinkToPipe, "it is a link"},
        {Planted::Pipe, "it is not a regular file but a pipe"},
        {Planted::Socket, "it is not a regular file but a socket"},
        {Planted::Folder, "it is not a regular file but a directory"},
    };
    const QByteArray bytes = pattern(1000);
    for (const auto& row : rows) {
        SCOPED_TRACE(nameOf(row.planted));
        ASSERT_TRUE(plant(row.planted, path("a_sync.npy"), m_outside.path()));
        const QStringList before = folder();
        {
            PipeWatchdog watchdog({path("a_sync.npy"), outside("pipe")});
            FilePlacement file(path("a_sync.npy"), FilePlacement::ReplaceFile);
            EXPECT_EQ(save(file, bytes), row.why == nullptr) << file.failure().toStdString();
            EXPECT_FALSE(watchdog.fired()) << "the save waited for a reader";
            EXPECT_FALSE(file.nameTaken());
            if (row.why) {
                EXPECT_TRUE(file.failure().contains(row.why)) << file.failure().toStdString();
                EXPECT_TRUE(file.failure().contains(path("a_sync.npy"))) << file.failure().toStdString();
            }
        }
        if (row.why) {
            EXPECT_EQ(folder(), before) << joined(folder());
        } else {
            EXPECT_EQ(readFile(path("a_sync.npy")), bytes);
            EXPECT_EQ(folder().size(), 1) << joined(folder());
        }
        EXPECT_EQ(outsideFolder(), QStringList({"kept: file outside", "pipe: pipe"})) << joined(outsideFolder());
        ::unlink(encoded(path("a_sync.npy")).constData());
        ::rmdir(encoded(path("a_sync.npy")).constData());
    }
}

/* What is put at a companion's name while it is written is refused when
 * the file is to be put in place, as at the open: the file never goes
 * through a link put there, nor over a pipe, a socket or a folder, and
 * nothing of the save is left. */
TEST_F(FilePlacementTest, ACompanionIsCheckedAgainWhenPlaced)
{
    const struct {
        Planted before;
        Planted meanwhile;
        const char* why;
    } rows[] = {
        {Planted::Nothing, Planted::LinkOut, "it is a link"},
        {Planted::Nothing, Planted::DanglingLink, "it is a link"},
        {Planted::File, Planted::LinkOut, "it is a link"},
        {Planted::File, Planted::DanglingLink, "it is a link"},
        {Planted::Nothing, Planted::Pipe, "it is not a regular file but a pipe"},
        {Planted::File, Planted::Socket, "it is not a regular file but a socket"},
        {Planted::Nothing, Planted::Folder, "it is not a regular file but a directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(nameOf(row.before)) + ", then " + nameOf(row.meanwhile));
        ASSERT_TRUE(plant(row.before, path("a_trig.txt"), m_outside.path()));
        FilePlacement file(path("a_trig.txt"), FilePlacement::ReplaceFile);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        ASSERT_TRUE(writeAll(file.descriptor(), pattern(1000)));
        QFile::remove(path("a_trig.txt"));
        ASSERT_TRUE(plant(row.meanwhile, path("a_trig.txt"), m_outside.path()));
        const QStringList planted = describe(m_dir.path()).filter(QStringLiteral("a_trig.txt:"));
        EXPECT_FALSE(file.place());
        EXPECT_TRUE(file.failure().contains(row.why)) << file.failure().toStdString();
        EXPECT_EQ(folder(), planted) << joined(folder());
        EXPECT_EQ(outsideFolder(), QStringList({"kept: file outside", "pipe: pipe"})) << joined(outsideFolder());
        ::unlink(encoded(path("a_trig.txt")).constData());
        ::rmdir(encoded(path("a_trig.txt")).constData());
    }
}

/* A new file goes to its name only while it is free: whatever appears
 * there while it is written (a file, a link, dangling or not, a folder, a
 * pipe) keeps the name, is not written through, and the name is reported
 * taken; nothing of the save is left. */
TEST_F(FilePlacementTest, ANewNameTakenMeanwhileIsNotWrittenThrough)
{
    for (Planted meanwhile :
         {Planted::File, Planted::LinkOut, Planted::DanglingLink, Planted::Folder, Planted::Pipe}) {
        SCOPED_TRACE(nameOf(meanwhile));
        FilePlacement file(path("s1.npy"), FilePlacement::CreateNew);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        ASSERT_TRUE(writeAll(file.descriptor(), pattern(1000)));
        ASSERT_TRUE(plant(meanwhile, path("s1.npy"), m_outside.path()));
        const QStringList planted = folder().filter(QStringLiteral("s1.npy:"));
        {
            PipeWatchdog watchdog({path("s1.npy")});
            EXPECT_FALSE(file.place());
            EXPECT_FALSE(watchdog.fired());
        }
        EXPECT_TRUE(file.nameTaken());
        EXPECT_TRUE(file.failure().contains("cannot create " + path("s1.npy") + ": the name is taken"))
            << file.failure().toStdString();
        EXPECT_EQ(folder(), planted) << joined(folder());
        EXPECT_EQ(planted.size(), 1);
        EXPECT_EQ(outsideFolder(), QStringList({"kept: file outside", "pipe: pipe"})) << joined(outsideFolder());
        ::unlink(encoded(path("s1.npy")).constData());
        ::rmdir(encoded(path("s1.npy")).constData());
    }
}

/* A pipe that a program reads is written directly, every byte, however
 * many more than the pipe holds at once; the pipe and a link to it stay. */
TEST_F(FilePlacementTest, APipeThatAProgramReadsGetsEveryByte)
{
    const QByteArray bytes = pattern(1 << 20);
    for (Planted planted : {Planted::Pipe, Planted::LinkToPipe}) {
        SCOPED_TRACE(nameOf(planted));
        ASSERT_TRUE(plant(planted, path("a.raw"), m_outside.path()));
        const QStringList before = folder();
        const int reader = ::open(encoded(path("a.raw")).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        FilePlacement file(path("a.raw"), FilePlacement::Replace);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        EXPECT_TRUE(file.isDirect());
        /* The writer is there: the reader may now wait for its bytes. */
        ASSERT_EQ(::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK), 0);
        QByteArray received;
        std::thread reading([&] {
            char buffer[65536];
            ssize_t n;
            while ((n = ::read(reader, buffer, sizeof buffer)) > 0)
                received.append(buffer, int(n));
        });
        const bool written = file.write(bytes.constData(), bytes.size()) == bytes.size();
        const bool placed = file.place();
        reading.join();
        ::close(reader);
        EXPECT_TRUE(written);
        EXPECT_TRUE(placed) << file.failure().toStdString();
        EXPECT_EQ(received.size(), bytes.size());
        EXPECT_TRUE(received == bytes);
        EXPECT_EQ(folder(), before) << joined(folder());
        QFile::remove(path("a.raw"));
    }
}

/* A replaced file keeps its permissions; a new name gets those the umask
 * leaves of 0666, whatever the mode. */
TEST_F(FilePlacementTest, ModesOfNewAndReplacedFiles)
{
    const struct {
        FilePlacement::Mode mode;
        mode_t old;  // 0: a new name
        mode_t umask;
        mode_t expected;
    } rows[] = {
        {FilePlacement::Replace, 0640, 022, 0640},     {FilePlacement::Replace, 0600, 022, 0600},
        {FilePlacement::Replace, 0664, 077, 0664},     {FilePlacement::ReplaceFile, 0640, 022, 0640},
        {FilePlacement::ReplaceFile, 0600, 022, 0600}, {FilePlacement::Replace, 0, 022, 0644},
        {FilePlacement::Replace, 0, 027, 0640},        {FilePlacement::CreateNew, 0, 022, 0644},
        {FilePlacement::CreateNew, 0, 077, 0600},      {FilePlacement::ReplaceFile, 0, 002, 0664},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(modeName(row.mode)) + ", old mode 0" + QString::number(row.old, 8).toStdString()
                     + ", umask 0" + QString::number(row.umask, 8).toStdString());
        if (row.old) {
            ASSERT_TRUE(writeFile(path("m.npy"), "old"));
            ASSERT_EQ(::chmod(encoded(path("m.npy")).constData(), row.old), 0);
        }
        Umask umask(row.umask);
        FilePlacement file(path("m.npy"), row.mode);
        EXPECT_TRUE(save(file, pattern(10))) << file.failure().toStdString();
        EXPECT_EQ(QString::number(modeOf(path("m.npy")), 8).toStdString(),
                  QString::number(row.expected, 8).toStdString());
        QFile::remove(path("m.npy"));
    }
}

/* A save given up, by discard() or by the end of its scope, leaves the
 * folder as it was, an old file whole. */
TEST_F(FilePlacementTest, AGivenUpSaveLeavesNothing)
{
    for (FilePlacement::Mode mode : {FilePlacement::Replace, FilePlacement::CreateNew, FilePlacement::ReplaceFile}) {
        for (Planted before : {Planted::Nothing, Planted::File}) {
            if (mode == FilePlacement::CreateNew && before == Planted::File)
                continue;
            for (bool discard : {true, false}) {
                SCOPED_TRACE(std::string(modeName(mode)) + " over " + nameOf(before)
                             + (discard ? ", discard()" : ", end of scope"));
                ASSERT_TRUE(plant(before, path("g.mat"), m_outside.path()));
                const QStringList was = folder();
                {
                    FilePlacement file(path("g.mat"), mode);
                    ASSERT_TRUE(file.open()) << file.failure().toStdString();
                    ASSERT_TRUE(writeAll(file.descriptor(), pattern(5000)));
                    if (discard) {
                        file.discard();
                        EXPECT_FALSE(file.isOpen());
                        EXPECT_FALSE(file.place());
                    }
                }
                EXPECT_EQ(folder(), was) << joined(folder());
                QFile::remove(path("g.mat"));
            }
        }
    }
}

/* A pipe whose reader leaves, having taken nothing, a little or much,
 * refuses the rest with "Broken pipe": the write says so and the process
 * goes on, whatever the caller's thread does with SIGPIPE. The writer
 * leaves the handler, the thread's mask and a SIGPIPE pending before it as
 * they were, and takes the one its own write raised. */
TEST_F(FilePlacementTest, APipeWhoseReaderLeavesFailsTheWriteNotTheProcess)
{
    enum Caller { Unblocked, Blocked, BlockedWithOnePending };
    const struct {
        qint64 taken;
        Caller caller;
    } rows[] = {
        {0, Unblocked},    {4096, Unblocked},    {200000, Unblocked},
        {4096, Blocked},   {200000, Blocked},    {4096, BlockedWithOnePending},
    };
    const char* const callers[] = {"unblocked", "blocked", "blocked with one pending"};
    const QByteArray bytes = pattern(1 << 20);
    SigpipeWatch watch;
    for (const auto& row : rows) {
        SCOPED_TRACE("the reader takes " + std::to_string(row.taken) + " bytes; SIGPIPE "
                     + callers[row.caller] + " in the writing thread");
        ASSERT_TRUE(plant(Planted::Pipe, path("p.npy"), m_outside.path()));
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        if (row.caller != Unblocked) {
            ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &pipe, nullptr), 0);
        }
        if (row.caller == BlockedWithOnePending) {
            ASSERT_EQ(::pthread_kill(::pthread_self(), SIGPIPE), 0);
        }
        const bool pendingBefore = SigpipeWatch::pending();
        qint64 written = 0;
        QString why;
        {
            PipeReader reader(path("p.npy"), PipeReader::LeaveAfter, row.taken);
            ASSERT_TRUE(reader.opened());
            FilePlacement file(path("p.npy"), FilePlacement::Replace);
            ASSERT_TRUE(file.open()) << file.failure().toStdString();
            reader.start();
            written = file.write(bytes.constData(), bytes.size());
            why = file.writeError();
            EXPECT_FALSE(reader.fired());
        }
        EXPECT_LT(written, bytes.size());
        EXPECT_EQ(why, QStringLiteral("Broken pipe"));
        EXPECT_EQ(SigpipeWatch::delivered(), 0) << "a SIGPIPE reached the process";
        EXPECT_TRUE(SigpipeWatch::handlerInPlace());
        EXPECT_EQ(SigpipeWatch::blockedHere(), row.caller != Unblocked);
        EXPECT_EQ(SigpipeWatch::pending(), pendingBefore);
        if (row.caller == BlockedWithOnePending) {
            const struct timespec now = {0, 0};
            EXPECT_EQ(::sigtimedwait(&pipe, nullptr, &now), SIGPIPE);
        }
        ::pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
        EXPECT_EQ(SigpipeWatch::delivered(), 0) << "a SIGPIPE was left pending";
        QFile::remove(path("p.npy"));
    }
}

/* A reader that holds the pipe open but takes nothing, from the start or
 * after a while, has the write give up once nothing was taken for the
 * stall limit, saying why; what went before stays counted. */
TEST_F(FilePlacementTest, AReaderThatStopsTakingDataFailsTheWrite)
{
    const struct {
        Planted planted;
        qint64 taken;
    } rows[] = {
        {Planted::Pipe, 0},
        {Planted::Pipe, 300000},
        {Planted::LinkToPipe, 0},
    };
    const QByteArray bytes = pattern(1 << 20);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(nameOf(row.planted)) + " whose reader stops after " + std::to_string(row.taken)
                     + " bytes");
        ASSERT_TRUE(plant(row.planted, path("s.raw"), m_outside.path()));
        PipeReader reader(path("s.raw"), PipeReader::StopAfter, row.taken);
        ASSERT_TRUE(reader.opened());
        FilePlacement file(path("s.raw"), FilePlacement::Replace);
        file.setStallLimit(300);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        reader.start();
        const qint64 written = file.write(bytes.constData(), bytes.size());
        EXPECT_FALSE(reader.fired()) << "the write waited for the reader for a minute";
        EXPECT_GE(written, row.taken);
        EXPECT_LT(written, bytes.size());
        EXPECT_EQ(file.writeError(), QStringLiteral("the reader stopped taking data: nothing was taken for 0.3 s"));
        reader.release();
        EXPECT_TRUE(file.place());
        QFile::remove(path("s.raw"));
    }
}

/* A reader that takes the bytes slowly, but keeps taking them, gets every
 * one, even when the whole write lasts far longer than the stall limit. */
TEST_F(FilePlacementTest, ASlowReaderThatKeepsTakingIsNotCutOff)
{
    ASSERT_TRUE(plant(Planted::Pipe, path("slow.raw"), m_outside.path()));
    /* 512 KiB at 4 KiB per 40 ms: some five seconds, each pause far
     * below the two-second limit. */
    const QByteArray bytes = pattern(512 * 1024);
    PipeReader reader(path("slow.raw"), PipeReader::TakeSlowly, 4096, std::chrono::milliseconds(40));
    ASSERT_TRUE(reader.opened());
    qint64 written = 0;
    {
        FilePlacement file(path("slow.raw"), FilePlacement::Replace);
        file.setStallLimit(2000);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        reader.start();
        written = file.write(bytes.constData(), bytes.size());
        EXPECT_TRUE(file.writeError().isEmpty()) << file.writeError().toStdString();
        EXPECT_TRUE(file.place()) << file.failure().toStdString();
    }
    EXPECT_EQ(written, bytes.size());
    EXPECT_TRUE(reader.received() == bytes);
    EXPECT_FALSE(reader.fired());
}

/* A name that turns from a pipe into a file and away again while saves
 * open it: whatever an open meets, a refusal says why. The name changes in
 * single steps (a rename puts each kind in place at once), as fast as the
 * system allows, over many opens: the moments between an open's looks are
 * short. */
TEST_F(FilePlacementTest, ANameThatChangesWhileItIsOpenedNeverFailsSilently)
{
    const QByteArray name = encoded(path("flip.npy"));
    const QByteArray pipe = encoded(path("flip.pipe"));
    const QByteArray file = encoded(path("flip.file"));
    std::atomic<bool> stop{false};
    std::thread flipper([&] {
        while (!stop) {
            ::mkfifo(pipe.constData(), 0600);
            ::rename(pipe.constData(), name.constData());
            const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
            ::rename(file.constData(), name.constData());
            ::unlink(name.constData());
        }
    });
    constexpr int kOpens = 30000;
    int silent = 0;
    int refused = 0;
    for (int i = 0; i < kOpens; ++i) {
        FilePlacement placement(path("flip.npy"), FilePlacement::Replace);
        if (placement.open()) {
            placement.discard();
            continue;
        }
        ++refused;
        if (placement.failure().isEmpty())
            ++silent;
    }
    stop = true;
    flipper.join();
    EXPECT_EQ(silent, 0) << silent << " of " << refused << " refused opens said nothing";
    std::cout << refused << " of " << kOpens << " opens refused" << std::endl;
}
