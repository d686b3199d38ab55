#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ArrayFile.h"
#include "EquationParser.h"
#include "MessageLog.h"
#include "PlacementFolders.h"
#include "SmallDisk.h"

namespace {

class ArrayFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    /* Writes data of dtype and shape to name in the given pieces (bytes). */
    QByteArray write(const QString& name, int dtype, QVector<qint64> shape, const void* data,
                     std::initializer_list<qint64> pieces)
    {
        ArrayFile file(path(name), dtype, shape);
        file.openWithHeader();
        const char* at = static_cast<const char*>(data);
        for (qint64 n : pieces) {
            file.writeData(at, n);
            at += n;
        }
        file.finish();
        return contents(name);
    }

    QTemporaryDir m_dir;
};

/* Every entry of a folder, hidden ones too, by name. */
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

uint32_t u32At(const QByteArray& b, int at)
{
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

uint16_t u16At(const QByteArray& b, int at)
{
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

} // namespace

TEST_F(ArrayFileTest, OneDimensionalShapeGetsAColumn)
{
    ArrayFile file(path("a.npy"), ArrayFile::Float32, {12});
    EXPECT_EQ(file.shape(), QVector<qint64>({12, 1}));
}

TEST_F(ArrayFileTest, NpyHeaderFillsWholeSixteenByteBlocks)
{
    const float five[5] = {1, 2, 3, 4, 5};
    const QByteArray f = write("f.npy", ArrayFile::Float32, {5, 1}, five, {20});
    EXPECT_EQ(f.left(8), QByteArray("\x93NUMPY\x01\x00", 8));
    EXPECT_EQ(u16At(f, 8), 70);
    EXPECT_EQ(f.size(), 80 + 20);
    EXPECT_EQ(f.mid(10, 70), QByteArray("{'descr': '<f4', 'fortran_order': False, 'shape': (5,1,), }          \n"));
    EXPECT_EQ(std::memcmp(f.constData() + 80, five, 20), 0);

    // Headers of arrays too large to write here.
    const QByteArray d = ArrayFile::npyHeader(ArrayFile::Float64, {10485760, 1});
    EXPECT_EQ(u16At(d, 8), 70);
    EXPECT_TRUE(d.endsWith("(10485760,1,), }   \n"));

    // A text whose length already fills the blocks gets no blank: 70 + 10.
    const QByteArray b = ArrayFile::npyHeader(ArrayFile::Uint8, {10000000000LL, 1});
    EXPECT_EQ(u16At(b, 8), 70);
    EXPECT_TRUE(b.endsWith("(10000000000,1,), }\n"));
}

TEST_F(ArrayFileTest, MatHeaderDescribesOneRealMatrix)
{
    const double three[3] = {1.5, -2, 3};
    const QByteArray d = write("d.mat", ArrayFile::Float64, {3, 1}, three, {24});
    ASSERT_EQ(d.size(), 192 + 24);
    EXPECT_TRUE(d.startsWith("MATLAB 5.0 MAT-file, saved from Orvantec Tessivane."));
    struct {
        int offset;
        uint32_t value;
    } fields[] = {
        {128, 14}, {132, 80}, {136, 6}, {140, 8}, {144, 6}, {152, 5}, {156, 8},
        {160, 3}, {164, 1}, {168, 1}, {172, 8}, {184, 9}, {188, 24},
    };
    for (const auto& field : fields)
        EXPECT_EQ(u32At(d, field.offset), field.value) << "offset " << field.offset;
    EXPECT_EQ(u16At(d, 124), 0x0100);
    EXPECT_EQ(d.mid(126, 2), QByteArray("IM"));
    EXPECT_EQ(d.mid(176, 8), QByteArray("ov_array"));
    EXPECT_EQ(std::memcmp(d.constData() + 192, three, 24), 0);

    const float threef[3] = {1, 2, 3};
    const QByteArray f = write("f.mat", ArrayFile::Float32, {3, 1}, threef, {12});
    EXPECT_EQ(f.size(), 192 + 12);  // no padding after the data
    EXPECT_EQ(u32At(f, 144) & 0xFF, 7u);
    EXPECT_EQ(u32At(f, 184), 7u);
}

TEST_F(ArrayFileTest, ByteArrayBecomesAMatUint8Matrix)
{
    const uint8_t bytes[4] = {0, 1, 2, 255};
    const QByteArray b = write("b.mat", ArrayFile::Uint8, {4}, bytes, {4});
    ASSERT_EQ(b.size(), 192 + 4);
    EXPECT_EQ(u32At(b, 144) & 0xFF, 9u);  // uint8 class
    EXPECT_EQ(u32At(b, 184), 2u);         // miUINT8
    EXPECT_EQ(u32At(b, 188), 4u);
}

TEST_F(ArrayFileTest, MatRefusesCountsBeyond32Bits)
{
    MessageLog log;
    for (QVector<qint64> shape : {QVector<qint64>{1LL << 31, 1}, QVector<qint64>{1, 1LL << 31},
                                  QVector<qint64>{1 << 30, 2}}) {
        ArrayFile file(path("big.mat"), ArrayFile::Float32, shape);
        EXPECT_EQ(file.openWithHeader(), -1);
        file.finish();
        EXPECT_EQ(contents("big.mat").size(), 0);
    }
    EXPECT_EQ(log.criticals().filter("array too large for a MAT file").size(), 3);
}

/* MAT stores column by column: rows handed over become MAT columns, so the
 * data go out as they come and a reader gets the array transposed. */
TEST_F(ArrayFileTest, MatOfSeveralColumnsIsWrittenAsItComesTransposed)
{
    const float rows[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const QByteArray m = write("m.mat", ArrayFile::Float32, {2, 3}, rows, {12, 12});
    ASSERT_EQ(m.size(), 192 + 24);
    EXPECT_EQ(u32At(m, 160), 3u);  // MAT rows: the array's columns
    EXPECT_EQ(u32At(m, 164), 2u);
    EXPECT_EQ(std::memcmp(m.constData() + 192, rows, 24), 0);
}

/* Each piece reaches the file when it is handed over: a failure shows in
 * that writeData's result, not only in a log line at close. */
TEST_F(ArrayFileTest, MatOfSeveralColumnsReportsAFullDiskAtTheWrite)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(QFile::link("/dev/full", path("full.mat")));
    MessageLog log;
    std::vector<double> rows(1000 * 10, 0.5);
    ArrayFile file(path("full.mat"), ArrayFile::Float64, {1000, 10});
    ASSERT_EQ(file.openWithHeader(), 0);
    const qint64 half = qint64(rows.size() / 2 * sizeof(double));
    EXPECT_LT(file.writeData(rows.data(), half), half);
    EXPECT_FALSE(file.finish());
    EXPECT_TRUE(file.failure().contains("No space left on device")) << file.failure().toStdString();
}

TEST_F(ArrayFileTest, TextRows)
{
    const uint8_t bytes[3] = {0, 1, 1};
    EXPECT_EQ(write("b.txt", ArrayFile::Uint8, {3, 1}, bytes, {3}), QByteArray("0\r\n1\r\n1\r\n"));
    const float pair[2] = {1.5f, 2};
    EXPECT_EQ(write("f.txt", ArrayFile::Float32, {1, 2}, pair, {8}), QByteArray("1.5, 2\r\n"));
    const double values[] = {0.0001, 0.00001, 123456, 1234567, -3.14159265, 1e100, -0.0};
    EXPECT_EQ(write("d.txt", ArrayFile::Float64, {7, 1}, values, {sizeof values}),
              QByteArray("0.0001\r\n1e-05\r\n123456\r\n1.23457e+06\r\n-3.14159\r\n1e+100\r\n-0\r\n"));
    // A row cut short by the end of a piece still ends its line.
    const float six[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(write("s.txt", ArrayFile::Float32, {2, 3}, six, {20, 4}), QByteArray("1, 2, 3\r\n4, 5\r\n6\r\n"));
}

TEST_F(ArrayFileTest, TextInPiecesOfWholeRowsEqualsOnePiece)
{
    double values[12];
    for (int i = 0; i < 12; ++i)
        values[i] = i * 0.25;
    const QByteArray whole = write("one.txt", ArrayFile::Float64, {4, 3}, values, {96});
    EXPECT_EQ(write("pieces.txt", ArrayFile::Float64, {4, 3}, values, {24, 48, 24}), whole);
}

TEST_F(ArrayFileTest, OtherNamesGetRawBytes)
{
    const float two[2] = {1, 2};
    for (const char* name : {"a.TXT", "a.NPY", "a.Mat", "a.bin", "a"}) {
        ArrayFile file(path(name), ArrayFile::Float32, {2});
        EXPECT_EQ(file.openWithHeader(), 1) << name;
        EXPECT_EQ(file.writeData(two, 8), 8) << name;
        file.finish();
        EXPECT_EQ(contents(name), QByteArray(reinterpret_cast<const char*>(two), 8)) << name;
    }
}

TEST_F(ArrayFileTest, FailuresAreReported)
{
    MessageLog log;
    ArrayFile missing(path("no/such/folder/a.npy"), ArrayFile::Float32, {2});
    EXPECT_EQ(missing.openWithHeader(), -1);
    EXPECT_EQ(missing.writeData("12345678", 8), -1);
    EXPECT_FALSE(log.warnings().filter("failed to open ").isEmpty());
    EXPECT_TRUE(log.warnings().contains("error during write"));

    ArrayFile bad(path("bad.npy"), 7, {2});
    EXPECT_EQ(bad.openWithHeader(), -1);
    EXPECT_EQ(bad.writeMatHeader(), -1);
    ArrayFile badText(path("bad.txt"), 3, {2});
    badText.openWithHeader();
    EXPECT_EQ(badText.writeData("12345678", 8), -1);
    EXPECT_EQ(log.criticals(), QStringList({"unknown dtype 7", "unknown dtype 7", "unknown dtype 3"}));
}

/* Qt takes the locale from the environment; a German one writes decimal
 * commas through printf and reads them through strtod. */
TEST_F(ArrayFileTest, NumbersIgnoreTheProcessLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        const QByteArray locales = m_dir.filePath("locales").toLocal8Bit();
        const QByteArray make = "mkdir -p '" + locales + "' && localedef -i de_DE -f UTF-8 '" + locales
            + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(make.constData()) == 0) {
            setenv("LOCPATH", locales.constData(), 1);
        }
    }
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale to test with";
    QLocale::setDefault(QLocale(QLocale::German));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%g", 1.5);
    ASSERT_STREQ(probe, "1,5");

    const double values[2] = {1.5, 1234567.0};
    const QByteArray text = write("de.txt", ArrayFile::Float64, {1, 2}, values, {16});
    EquationParser parser;
    parser.setEquationString("1.5*2");
    const double value = parser.value();

    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(text, QByteArray("1.5, 1.23457e+06\r\n"));
    EXPECT_EQ(value, 3.0);
}

