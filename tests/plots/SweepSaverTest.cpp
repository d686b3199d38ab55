#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "SmallDisk.h"
#include "SweepSaver.h"

namespace {

std::vector<int> slotsOf(const QVector<SweepSaver::Run>& runs)
{
    std::vector<int> order;
    for (const auto& r : runs)
        for (int i = 0; i < r.count; ++i)
            order.push_back(r.first + i);
    return order;
}

TEST(SweepSaver, CompleteSweepsOldestFirst)
{
    const struct {
        int head;
        bool complete;
        bool wrapped;
        std::vector<int> order;
    } cases[] = {
        {2, false, true, {3, 4, 5, 0, 1}},
        {5, true, true, {1, 2, 3, 4, 5}},
        {5, false, true, {0, 1, 2, 3, 4}},
        {0, true, true, {2, 3, 4, 5, 0}},
        {0, false, true, {1, 2, 3, 4, 5}},
        {5, true, false, {0, 1, 2, 3, 4, 5}},
        {5, false, false, {0, 1, 2, 3, 4}},
        {0, true, false, {0}},
        {0, false, false, {}},
    };
    for (const auto& c : cases) {
        const auto runs = SweepSaver::completeSweeps(c.head, c.complete, 6, c.wrapped);
        EXPECT_EQ(slotsOf(runs), c.order) << c.head << " " << c.complete << " " << c.wrapped;
        EXPECT_EQ(SweepSaver::count(runs), qint64(c.order.size()));
    }
}

TEST(SweepSaver, FileNamesThatLeaveTheFolderAreRefused)
{
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"14.06.21_14.05.33.123_osc_sweep.npy", true},
        {"sweep", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../sweep.npy", false},
        {"a/b.npy", false},
        {"/tmp/x.npy", false},
        {"x..npy", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SweepSaver::isPlainFileName(c.name), c.plain) << c.name;
}

TEST(SweepSaver, AutoSaveNameFormatsTheTemplate)
{
    const QDateTime at(QDate(2026, 6, 21), QTime(14, 5, 33, 123));
    QString error;
    EXPECT_EQ(SweepSaver::autoSaveName("HH.MM.dd_hh.mm.ss.z_'osc_sweep.npy'", at, &error),
              "14.06.21_14.05.33.123_osc_sweep.npy");
    for (const char* bad : {"'../'hh.mm'.npy'", "'sub/'hh'.npy'", "", "'..'"}) {
        error.clear();
        EXPECT_TRUE(SweepSaver::autoSaveName(bad, at, &error).isEmpty()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    const struct {
        const char* name;
        int n;
        const char* numbered;
    } numbers[] = {
        {"a.npy", 1, "a.npy"}, {"a.npy", 2, "a_2.npy"}, {"a.b.mat", 3, "a.b_3.mat"}, {"sweep", 2, "sweep_2"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(SweepSaver::numberedName(c.name, c.n), c.numbered) << c.name << " " << c.n;
    /* A name at the file systems' limit stays there, cut by whole
     * characters (two bytes each here). */
    const struct {
        QString name;
        int n;
        QString numbered;
    } longNames[] = {
        {QString(251, 'n') + ".npy", 2, QString(249, 'n') + "_2.npy"},
        {QString(250, 'n') + ".npy", 10, QString(248, 'n') + "_10.npy"},
        {QString(125, QChar(0xE9)) + ".npy", 2, QString(124, QChar(0xE9)) + "_2.npy"},
        {QString(200, 'n') + ".npy", 2, QString(200, 'n') + "_2.npy"},
    };
    for (const auto& c : longNames)
        EXPECT_EQ(SweepSaver::numberedName(c.name, c.n).toStdString(), c.numbered.toStdString()) << c.n;
}

/* A new sweep's file is never written through a name that exists: a file
 * keeps its contents, a link (even one leading nowhere, out of the folder)
 * is passed over, and the first free numbered name is taken. */
TEST(SweepSaver, NewSweepsTakeTheFirstFreeName)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString name = "14.06.21_14.05.33.123_osc_sweep.npy";
    {
        QFile kept(dir.filePath(name));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("keep");
    }
    ASSERT_TRUE(QFile::link(outside.filePath("escaped.npy"), dir.filePath(SweepSaver::numberedName(name, 2))));
    const float sweep[4] = {1, 2, 3, 4};
    QString error;
    const QString path = SweepSaver::writeNewSweep(dir.path(), name, sweep, 4, &error);
    EXPECT_EQ(path, dir.filePath("14.06.21_14.05.33.123_osc_sweep_3.npy")) << qPrintable(error);
    EXPECT_EQ(QFileInfo(path).size(), 80 + 16);
    QFile kept(dir.filePath(name));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath(SweepSaver::numberedName(name, 2))).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              3);

    /* A name of 255 bytes, taken: its numbered name fits too. */
    const QString longest = QString(251, 'n') + ".npy";
    EXPECT_EQ(SweepSaver::writeNewSweep(dir.path(), longest, sweep, 4, &error), dir.filePath(longest));
    EXPECT_EQ(SweepSaver::writeNewSweep(dir.path(), longest, sweep, 4, &error),
              dir.filePath(SweepSaver::numberedName(longest, 2)))
        << qPrintable(error);

    error.clear();
    EXPECT_TRUE(SweepSaver::writeNewSweep(dir.path(), "../up.npy", sweep, 4, &error).isEmpty());
    EXPECT_TRUE(error.contains("would leave the folder")) << qPrintable(error);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dir.path()).dir().filePath("up.npy")));
}

