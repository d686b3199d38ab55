#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <numeric>
#include <vector>

#include "MessageLog.h"
#include "SmallDisk.h"
#include "SpectrumFile.h"
#include "SpectrumRows.h"

namespace {

/* A store of tsize rows of fsize bins whose value is its index, with the head
 * moved on by frames frames of one row each. */
struct Store {
    Store(qint64 fsize, qint64 tsize, int frames) : values(size_t(fsize * tsize))
    {
        std::iota(values.begin(), values.end(), 0.0f);
        rows.setNavgs(1);
        rows.resize(fsize, tsize);
        for (int i = 0; i < frames; ++i) {
            rows.rowForFrame();
            rows.frameAveraged(1);
        }
    }
    std::vector<float> values;
    SpectrumRows rows;
};

TEST(SpectrumFile, RawFileHoldsTheSavedRowsOldestFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.raw");
    Store store(3, 4, 4 + 2); /* wrapped, head at row 1: rows 2, 3, 0 */
    ASSERT_TRUE(SpectrumFile::write(path, store.values.data(), store.rows));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 9 * 4);
    const auto* v = reinterpret_cast<const float*>(bytes.constData());
    const float expected[] = {6, 7, 8, 9, 10, 11, 0, 1, 2};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(v[i], expected[i]) << i;
}

TEST(SpectrumFile, NothingToSaveWritesNoFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.npy");
    Store store(3, 4, 2);
    MessageLog log;
    EXPECT_FALSE(SpectrumFile::write(path, store.values.data(), store.rows));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(log.contains("no complete spectra to save"));
}

TEST(SpectrumFile, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    Store store(3, 4, 3);
    const QString cases[] = {
        dir.filePath("missing/folder/spectra.npy"),
        dir.path(), /* a folder, not a file */
    };
    for (const QString& path : cases) {
        MessageLog log;
        EXPECT_FALSE(SpectrumFile::write(path, store.values.data(), store.rows)) << qPrintable(path);
        EXPECT_TRUE(log.contains("could not save spectra to")) << qPrintable(path);
    }
}

TEST(SpectrumFile, StoredSpectraThatCannotBeReadWriteNoFile)
{
    /* The GPU store could not be mapped: nothing to write from. */
    QTemporaryDir dir;
    const QString path = dir.filePath("unread.mat");
    Store store(3, 4, 3);
    MessageLog log;
    EXPECT_FALSE(SpectrumFile::write(path, nullptr, store.rows));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(log.contains("could not save spectra to"));
}

TEST(SpectrumFile, AFullDiskIsReported)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    Store store(1024, 8, 8);
    MessageLog log;
    EXPECT_FALSE(SpectrumFile::write("/dev/full", store.values.data(), store.rows));
    EXPECT_TRUE(log.contains("could not save spectra to"));
}

} // namespace

namespace {

/* A save over spectra saved before, on a disk that cannot take the new
 * ones: the old file stays as it was, nothing is left beside it, and the
 * failure names the file and the reason. (Every form does: the array
 * file's own test goes through them.) */
TEST(SpectrumFile, AFailedSaveKeepsTheFileItWouldReplace)
{
    Store store(16384, 8, 8);  // seven complete rows of 64 KiB
    SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const QByteArray old = disk.put("spectra.mat", 100 * 1024);
    ASSERT_FALSE(old.isEmpty());
    MessageLog log;
    QString error;
    EXPECT_FALSE(SpectrumFile::write(disk.filePath("spectra.mat"), store.values.data(), store.rows, &error));
    EXPECT_TRUE(error.contains(disk.filePath("spectra.mat"))) << qPrintable(error);
    EXPECT_TRUE(error.contains("No space left on device")) << qPrintable(error);
    EXPECT_EQ(disk.contents("spectra.mat"), old);
    EXPECT_EQ(disk.entries(), QStringList({"spectra.mat"}));
}

TEST(SpectrumFile, NothingToSaveSaysSoInWords)
{
    QTemporaryDir dir;
    Store store(3, 4, 1);
    QString error;
    EXPECT_FALSE(SpectrumFile::write(dir.filePath("none.npy"), store.values.data(), store.rows, &error));
    EXPECT_TRUE(error.contains(dir.filePath("none.npy"))) << qPrintable(error);
    EXPECT_TRUE(error.contains("no spectrum is complete")) << qPrintable(error);
}

} // namespace