/* Nothing is multiplied before the shape has been checked, and a shape that
 * cannot be written is refused at open, before the file is touched. */
TEST_F(ArrayFileTest, ShapesAreCheckedAtOpen)
{
    const qint64 big = (1LL << 31) - 1;
    const struct {
        const char* name;
        int dtype;
        QVector<qint64> shape;
        const char* why;  // null: accepted
    } rows[] = {
        {"huge.mat", ArrayFile::Float32, {big, big}, "more bytes than a file can"},
        {"large.mat", ArrayFile::Uint8, {big, big}, "array too large for a MAT file"},
        {"overflow.mat", ArrayFile::Float64, {1LL << 62, 4}, "more bytes than a file can"},
        {"overflow.bin", ArrayFile::Float32, {1LL << 40, 1LL << 40}, "more bytes than a file can"},
        {"overflow.npy", ArrayFile::Uint8, {1LL << 62, 2, 2}, "more bytes than a file can"},
        {"nocols.txt", ArrayFile::Float32, {5, 0}, "rows without columns have no text"},
        {"empty.npy", ArrayFile::Float32, {}, "the array has no dimensions"},
        {"empty.mat", ArrayFile::Float64, {}, "the array has no dimensions"},
        {"negative.npy", ArrayFile::Float32, {-1, 3}, "a dimension is negative"},
        {"negative.txt", ArrayFile::Float32, {3, -2}, "a dimension is negative"},
        {"negative.bin", ArrayFile::Float32, {-5}, "a dimension is negative"},
        {"nocols.npy", ArrayFile::Float32, {5, 0}, nullptr},
        {"norows.txt", ArrayFile::Float32, {0, 0}, nullptr},
        {"zero.mat", ArrayFile::Float64, {0, 1}, nullptr},
    };
    for (const auto& row : rows) {
        {
            QFile before(path(row.name));
            ASSERT_TRUE(before.open(QIODevice::WriteOnly));
            before.write("keep");
        }
        MessageLog log;
        ArrayFile file(path(row.name), row.dtype, row.shape);
        const int opened = file.openWithHeader();
        const bool finished = file.finish();
        if (row.why) {
            EXPECT_EQ(opened, -1) << row.name;
            EXPECT_FALSE(finished) << row.name;
            EXPECT_TRUE(file.failure().contains(row.why)) << row.name << ": " << file.failure().toStdString();
            EXPECT_TRUE(file.failure().contains(path(row.name))) << row.name;
            EXPECT_EQ(contents(row.name), QByteArray("keep")) << row.name;
        } else {
            EXPECT_NE(opened, -1) << row.name;
            EXPECT_TRUE(finished) << row.name << ": " << file.failure().toStdString();
            EXPECT_NE(contents(row.name), QByteArray("keep")) << row.name;
        }
    }
}

