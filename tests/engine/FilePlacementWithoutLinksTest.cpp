/*
 * Saves on a file system that has neither a rename that refuses to
 * replace, nor hard links, and, as several FUSE file systems, no files
 * without names either: CTest runs these with the preload library
 * NoLinksPreload, which makes every file system answer so (once more
 * leaving files without names be). Without it they skip.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "FilePlacement.h"
#include "PlacementFolders.h"
#include "SmallDisk.h"

using namespace placement;

namespace {

/* Why the file system here still has what these tests do without; empty
 * when it has none of it. */
QString whatTheFileSystemHas(const QString& folder)
{
    const QByteArray a = encoded(QDir(folder).filePath("probe-a"));
    const QByteArray b = encoded(QDir(folder).filePath("probe-b"));
    if (!writeFile(QFile::decodeName(a), "probe"))
        return QStringLiteral("no file can be written in %1").arg(folder);
    QString has;
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0 || errno != EINVAL)
        has = QStringLiteral("a rename that refuses to replace");
    else if (::link(a.constData(), b.constData()) == 0 || errno != EPERM)
        has = QStringLiteral("hard links");
    ::unlink(a.constData());
    ::unlink(b.constData());
    return has;
}

class WithoutLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_outside.isValid());
        ASSERT_TRUE(prepareOutside(m_outside.path()));
        const QString has = whatTheFileSystemHas(m_dir.path());
        if (!has.isEmpty())
            GTEST_SKIP() << "the file system has " << has.toStdString()
                         << ": run with LD_PRELOAD=libno_links_preload.so (CTest does)";
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList folder() const { return describe(m_dir.path()); }
    QStringList outsideFolder() const { return describe(m_outside.path()); }

    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
};

const char* modeName(FilePlacement::Mode mode)
{
    return mode == FilePlacement::Replace ? "Replace" : mode == FilePlacement::CreateNew ? "CreateNew" : "ReplaceFile";
}

} // namespace

/* Every mode saves there, whole, and leaves no other file: a new name
 * too, which can neither be renamed to without replacing nor linked. */
TEST_F(WithoutLinks, EveryModeSavesWhole)
{
    const struct {
        FilePlacement::Mode mode;
        Planted before;
        qint64 bytes;
    } rows[] = {
        {FilePlacement::CreateNew, Planted::Nothing, 0},
        {FilePlacement::CreateNew, Planted::Nothing, 5},
        {FilePlacement::CreateNew, Planted::Nothing, 3 * 1024 * 1024 + 7},  // beyond one copy buffer
        {FilePlacement::Replace, Planted::Nothing, 1000},
        {FilePlacement::Replace, Planted::File, 1000},
        {FilePlacement::ReplaceFile, Planted::Nothing, 1000},
        {FilePlacement::ReplaceFile, Planted::File, 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(modeName(row.mode)) + " over " + nameOf(row.before) + ", "
                     + std::to_string(row.bytes) + " bytes");
        ASSERT_TRUE(plant(row.before, path("n.npy"), m_outside.path()));
        const QByteArray bytes = pattern(row.bytes);
        FilePlacement file(path("n.npy"), row.mode);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        ASSERT_TRUE(writeAll(file.descriptor(), bytes));
        EXPECT_TRUE(file.place()) << file.failure().toStdString();
        EXPECT_FALSE(file.nameTaken());
        EXPECT_TRUE(readFile(path("n.npy")) == bytes);
        EXPECT_EQ(folder().size(), 1) << joined(folder());
        QFile::remove(path("n.npy"));
    }
}

/* A name that appears just when the new file is to take it (a file, a
 * link to a file outside, a dangling link) keeps it: the save does not
 * write through it, says the name is taken and leaves nothing. */
TEST_F(WithoutLinks, ANameThatAppearsWhenItIsPlacedIsNotWrittenThrough)
{
    for (Planted meanwhile : {Planted::File, Planted::LinkOut, Planted::DanglingLink}) {
        SCOPED_TRACE(nameOf(meanwhile));
        FilePlacement file(path("s2.npy"), FilePlacement::CreateNew);
        ASSERT_TRUE(file.open()) << file.failure().toStdString();
        ASSERT_TRUE(writeAll(file.descriptor(), pattern(1000)));
        ASSERT_TRUE(plant(meanwhile, path("s2.npy"), m_outside.path()));
        const QStringList planted = folder().filter(QStringLiteral("s2.npy:"));
        EXPECT_FALSE(file.place());
        EXPECT_TRUE(file.nameTaken());
        EXPECT_TRUE(file.failure().contains("the name is taken")) << file.failure().toStdString();
        EXPECT_EQ(folder(), planted) << joined(folder());
        EXPECT_EQ(outsideFolder(), QStringList({"kept: file outside", "pipe: pipe"})) << joined(outsideFolder());
        QFile::remove(path("s2.npy"));
    }
}

