#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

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

TEST(SweepSaver, AutoSavePathFormatsTheTemplateInsideTheFolder)
{
    QTemporaryDir dir;
    const QDateTime at(QDate(2026, 6, 21), QTime(14, 5, 33, 123));
    QString error;
    const QString path = SweepSaver::autoSavePath(dir.path(), "HH.MM.dd_hh.mm.ss.z_'osc_sweep.npy'", at, &error);
    EXPECT_EQ(path, QDir(dir.path()).filePath("14.06.21_14.05.33.123_osc_sweep.npy"));

    /* A file of that name is kept: the next sweep gets a number. */
    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_EQ(SweepSaver::autoSavePath(dir.path(), "HH.MM.dd_hh.mm.ss.z_'osc_sweep.npy'", at, &error),
              QDir(dir.path()).filePath("14.06.21_14.05.33.123_osc_sweep_2.npy"));

    for (const char* bad : {"'../'hh.mm'.npy'", "'sub/'hh'.npy'", "", "'..'"}) {
        error.clear();
        EXPECT_TRUE(SweepSaver::autoSavePath(dir.path(), bad, at, &error).isEmpty()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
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
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SweepSaver::saveSweep(dir.filePath("one.npy"), store, 8, &error));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    store.fail = false;
    EXPECT_TRUE(SweepSaver::saveSweeps(dir.filePath("all.npy"), store, 8, {{0, 2}}, &error));
    EXPECT_EQ(QFileInfo(dir.filePath("all.npy")).size(), 80 + 2 * 8 * 4);
    EXPECT_EQ(store.maps, 3);
    EXPECT_EQ(store.unmaps, 1);
}

} // namespace