/* Every write, flush and close is checked: a missing folder and a full disk
 * are failures, each form, with words that say what failed. */
TEST_F(ArrayFileTest, FailedWritesAndClosesAreReported)
{
    const bool haveFull = QFile::exists("/dev/full");
    const double values[4] = {1, 2, 3, 4};
    const struct {
        const char* name;
        bool full;  // a link to /dev/full, else a file in a missing folder
        const char* why;
    } rows[] = {
        {"missing/a.npy", false, "No such file or directory"},
        {"missing/a.txt", false, "No such file or directory"},
        {"full.npy", true, "No space left on device"},
        {"full.mat", true, "No space left on device"},
        {"full.txt", true, "No space left on device"},
        {"full.bin", true, "No space left on device"},
    };
    for (const auto& row : rows) {
        if (row.full) {
            if (!haveFull)
                continue;
            ASSERT_TRUE(QFile::link("/dev/full", path(row.name)));
        }
        MessageLog log;
        ArrayFile file(path(row.name), ArrayFile::Float64, {4});
        file.openWithHeader();
        file.writeData(values, sizeof values);
        EXPECT_FALSE(file.finish()) << row.name;
        EXPECT_TRUE(file.failure().contains(row.why)) << row.name << ": " << file.failure().toStdString();
        EXPECT_TRUE(file.failure().contains(path(row.name))) << row.name;
    }
    ArrayFile good(path("good.npy"), ArrayFile::Float64, {4});
    EXPECT_EQ(good.openWithHeader(), 0);
    EXPECT_EQ(good.writeData(values, sizeof values), qint64(sizeof values));
    EXPECT_TRUE(good.finish());
    EXPECT_TRUE(good.failure().isEmpty());
}

/* A save over a file that fails (a full disk, a read-only one) leaves that
 * file byte for byte as it was, and no other file beside it; each form. A
 * new file that fails leaves nothing. */