/* The new name holds a copy of the finished file: a disk that takes the
 * file but not its copy fails the save, which leaves nothing, neither the
 * name nor the file it was written as. */
TEST_F(WithoutLinks, ACopyTheDiskCannotTakeLeavesNothing)
{
    SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    FilePlacement file(disk.filePath("big.npy"), FilePlacement::CreateNew);
    ASSERT_TRUE(file.open()) << file.failure().toStdString();
    ASSERT_TRUE(writeAll(file.descriptor(), pattern(160 * 1024)));
    EXPECT_FALSE(file.place());
    EXPECT_FALSE(file.nameTaken());
    EXPECT_TRUE(file.failure().contains("No space left on device")) << file.failure().toStdString();
    EXPECT_TRUE(file.failure().contains(disk.filePath("big.npy"))) << file.failure().toStdString();
    EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(", ").toStdString();
}

namespace {

/* What the preload library noted since it was last asked: created files
 * and renames, as "created MODE PATH" and "renamed MODE FROM TO". */
QStringList preloadNotes()
{
    using Notes = size_t (*)(char*, size_t);
    const auto notes = reinterpret_cast<Notes>(::dlsym(RTLD_DEFAULT, "tessivane_preload_notes"));
    if (!notes)
        return {QStringLiteral("no notes")};
    std::vector<char> text(1 << 16);
    const size_t n = notes(text.data(), text.size());
    return QString::fromLocal8Bit(text.data(), int(n)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

/* Where the file system makes a save write under a name of its own first,
 * that name is born readable by its owner only and has the permissions
 * the file is to have before it takes the file's name: a private file's
 * new contents are never open to others, not even for a moment. */
TEST_F(WithoutLinks, ATemporaryIsPrivateUntilItHasItsFinalMode)
{
    const struct {
        FilePlacement::Mode mode;
        mode_t old;  // 0: a new name
        mode_t umask;
        mode_t expected;
    } rows[] = {
        {FilePlacement::Replace, 0600, 022, 0600},     {FilePlacement::Replace, 0640, 022, 0640},
        {FilePlacement::ReplaceFile, 0600, 022, 0600}, {FilePlacement::ReplaceFile, 0600, 0, 0600},
        {FilePlacement::Replace, 0, 022, 0644},        {FilePlacement::Replace, 0, 077, 0600},
        {FilePlacement::CreateNew, 0, 022, 0644},      {FilePlacement::CreateNew, 0, 027, 0640},
    };
    ASSERT_NE(::dlsym(RTLD_DEFAULT, "tessivane_preload_notes"), nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(modeName(row.mode)) + ", old mode 0" + QString::number(row.old, 8).toStdString()
                     + ", umask 0" + QString::number(row.umask, 8).toStdString());
        if (row.old) {
            ASSERT_TRUE(writeFile(path("m.npy"), "old"));
            ASSERT_EQ(::chmod(encoded(path("m.npy")).constData(), row.old), 0);
        }
        preloadNotes();
        {
            Umask umask(row.umask);
            FilePlacement file(path("m.npy"), row.mode);
            ASSERT_TRUE(file.open()) << file.failure().toStdString();
            ASSERT_TRUE(writeAll(file.descriptor(), pattern(1000)));
            EXPECT_TRUE(file.place()) << file.failure().toStdString();
        }
        const QString octal = QString::number(row.expected, 8);
        int placings = 0;
        for (const QString& line : preloadNotes()) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() < 3 || !words[2].startsWith(m_dir.path()))
                continue;
            const mode_t mode = mode_t(words[1].toUInt(nullptr, 8));
            if (words[0] == QLatin1String("renamed") && words.value(3) == path("m.npy")) {
                ++placings;
                EXPECT_EQ(words[1], octal) << "took the name without its final mode: " << line.toStdString();
            } else if (words[0] == QLatin1String("created") && words[2] == path("m.npy")) {
                ++placings;
                EXPECT_EQ(words[1], octal) << line.toStdString();
            } else if (words[0] == QLatin1String("created")) {
                EXPECT_EQ(mode & 077, mode_t(0)) << "born readable by others: " << line.toStdString();
            }
        }
        EXPECT_EQ(placings, 1);
        EXPECT_EQ(QString::number(modeOf(path("m.npy")), 8), octal);
        EXPECT_EQ(folder().size(), 1) << joined(folder());
        QFile::remove(path("m.npy"));
    }
}
