/*
 * Turns slots of the sweep store into array files and picks names for automatic saves. The save
 * functions map a Source, pass its floats to their write counterparts and unmap it. Every write
 * goes through writeArray, which takes one ArrayFile from header through runs to finish.
 * completeSweeps gives the runs that saveSweeps and writeSweeps expect. Nothing is kept between
 * calls; a failure shows in the return value and its reason in error, which must point to a
 * string.
 */
#include "SweepSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

#include "ArrayFile.h"

QVector<SweepSaver::Run> SweepSaver::completeSweeps(int sweephead, bool currentComplete, int nslots, bool wrapped)
{
    QVector<Run> runs;
    if (nslots <= 0)
        return runs;
    // h is one past the newest complete slot. With 4 slots, wrapped and slot 1 still filling, h is
    // 1 and n is 3: the runs are {2, 2} and {0, 1}, so slots 2, 3, 0.
    const int h = currentComplete ? sweephead + 1 : sweephead;
    const int n = wrapped ? nslots - 1 : h;
    if (n < 1)
        return runs;
    if (wrapped && h < nslots - 1)
        runs.append({h + 1, nslots - 1 - h});
    // n stays nslots - 1 when the current sweep is complete too, so the oldest slot is left out:
    // with 4 slots and slot 3 just completed, h is 4, s0 is 1 and slot 0 is skipped.
    const int s0 = std::max(h - n, 0);
    if (h > s0)
        runs.append({s0, h - s0});
    return runs;
}

qint64 SweepSaver::count(const QVector<Run>& runs)
{
    qint64 n = 0;
    for (const Run& r : runs)
        n += r.count;
    return n;
}

bool SweepSaver::writeSweeps(const QString& path, const float* store, qint64 sweepsize, const QVector<Run>& runs,
                             QString* error)
{
    return writeArray(path, ArrayFile::Replace, store, sweepsize, runs, count(runs), sweepsize, error)
        == Written::Saved;
}

bool SweepSaver::writeSweep(const QString& path, const float* sweep, qint64 sweepsize, QString* error)
{
    // One run of one slot covers all the floats, while the header gets sweepsize rows of one
    // column: only the shape differs from a one-row array.
    return writeArray(path, ArrayFile::Replace, sweep, sweepsize, {{0, 1}}, sweepsize, 1, error) == Written::Saved;
}

namespace {

/* Any entry at path, a link leading nowhere too. */
bool isTaken(const QString& path)
{
    struct stat st;
    // lstat looks at the entry itself; stat would follow a link and miss one whose target is gone.
    // A failed lookup counts as free and leaves the decision to the create.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Runs write on the mapped floats and unmaps whether or not it succeeded. A null map is not
// unmapped. The pointer is valid only inside write.
template <typename Write>
bool whileMapped(SweepSaver::Source& source, const QString& path, QString* error, Write write)
{
    const float* floats = source.map();
    if (!floats) {
        *error = QStringLiteral("cannot save %1: the sweep store could not be read").arg(path);
        return false;
    }
    const bool ok = write(floats);
    source.unmap();
    return ok;
}

} // namespace

bool SweepSaver::saveSweeps(const QString& path, Source& store, qint64 sweepsize, const QVector<Run>& runs,
                            QString* error)
{
    return whileMapped(store, path, error,
                       [&](const float* f) { return writeSweeps(path, f, sweepsize, runs, error); });
}

bool SweepSaver::saveSweep(const QString& path, Source& sweep, qint64 sweepsize, QString* error)
{
    return whileMapped(sweep, path, error, [&](const float* f) { return writeSweep(path, f, sweepsize, error); });
}

QString SweepSaver::saveNewSweep(const QString& folder, const QString& name, Source& sweep, qint64 sweepsize,
                                 QString* error)
{
    QString path;
    // The result leaves the lambda through path, which stays empty when the map or the write
    // fails.
    whileMapped(sweep, QDir(folder).filePath(name), error, [&](const float* f) {
        path = writeNewSweep(folder, name, f, sweepsize, error);
        return !path.isEmpty();
    });
    return path;
}

SweepSaver::Written SweepSaver::writeArray(const QString& path, ArrayFile::Creation creation, const float* store,
                                           qint64 sweepsize, const QVector<Run>& runs, qint64 rows, qint64 cols,
                                           QString* error)
{
    ArrayFile file(path, ArrayFile::Float32, {rows, cols}, creation);
    bool ok = file.openWithHeader() >= 0;
    const qint64 rowBytes = sweepsize * qint64(sizeof(float));
    for (int i = 0; ok && i < runs.size(); ++i) {
        const qint64 bytes = runs[i].count * rowBytes;
        // A short write counts as a failure and ends the loop, since the header already promises
        // all rows.
        ok = file.writeData(store + qint64(runs[i].first) * sweepsize, bytes) == bytes;
    }
    // The discard has to come before finish, which would otherwise be asked to put an array with
    // missing rows in place.
    if (!ok)
        file.discard();
    /* The file says what failed first: the open, a write, a shortfall, the
     * flush, the close or putting it in place. */
    if (file.finish())
        return Written::Saved;
    *error = file.failure();
    // The distinction matters to writeNewSweep, which tries another number only for a taken name;
    // the Replace callers treat both as failure.
    return file.nameTaken() ? Written::NameTaken : Written::Failed;
}

SweepSaver::NameProblem SweepSaver::nameProblem(const QString& name)
{
    if (name.isEmpty())
        return EmptyName;
    // ".." is refused at any position, so "a..b" fails too. A zero character would end the path
    // early once it is passed on as a C string.
    if (name == QLatin1String(".") || name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))
        || name.contains(QChar(0)))
        return LeavesFolder;
    // The limit is in encoded bytes, not characters: in UTF-8 an accented letter takes two.
    if (QFile::encodeName(name).size() > ArrayFile::kMaxNameBytes)
        return TooLong;
    return NoProblem;
}