TEST_F(ArrayFileTest, AFailedSaveKeepsTheFileItWouldReplace)
{
    const struct {
        const char* name;
        bool old;
        bool readOnly;
        const char* why;
    } rows[] = {
        {"a.npy", true, false, "No space left on device"}, {"a.mat", true, false, "No space left on device"},
        {"a.txt", true, false, "No space left on device"}, {"a.raw", true, false, "No space left on device"},
        {"a.npy", true, true, "Read-only file system"},     {"new.mat", false, false, "No space left on device"},
    };
    std::vector<double> values(128 * 1024, 0.125);
    for (const auto& row : rows) {
        SmallDisk disk(1280 * 1024);
        if (!disk.mounted()) {
            GTEST_SKIP() << qPrintable(disk.why());
        }
        const QByteArray old = disk.put(row.old ? row.name : "other", 1024 * 1024);
        ASSERT_FALSE(old.isEmpty());
        if (row.readOnly) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        MessageLog log;
        ArrayFile file(disk.filePath(row.name), ArrayFile::Float64, {qint64(values.size())});
        file.openWithHeader();
        file.writeData(values.data(), qint64(values.size() * sizeof(double)));
        EXPECT_FALSE(file.finish()) << row.name;
        EXPECT_TRUE(file.failure().contains(row.why)) << row.name << ": " << file.failure().toStdString();
        EXPECT_TRUE(file.failure().contains(disk.filePath(row.name))) << file.failure().toStdString();
        EXPECT_EQ(disk.contents(row.old ? row.name : "other"), old) << row.name;
        EXPECT_EQ(disk.entries(), QStringList({row.old ? row.name : "other"})) << row.name;
    }
}

/* The same without root: a folder the user may not write stands for the
 * read-only disk. Root writes into any folder, and has the small disk. */
TEST_F(ArrayFileTest, AFailedSaveInAFolderNotWritableKeepsTheFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder; the small disk shows this";
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    const QString name = path("locked/a.npy");
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep");
    }
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    const double values[4] = {1, 2, 3, 4};
    MessageLog log;
    ArrayFile file(name, ArrayFile::Float64, {4});
    file.openWithHeader();
    file.writeData(values, sizeof values);
    EXPECT_FALSE(file.finish());
    EXPECT_TRUE(file.failure().contains("Permission denied")) << file.failure().toStdString();
    EXPECT_TRUE(file.failure().contains(name)) << file.failure().toStdString();
    EXPECT_EQ(contents("locked/a.npy"), QByteArray("keep"));
    EXPECT_EQ(entriesOf(path("locked")), QStringList({"a.npy"}));
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/* A file that is written whole takes the place of the old one in one step,
 * through a link to it as through its own name. */
TEST_F(ArrayFileTest, AWholeFileReplacesTheOldOne)
{
    const float two[2] = {1, 2};
    {
        QFile old(path("old.raw"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
    }
    ASSERT_TRUE(QFile::link(path("old.raw"), path("link.raw")));
    for (const char* name : {"old.raw", "link.raw"}) {
        ArrayFile file(path(name), ArrayFile::Float32, {2});
        EXPECT_EQ(file.openWithHeader(), 1);
        EXPECT_EQ(file.writeData(two, 8), 8);
        EXPECT_TRUE(file.finish()) << name;
        EXPECT_EQ(contents("old.raw"), QByteArray(reinterpret_cast<const char*>(two), 8)) << name;
    }
    EXPECT_TRUE(QFileInfo(path("link.raw")).isSymLink());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"link.raw", "old.raw"}));

    /* A file given up is not put in place. */
    ArrayFile given(path("old.raw"), ArrayFile::Float32, {2});
    EXPECT_EQ(given.openWithHeader(), 1);
    EXPECT_EQ(given.writeData(two, 4), 4);
    given.discard();
    EXPECT_FALSE(given.finish());
    EXPECT_EQ(contents("old.raw"), QByteArray(reinterpret_cast<const char*>(two), 8));
}

/* A new file never goes through a name that exists, be it a file or a link
 * that leads nowhere; the name is reported as taken and nothing is written. */
TEST_F(ArrayFileTest, ANewFileTakesOnlyAFreeName)
{
    QTemporaryDir outside;
    {
        QFile kept(path("file.npy"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("keep");
    }
    ASSERT_TRUE(QFile::link(outside.filePath("escaped.npy"), path("dangling.npy")));
    ASSERT_TRUE(QFile::link(path("file.npy"), path("link.npy")));
    const float two[2] = {1, 2};
    for (const char* name : {"file.npy", "dangling.npy", "link.npy"}) {
        ArrayFile file(path(name), ArrayFile::Float32, {2}, ArrayFile::CreateNew);
        EXPECT_EQ(file.openWithHeader(), -1) << name;
        EXPECT_TRUE(file.nameTaken()) << name;
        EXPECT_EQ(file.writeData(two, 8), -1) << name;
        EXPECT_FALSE(file.finish()) << name;
    }
    EXPECT_EQ(contents("file.npy"), QByteArray("keep"));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());

    ArrayFile fresh(path("new.npy"), ArrayFile::Float32, {2}, ArrayFile::CreateNew);
    EXPECT_EQ(fresh.openWithHeader(), 0);
    EXPECT_FALSE(fresh.nameTaken());
    EXPECT_EQ(fresh.writeData(two, 8), 8);
    EXPECT_TRUE(fresh.finish());
    EXPECT_EQ(contents("new.npy").size(), 80 + 8);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"dangling.npy", "file.npy", "link.npy", "new.npy"}));

    /* In a missing folder the name is not taken, it cannot be made. */
    ArrayFile missing(path("gone/new.npy"), ArrayFile::Float32, {2}, ArrayFile::CreateNew);
    EXPECT_EQ(missing.openWithHeader(), -1);
    EXPECT_FALSE(missing.nameTaken());
    EXPECT_TRUE(missing.failure().contains("No such file or directory")) << missing.failure().toStdString();
}