/* What saves do in their folder, as inotify reports it: entries made there
 * (created, or moved in from elsewhere) and files written, named or not (a
 * file without a name, O_TMPFILE, is reported too). However a file is built
 * and put in place, one save makes and writes a few. Opens are watched too,
 * though not counted: inotify merges an event into the one before it when
 * both are alike, and files without a name that follow one another can be
 * alike (the same inode number, freed and taken again); an open between two
 * closes keeps them apart. */
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                        IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_OPEN);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool watching() const { return m_watch >= 0; }

    struct Seen {
        int made = 0;
        int written = 0;
        bool overflowed = false;
    };
    /* What was reported since the last call: the calls that cause the
     * events queue them before they return. */
    Seen take()
    {
        Seen seen;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return seen;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                seen.made += (event->mask & (IN_CREATE | IN_MOVED_TO)) != 0;
                seen.written += (event->mask & IN_CLOSE_WRITE) != 0;
                seen.overflowed = seen.overflowed || (event->mask & IN_Q_OVERFLOW) != 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    int m_watch = -1;
};

int g_logged = 0;
QLoggingCategory::CategoryFilter g_rules = nullptr;

/* The lines logged while f runs, debug lines too: the program logs them,
 * while the tests' environment turns them off. */
template <typename F>
int linesLoggedBy(F f)
{
    g_rules = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter([](QLoggingCategory* category) {
        g_rules(category);
        category->setEnabled(QtDebugMsg, true);
    });
    g_logged = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++g_logged; });
    f();
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(g_rules);
    return g_logged;
}

/* A fixed template meets every earlier sweep's file again at each sweep:
 * they are passed over at no cost beyond a look at the name. Building (and
 * discarding) a file for each, or logging lines for each, slowed the sweeps
 * and filled the log by the megabyte. A save past 100 taken names makes,
 * writes and logs what the first save into the empty folder did: a little
 * more for its numbered name would do, one more per taken name would not. */