QString SweepSaver::refusal(const QString& name)
{
    switch (nameProblem(name)) {
    case EmptyName:
        return QStringLiteral("the file name is empty");
    case LeavesFolder:
        return QStringLiteral("file name \"%1\" would leave the folder").arg(name);
    case TooLong:
        return QStringLiteral("file name \"%1...\" is longer than %2 bytes").arg(name.left(40)).arg(ArrayFile::kMaxNameBytes);
    case NoProblem:
        break;
    }
    return QString();
}

QString SweepSaver::autoSaveName(const QString& nameTemplate, const QDateTime& time, QString* error)
{
    const QString name = time.toString(nameTemplate);
    // Checked after formatting, because the template's own text ends up in the name: "dd/MM" would
    // bring in a separator.
    if (!isPlainFileName(name)) {
        *error = refusal(name);
        return QString();
    }
    return name;
}

QString SweepSaver::numberedName(const QString& name, int n)
{
    if (n <= 1)
        return name;
    // A dot in first place does not start a suffix: ".npy" becomes ".npy_2", while "a.b.npy"
    // becomes "a.b_2.npy".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    const QString number = QStringLiteral("_%1").arg(n);
    // Number and suffix are kept whole and only the stem gives way: "_12.npy" takes 7 bytes from
    // the limit.
    const int room = ArrayFile::kMaxNameBytes - QFile::encodeName(number + suffix).size();
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room) {
        stem.chop(1);
        // Chopping the low half of a surrogate pair leaves its high half, which is no character by
        // itself, so that goes too.
        if (!stem.isEmpty() && QChar(stem.back()).isHighSurrogate())
            stem.chop(1);
    }
    return stem + number + suffix;
}

QString SweepSaver::writeNewSweep(const QString& folder, const QString& name, const float* sweep, qint64 sweepsize,
                                  QString* error)
{
    const QDir dir(folder);
    if (!isPlainFileName(name)) {
        *error = QStringLiteral("cannot save %1: %2").arg(dir.filePath(name), refusal(name));
        return QString();
    }
    /* Two sweeps completed within the template's resolution are numbered
     * rather than written one over the other. The bound only stops a folder
     * that refuses every name from holding the render thread. */
    constexpr int kNames = 1000;
    // n = 1 tries the plain name and the rest try _2 to _1000, hence kNames - 1 numbered names in
    // the message below.
    for (int n = 1; n <= kNames; ++n) {
        const QString path = dir.filePath(numberedName(name, n));
        /* A fixed template meets every earlier sweep's file again at each
         * sweep: those are passed over without building a file for each.
         * The exclusive create still guards a name taken meanwhile. */
        if (isTaken(path))
            continue;
        // A taken name also sets error, so error can hold text although a later number succeeds:
        // callers must judge by the returned path.
        switch (writeArray(path, ArrayFile::CreateNew, sweep, sweepsize, {{0, 1}}, sweepsize, 1, error)) {
        case Written::Saved:
            return path;
        case Written::Failed:
            return QString();
        case Written::NameTaken:
            break;
        }
    }
    *error = QStringLiteral("cannot create %1: it and the next %2 numbered names are taken")
                 .arg(dir.filePath(name))
                 .arg(kNames - 1);
    return QString();
}