/* A new file that the disk cannot take leaves nothing, not even its name. */
TEST_F(ArrayFileTest, ANewFileOnAFullDiskLeavesNothing)
{
    SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    std::vector<float> values(64 * 1024, 1.0f);
    ArrayFile file(disk.filePath("new.npy"), ArrayFile::Float32, {qint64(values.size())}, ArrayFile::CreateNew);
    EXPECT_EQ(file.openWithHeader(), 0);
    file.writeData(values.data(), qint64(values.size() * sizeof(float)));
    EXPECT_FALSE(file.finish());
    EXPECT_TRUE(file.failure().contains("No space left on device")) << file.failure().toStdString();
    EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(", ").toStdString();
}

/* A device has no place to put a new file in: what is written goes into it,
 * and the link to it stays. */
TEST_F(ArrayFileTest, ADeviceIsWrittenDirectly)
{
    if (!QFile::exists("/dev/null"))
        GTEST_SKIP() << "no /dev/null";
    ASSERT_TRUE(QFile::link("/dev/null", path("null.npy")));
    const float two[2] = {1, 2};
    ArrayFile file(path("null.npy"), ArrayFile::Float32, {2});
    EXPECT_EQ(file.openWithHeader(), 0);
    EXPECT_EQ(file.writeData(two, 8), 8);
    EXPECT_TRUE(file.finish()) << file.failure().toStdString();
    EXPECT_TRUE(QFileInfo(path("null.npy")).isSymLink());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"null.npy"}));
}

namespace {


/* Puts a link leading out of folder at the name of each file that appears
 * in it, once per name, as someone who shares the folder could: woken by
 * the folder's own notifications, so that it acts between the steps of a
 * save. */
class LinkSwapper {
public:
    LinkSwapper(const QString& folder, const QString& outside)
        : m_folder(QFile::encodeName(folder)), m_outside(QFile::encodeName(outside))
    {
        m_watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_watch >= 0 && inotify_add_watch(m_watch, m_folder.constData(), IN_CREATE) >= 0)
            m_thread = std::thread([this] { run(); });
    }
    ~LinkSwapper()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_watch >= 0)
            ::close(m_watch);
    }
    bool watching() const { return m_thread.joinable(); }
    int swaps() const { return m_swaps; }

private:
    void run()
    {
        alignas(inotify_event) char buffer[4096];
        std::set<std::string> swapped;
        while (!m_stop) {
            pollfd p{m_watch, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0)
                continue;
            const ssize_t n = ::read(m_watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                /* The save's own name: what a file named after it begins with. */
                std::string name = event->len ? event->name : "";
                const size_t end = name.find(".npy");
                if (end == std::string::npos)
                    continue;
                name.resize(end + 4);
                if (!swapped.insert(name).second)
                    continue;
                const std::string inside = m_folder.toStdString() + "/" + name;
                const std::string target = m_outside.toStdString() + "/" + name;
                ::unlink(inside.c_str());
                if (::symlink(target.c_str(), inside.c_str()) == 0)
                    ++m_swaps;
            }
        }
    }

    const QByteArray m_folder;
    const QByteArray m_outside;
    int m_watch = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_swaps{0};
};

} // namespace

/* A new file is written under its own name in its folder or not at all:
 * a link swapped in at that name while the file is written leads nowhere
 * the save goes. */
TEST_F(ArrayFileTest, ANewFileIsNeverWrittenThroughALinkSwappedIn)
{
    QTemporaryDir outside;
    LinkSwapper swapper(m_dir.path(), outside.path());
    ASSERT_TRUE(swapper.watching());
    const float two[2] = {1, 2};
    MessageLog log;
    for (int i = 0; i < 500; ++i) {
        ArrayFile file(path(QStringLiteral("s%1.npy").arg(i)), ArrayFile::Float32, {2}, ArrayFile::CreateNew);
        if (file.openWithHeader() >= 0)
            file.writeData(two, sizeof two);
        file.finish();
    }
    EXPECT_GT(swapper.swaps(), 0);
    EXPECT_EQ(entriesOf(outside.path()), QStringList());
}

/* A file that got fewer values than its header declares never takes the
 * place of the old one: finish() says so, and one left at the end of its
 * scope is given up. Values beyond the header's are refused. */