TEST(SweepSaver, TakenNamesArePassedOverQuietly)
{
    constexpr int kTaken = 100;
    constexpr int kLeeway = 3;
    QTemporaryDir dir;
    FolderWatch watch(dir.path());
    ASSERT_TRUE(watch.watching()) << "inotify: " << std::strerror(errno);
    const float sweep[4] = {1, 2, 3, 4};
    QString error;
    QString path;
    auto save = [&] { path = SweepSaver::writeNewSweep(dir.path(), "f.npy", sweep, 4, &error); };
    const int firstLines = linesLoggedBy(save);
    const FolderWatch::Seen first = watch.take();
    ASSERT_EQ(path, dir.filePath("f.npy")) << qPrintable(error);
    // The watch sees a save.
    ASSERT_GE(first.made, 1);
    ASSERT_GE(first.written, 1);
    EXPECT_GT(firstLines, 0) << "the save's own lines";

    for (int n = 2; n <= kTaken; ++n)
        ASSERT_FALSE(SweepSaver::writeNewSweep(dir.path(), "f.npy", sweep, 4, &error).isEmpty()) << qPrintable(error);
    watch.take();
    const int pastLines = linesLoggedBy(save);
    const FolderWatch::Seen past = watch.take();
    EXPECT_EQ(path, dir.filePath("f_101.npy")) << qPrintable(error);
    ASSERT_FALSE(past.overflowed);
    EXPECT_LE(past.made, first.made + kLeeway) << "entries made in the folder by one save past " << kTaken
                                               << " taken names; the first save made " << first.made;
    EXPECT_LE(past.written, first.written + kLeeway) << "files written by one save past " << kTaken
                                                     << " taken names; the first save wrote " << first.written;
    EXPECT_LE(pastLines, firstLines + kLeeway) << "lines logged by one save past " << kTaken
                                               << " taken names; the first save logged " << firstLines;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              kTaken + 1);
}

/* Full or read-only, the disk keeps what it had: a save over an existing
 * file fails with its reason and leaves that file as it was, and a new
 * sweep's save leaves no file at all. */