TEST_F(ArrayFileTest, AFileOfAnotherLengthThanItsShapeNeverReplacesTheOldOne)
{
    const std::vector<float> values(1001, 0.5f);
    const QByteArray old(4000, 'o');
    const struct {
        const char* what;
        qint64 count;     // values handed over for a shape of 1000
        bool finished;    // finish() called, else the end of the scope
        const char* why;  // the failure
    } cases[] = {
        {"short, end of scope", 10, false, nullptr},
        {"short, finish()", 10, true, "only 10 of 1000 values were written"},
        {"one too many", 1001, true, "more values than its shape (1000, 1) holds"},
    };
    for (const char* name : {"a.npy", "a.mat", "a.txt", "a.raw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            {
                QFile before(path(name));
                ASSERT_TRUE(before.open(QIODevice::WriteOnly));
                before.write(old);
            }
            MessageLog log;
            {
                ArrayFile file(path(name), ArrayFile::Float32, {1000});
                ASSERT_GE(file.openWithHeader(), 0);
                const qint64 bytes = c.count * qint64(sizeof(float));
                EXPECT_EQ(file.writeData(values.data(), bytes), c.count > 1000 ? -1 : bytes);
                if (c.finished) {
                    EXPECT_FALSE(file.finish());
                    EXPECT_TRUE(file.failure().contains(c.why)) << file.failure().toStdString();
                    EXPECT_TRUE(file.failure().contains(path(name))) << file.failure().toStdString();
                }
            }
            EXPECT_EQ(contents(name), old);
            EXPECT_EQ(entriesOf(m_dir.path()), QStringList({name}));
            QFile::remove(path(name));
        }
    }
}

/* A name of up to 255 bytes is one the folder takes: it saves as a new
 * file, over an old one and as a file that must be new. One byte more is
 * refused at the open, with the system's reason. */
TEST_F(ArrayFileTest, EveryNameTheFolderTakesIsSaved)
{
    const float two[2] = {1, 2};
    const struct {
        const char* what;
        bool old;
        ArrayFile::Creation creation;
    } modes[] = {{"new", false, ArrayFile::Replace},
                 {"replacing", true, ArrayFile::Replace},
                 {"created new", false, ArrayFile::CreateNew}};
    for (const int bytes : {250, 255}) {
        for (const auto& mode : modes) {
            SCOPED_TRACE(std::to_string(bytes) + " bytes, " + mode.what);
            const QString name = QString(bytes - 4, QLatin1Char('n')) + QStringLiteral(".npy");
            if (mode.old) {
                QFile before(path(name));
                ASSERT_TRUE(before.open(QIODevice::WriteOnly));
                before.write("old");
            }
            ArrayFile file(path(name), ArrayFile::Float32, {2}, mode.creation);
            EXPECT_EQ(file.openWithHeader(), 0);
            EXPECT_EQ(file.writeData(two, sizeof two), qint64(sizeof two));
            EXPECT_TRUE(file.finish()) << file.failure().toStdString();
            EXPECT_EQ(contents(name).size(), 80 + 8);
            EXPECT_EQ(entriesOf(m_dir.path()), QStringList({name}));
            QFile::remove(path(name));
        }
    }
    for (const auto& mode : modes) {
        SCOPED_TRACE(std::string("256 bytes, ") + mode.what);
        ArrayFile file(path(QString(252, QLatin1Char('n')) + QStringLiteral(".npy")), ArrayFile::Float32, {2},
                       mode.creation);
        EXPECT_EQ(file.openWithHeader(), -1);  // before any data is written
        EXPECT_FALSE(file.finish());
        EXPECT_TRUE(file.failure().contains("File name too long")) << file.failure().toStdString();
        EXPECT_EQ(entriesOf(m_dir.path()), QStringList());
    }
}

/* A replacing save keeps the permissions of the file it replaces; a new
 * name gets those the umask leaves of 0666. */
TEST_F(ArrayFileTest, AReplacedFileKeepsItsPermissions)
{
    const struct {
        mode_t old;  // 0: a new name
        mode_t umask;
        mode_t expected;
    } rows[] = {
        {0640, 022, 0640},
        {0600, 022, 0600},
        {0, 022, 0644},
        {0, 027, 0640},
    };
    const float two[2] = {1, 2};
    for (const auto& row : rows) {
        SCOPED_TRACE("old mode 0" + QString::number(row.old, 8).toStdString() + ", umask 0"
                     + QString::number(row.umask, 8).toStdString());
        if (row.old) {
            ASSERT_TRUE(placement::writeFile(path("p.npy"), "old"));
            ASSERT_EQ(::chmod(QFile::encodeName(path("p.npy")).constData(), row.old), 0);
        }
        placement::Umask umask(row.umask);
        ArrayFile file(path("p.npy"), ArrayFile::Float32, {2});
        EXPECT_EQ(file.openWithHeader(), 0);
        EXPECT_EQ(file.writeData(two, sizeof two), qint64(sizeof two));
        EXPECT_TRUE(file.finish()) << file.failure().toStdString();
        EXPECT_EQ(contents("p.npy").size(), 80 + 8);
        EXPECT_EQ(QString::number(placement::modeOf(path("p.npy")), 8).toStdString(),
                  QString::number(row.expected, 8).toStdString());
        QFile::remove(path("p.npy"));
    }
}

/* A replacing save to a pipe that no program reads, named or through a
 * link, fails at once and says why, rather than waiting for a reader. */
TEST_F(ArrayFileTest, ASaveToAPipeNoProgramReadsFailsAtOnce)
{
    QTemporaryDir outside;
    ASSERT_TRUE(placement::prepareOutside(outside.path()));
    const float two[2] = {1, 2};
    for (placement::Planted planted : {placement::Planted::Pipe, placement::Planted::LinkToPipe}) {
        SCOPED_TRACE(placement::nameOf(planted));
        ASSERT_TRUE(placement::plant(planted, path("p.npy"), outside.path()));
        MessageLog log;
        placement::PipeWatchdog watchdog({path("p.npy"), outside.filePath("pipe")});
        ArrayFile file(path("p.npy"), ArrayFile::Float32, {2});
        EXPECT_EQ(file.openWithHeader(), -1);
        EXPECT_FALSE(watchdog.fired()) << "the save waited for a reader";
        file.writeData(two, sizeof two);
        EXPECT_FALSE(file.finish());
        EXPECT_EQ(file.failure(), "cannot open " + path("p.npy") + ": it is a pipe that no program reads");
        EXPECT_FALSE(log.warnings().filter("failed to open ").isEmpty());
        QFile::remove(path("p.npy"));
    }
}

/* A file saved beside a chosen one (ReplaceFile) goes where the name is
 * free or holds a regular file, which it replaces, keeping its mode;
 * anything else at the name is refused before a byte is written, with
 * words that say why, and nothing outside the folder changes. */
TEST_F(ArrayFileTest, ACompanionFileReplacesOnlyARegularFile)
{
    using placement::Planted;
    QTemporaryDir outside;
    ASSERT_TRUE(placement::prepareOutside(outside.path()));
    const QStringList outsideBefore = placement::describe(outside.path());
    const struct {
        Planted planted;
        const char* why;  // null: saved
    } rows[] = {
        {Planted::Nothing, nullptr},
        {Planted::File, nullptr},
        {Planted::LinkOut, ": it is a link; a file saved beside the chosen one is never written through a link"},
        {Planted::DanglingLink, ": it is a link; a file saved beside the chosen one is never written through a link"},
        {Planted::Pipe, ": it is not a regular file but a pipe"},
        {Planted::Folder, ": it is not a regular file but a directory"},
    };
    const float two[2] = {1, 2};
    for (const auto& row : rows) {
        SCOPED_TRACE(placement::nameOf(row.planted));
        ASSERT_TRUE(placement::plant(row.planted, path("a_sync.npy"), outside.path()));
        if (row.planted == Planted::File) {
            ASSERT_EQ(::chmod(QFile::encodeName(path("a_sync.npy")).constData(), 0640), 0);
        }
        const QStringList before = entriesOf(m_dir.path());
        MessageLog log;
        placement::PipeWatchdog watchdog({path("a_sync.npy")});
        ArrayFile file(path("a_sync.npy"), ArrayFile::Float32, {2}, ArrayFile::ReplaceFile);
        const int opened = file.openWithHeader();
        EXPECT_FALSE(watchdog.fired()) << "the save waited for a reader";
        if (opened >= 0)
            file.writeData(two, sizeof two);
        const bool saved = file.finish();
        EXPECT_FALSE(file.nameTaken());
        if (row.why) {
            EXPECT_EQ(opened, -1);
            EXPECT_FALSE(saved);
            EXPECT_EQ(file.failure(), "cannot save " + path("a_sync.npy") + row.why);
            EXPECT_EQ(entriesOf(m_dir.path()), before);
        } else {
            EXPECT_EQ(opened, 0);
            EXPECT_TRUE(saved) << file.failure().toStdString();
            EXPECT_EQ(contents("a_sync.npy").size(), 80 + 8);
            EXPECT_EQ(entriesOf(m_dir.path()), QStringList({"a_sync.npy"}));
            if (row.planted == Planted::File) {
                EXPECT_EQ(placement::modeOf(path("a_sync.npy")), mode_t(0640));
            }
        }
        EXPECT_EQ(placement::describe(outside.path()), outsideBefore);
        ::unlink(QFile::encodeName(path("a_sync.npy")).constData());
        ::rmdir(QFile::encodeName(path("a_sync.npy")).constData());
    }
}

/* A save into a pipe whose reader leaves, or holds it open and stops
 * reading, fails in every form, naming the file and saying why, with the
 * process as it was; the next save into the pipe, read whole, holds what
 * the same save puts in a file. */