TEST(SweepSaver, AFailedSaveKeepsWhatIsOnDisk)
{
    SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const QByteArray old = disk.put("sweeps.txt", 160 * 1024);
    ASSERT_FALSE(old.isEmpty());
    std::vector<float> store(6 * 10000, 0.5f);
    const auto runs = SweepSaver::completeSweeps(5, true, 6, false);
    /* Every form does: the array file's own test goes through them. */
    QString error;
    EXPECT_FALSE(SweepSaver::writeSweeps(disk.filePath("sweeps.txt"), store.data(), 10000, runs, &error));
    EXPECT_TRUE(error.contains(disk.filePath("sweeps.txt"))) << qPrintable(error);
    EXPECT_TRUE(error.contains("No space left on device")) << qPrintable(error);
    EXPECT_EQ(disk.contents("sweeps.txt"), old);
    EXPECT_EQ(disk.entries(), QStringList({"sweeps.txt"}));
    error.clear();
    const QString name = "14.06.21_14.05.33.123_osc_sweep.npy";
    std::vector<float> sweep(100000, 0.25f);
    EXPECT_TRUE(SweepSaver::writeNewSweep(disk.path(), name, sweep.data(), qint64(sweep.size()), &error).isEmpty());
    EXPECT_TRUE(error.contains(disk.filePath(name))) << qPrintable(error);
    EXPECT_TRUE(error.contains("No space left on device")) << qPrintable(error);
    EXPECT_EQ(disk.entries(), QStringList({"sweeps.txt"}));

    ASSERT_TRUE(disk.makeReadOnly());
    error.clear();
    EXPECT_FALSE(SweepSaver::writeSweeps(disk.filePath("sweeps.txt"), store.data(), 1, {{0, 1}}, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_TRUE(SweepSaver::writeNewSweep(disk.path(), name, sweep.data(), 1, &error).isEmpty());
    EXPECT_TRUE(error.contains("Read-only file system")) << qPrintable(error);
    EXPECT_EQ(disk.contents("sweeps.txt"), old);
    EXPECT_EQ(disk.entries(), QStringList({"sweeps.txt"}));
}

TEST(SweepSaver, SavedFilesHoldHeaderAndData)
{
    QTemporaryDir dir;
    std::vector<float> store(6 * 10);
    for (size_t i = 0; i < store.size(); ++i)
        store[i] = float(i);
    const auto runs = SweepSaver::completeSweeps(2, false, 6, true);
    QString error;
    const struct {
        const char* name;
        qint64 header;
    } cases[] = {{"s.npy", 80}, {"s.mat", 192}, {"s.bin", 0}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        EXPECT_TRUE(SweepSaver::writeSweeps(path, store.data(), 10, runs, &error)) << c.name;
        EXPECT_EQ(QFileInfo(path).size(), c.header + 5 * 10 * 4) << c.name;
    }
    EXPECT_TRUE(SweepSaver::writeSweep(dir.filePath("one.txt"), store.data(), 10, &error));
    QFile text(dir.filePath("one.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), QByteArray("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"));
}

TEST(SweepSaver, FailedSavesAreReported)
{
    QTemporaryDir dir;
    std::vector<float> store(2 * 4096, 1.0f);
    /* A folder that is gone, and a disk that is full (every write to
     * /dev/full fails). */
    ASSERT_TRUE(QFile::link("/dev/full", dir.filePath("full.npy")));
    ASSERT_TRUE(QFile::link("/dev/full", dir.filePath("full.mat")));
    ASSERT_TRUE(QFile::link("/dev/full", dir.filePath("full.txt")));
    const QString paths[] = {dir.filePath("gone/s.npy"), dir.filePath("full.npy"), dir.filePath("full.mat"),
                             dir.filePath("full.txt")};
    for (const QString& path : paths) {
        QString error;
        EXPECT_FALSE(SweepSaver::writeSweeps(path, store.data(), 4096, {{0, 2}}, &error)) << qPrintable(path);
        EXPECT_FALSE(error.isEmpty()) << qPrintable(path);
        error.clear();
        EXPECT_FALSE(SweepSaver::writeSweep(path, store.data(), 4096, &error)) << qPrintable(path);
        EXPECT_FALSE(error.isEmpty()) << qPrintable(path);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

} // namespace

namespace {

/* A sweep store whose mapping can fail. */
struct MappedStore : SweepSaver::Source {
    const float* map() override
    {
        ++maps;
        return fail ? nullptr : data.data();
    }
    void unmap() override { ++unmaps; }

    std::vector<float> data = std::vector<float>(3 * 8, 2.0f);
    bool fail = false;
    int maps = 0;
    int unmaps = 0;
};

TEST(SweepSaver, AStoreThatCannotBeMappedMakesNoFile)
{
    QTemporaryDir dir;
    MappedStore store;
    store.fail = true;
    QString error;
    EXPECT_FALSE(SweepSaver::saveSweeps(dir.filePath("all.npy"), store, 8, {{0, 2}}, &error));
    EXPECT_TRUE(error.contains(dir.filePath("all.npy"))) << qPrintable(error);
    EXPECT_FALSE(SweepSaver::saveSweep(dir.filePath("one.npy"), store, 8, &error));
    EXPECT_TRUE(error.contains(dir.filePath("one.npy"))) << qPrintable(error);
    EXPECT_TRUE(SweepSaver::saveNewSweep(dir.path(), "new.npy", store, 8, &error).isEmpty());
    EXPECT_TRUE(error.contains(dir.filePath("new.npy"))) << qPrintable(error);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    store.fail = false;
    EXPECT_TRUE(SweepSaver::saveSweeps(dir.filePath("all.npy"), store, 8, {{0, 2}}, &error));
    EXPECT_EQ(QFileInfo(dir.filePath("all.npy")).size(), 80 + 2 * 8 * 4);
    EXPECT_EQ(store.maps, 4);
    EXPECT_EQ(store.unmaps, 1);
}

} // namespace