TEST_F(ArrayFileTest, ASaveIntoAPipeWhoseReaderGoesFailsAndTheNextSaveWorks)
{
    using placement::PipeReader;
    const struct {
        const char* name;
        PipeReader::Behaviour reader;
        const char* why;
    } rows[] = {
        {"p.npy", PipeReader::LeaveAfter, "Broken pipe"},
        {"p.mat", PipeReader::LeaveAfter, "Broken pipe"},
        {"p.txt", PipeReader::LeaveAfter, "Broken pipe"},
        {"p.raw", PipeReader::LeaveAfter, "Broken pipe"},
        {"p.npy", PipeReader::StopAfter, "the reader stopped taking data"},
        {"p.txt", PipeReader::StopAfter, "the reader stopped taking data"},
        {"p.raw", PipeReader::StopAfter, "the reader stopped taking data"},
    };
    std::vector<double> values(128 * 1024);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = double(i) / 7;
    const qint64 bytes = qint64(values.size() * sizeof(double));
    placement::SigpipeWatch watch;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.reader == PipeReader::LeaveAfter ? ", the reader leaves"
                                                                                    : ", the reader stops"));
        const QString pipe = path(row.name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        MessageLog log;
        {
            PipeReader reader(pipe, row.reader, 4096);
            ASSERT_TRUE(reader.opened());
            ArrayFile file(pipe, ArrayFile::Float64, {qint64(values.size())});
            file.setStallLimit(300);
            ASSERT_GE(file.openWithHeader(), 0) << file.failure().toStdString();
            reader.start();
            file.writeData(values.data(), bytes);
            EXPECT_FALSE(file.finish());
            EXPECT_FALSE(reader.fired()) << "the save waited for the reader for a minute";
            EXPECT_TRUE(file.failure().startsWith("cannot write " + pipe + ": ")) << file.failure().toStdString();
            EXPECT_TRUE(file.failure().contains(row.why)) << file.failure().toStdString();
        }
        EXPECT_EQ(placement::SigpipeWatch::delivered(), 0) << "a SIGPIPE reached the process";
        EXPECT_TRUE(placement::SigpipeWatch::handlerInPlace());
        EXPECT_FALSE(placement::SigpipeWatch::blockedHere());
        EXPECT_FALSE(placement::SigpipeWatch::pending());

        const QString reference = path(QStringLiteral("reference.") + QFileInfo(pipe).suffix());
        ArrayFile inFile(reference, ArrayFile::Float64, {qint64(values.size())});
        inFile.openWithHeader();
        inFile.writeData(values.data(), bytes);
        ASSERT_TRUE(inFile.finish()) << inFile.failure().toStdString();
        PipeReader reader(pipe, PipeReader::TakeAll);
        {
            ArrayFile again(pipe, ArrayFile::Float64, {qint64(values.size())});
            ASSERT_GE(again.openWithHeader(), 0) << again.failure().toStdString();
            reader.start();
            again.writeData(values.data(), bytes);
            EXPECT_TRUE(again.finish()) << again.failure().toStdString();
        }
        EXPECT_TRUE(reader.received() == contents(QFileInfo(reference).fileName()));
        QFile::remove(pipe);
        QFile::remove(reference);
    }
}

/* A save whose file never opened is no save: finish() says so, with the
 * reason, however the file came not to be opened. */
TEST_F(ArrayFileTest, ASaveThatNeverOpenedIsNoSave)
{
    enum Before { NoOpen, OpenRefused, OpenRefusedThenDiscard, NoOpenThenDiscard };
    const struct {
        const char* name;
        QVector<qint64> shape;
        Before before;
        const char* why;
    } rows[] = {
        {"a.npy", {4}, NoOpen, "it was not opened"},
        {"a.raw", {4}, NoOpenThenDiscard, "it was not opened"},
        {"gone/a.npy", {4}, OpenRefused, "No such file or directory"},
        {"gone/a.txt", {4}, OpenRefusedThenDiscard, "No such file or directory"},
        {"a.mat", {4, -1}, OpenRefused, "a dimension is negative"},
    };
    const double values[4] = {1, 2, 3, 4};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ", case " + std::to_string(row.before));
        MessageLog log;
        ArrayFile file(path(row.name), ArrayFile::Float64, row.shape);
        if (row.before == OpenRefused || row.before == OpenRefusedThenDiscard) {
            EXPECT_EQ(file.openWithHeader(), -1);
            EXPECT_EQ(file.writeData(values, sizeof values), -1);
        }
        if (row.before == NoOpenThenDiscard || row.before == OpenRefusedThenDiscard)
            file.discard();
        EXPECT_FALSE(file.finish());
        EXPECT_TRUE(file.failure().contains(path(row.name))) << file.failure().toStdString();
        EXPECT_TRUE(file.failure().contains(row.why)) << file.failure().toStdString();
        EXPECT_FALSE(QFile::exists(path(row.name)));
    }
}

/* A write the disk takes only in part says how much of the whole file went:
 * its bytes, header included, against all the file was to hold, not those
 * of the piece being written. */
TEST_F(ArrayFileTest, AShortWriteCountsTheWholeFile)
{
    const struct {
        const char* name;
        qint64 header;
    } rows[] = {
        {"a.npy", 80},
        {"a.mat", 192},
        {"a.raw", 0},
    };
    std::vector<double> values(128 * 1024, 0.25);
    const qint64 half = qint64(values.size() / 2 * sizeof(double));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SmallDisk disk(256 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << qPrintable(disk.why());
        MessageLog log;
        ArrayFile file(disk.filePath(row.name), ArrayFile::Float64, {qint64(values.size())});
        ASSERT_GE(file.openWithHeader(), 0);
        /* The first half fits in part, the second not at all. */
        const qint64 first = file.writeData(values.data(), half);
        EXPECT_GT(first, 0);
        EXPECT_LT(first, half);
        file.writeData(values.data() + values.size() / 2, half);
        EXPECT_FALSE(file.finish());
        const QString expected = QStringLiteral("cannot write %1: only %2 of %3 bytes written (No space left on device)")
                                     .arg(disk.filePath(row.name))
                                     .arg(row.header + first)
                                     .arg(row.header + 2 * half);
        EXPECT_EQ(file.failure(), expected);
        EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(", ").toStdString();
    }
}
