#include "SweepSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "ArrayFile.h"

QVector<SweepSaver::Run> SweepSaver::completeSweeps(int sweephead, bool currentComplete, int nslots, bool wrapped)
{
    QVector<Run> runs;
    if (nslots <= 0)
        return runs;
    const int h = currentComplete ? sweephead + 1 : sweephead;
    const int n = wrapped ? nslots - 1 : h;
    if (n < 1)
        return runs;
    if (wrapped && h < nslots - 1)
        runs.append({h + 1, nslots - 1 - h});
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
    return writeArray(path, store, sweepsize, runs, count(runs), sweepsize, error);
}

bool SweepSaver::writeSweep(const QString& path, const float* sweep, qint64 sweepsize, QString* error)
{
    return writeArray(path, sweep, sweepsize, {{0, 1}}, sweepsize, 1, error);
}

namespace {

template <typename Write>
bool whileMapped(SweepSaver::Source& source, QString* error, Write write)
{
    const float* floats = source.map();
    if (!floats) {
        *error = QStringLiteral("the sweep store could not be mapped");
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
    return whileMapped(store, error,
                       [&](const float* f) { return writeSweeps(path, f, sweepsize, runs, error); });
}

bool SweepSaver::saveSweep(const QString& path, Source& sweep, qint64 sweepsize, QString* error)
{
    return whileMapped(sweep, error, [&](const float* f) { return writeSweep(path, f, sweepsize, error); });
}

QString SweepSaver::saveNewSweep(const QString& folder, const QString& name, Source& sweep, qint64 sweepsize,
                                 QString* error)
{
    QString path;
    whileMapped(sweep, error, [&](const float* f) {
        path = writeNewSweep(folder, name, f, sweepsize, error);
        return !path.isEmpty();
    });
    return path;
}

bool SweepSaver::writeArray(const QString& path, const float* store, qint64 sweepsize, const QVector<Run>& runs,
                            qint64 rows, qint64 cols, QString* error, bool* taken)
{
    ArrayFile file(path, ArrayFile::Float32, {rows, cols}, taken ? ArrayFile::CreateNew : ArrayFile::Replace);
    if (file.openWithHeader() < 0) {
        if (taken)
            *taken = file.nameTaken();
        file.discard();
        *error = file.failed() ? file.failure() : file.errorString();
        return false;
    }
    const qint64 rowBytes = sweepsize * qint64(sizeof(float));
    for (const Run& r : runs)
        if (file.writeData(store + qint64(r.first) * sweepsize, r.count * rowBytes) != r.count * rowBytes)
            break;
    // The file says what failed first: a write, the flush or the close.
    if (!file.finish()) {
        *error = file.failed() ? file.failure() : QStringLiteral("write failed");
        return false;
    }
    return true;
}

SweepSaver::NameProblem SweepSaver::nameProblem(const QString& name)
{
    if (name.isEmpty())
        return EmptyName;
    if (name == QLatin1String(".") || name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))
        || name.contains(QChar(0)))
        return LeavesFolder;
    /* NAME_MAX of the common file systems, in the bytes they store. */
    if (QFile::encodeName(name).size() > 255)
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
        return QStringLiteral("file name \"%1...\" is longer than 255 bytes").arg(name.left(40));
    case NoProblem:
        break;
    }
    return QString();
}

QString SweepSaver::autoSaveName(const QString& nameTemplate, const QDateTime& time, QString* error)
{
    const QString name = time.toString(nameTemplate);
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
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    return QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
}

QString SweepSaver::writeNewSweep(const QString& folder, const QString& name, const float* sweep, qint64 sweepsize,
                                  QString* error)
{
    if (!isPlainFileName(name)) {
        *error = refusal(name);
        return QString();
    }
    /* Two sweeps completed within the template's resolution are numbered
     * rather than written one over the other. The bound only stops a folder
     * that refuses every name from holding the render thread. */
    const QDir dir(folder);
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        const QString path = dir.filePath(numberedName(name, n));
        bool taken = false;
        if (writeArray(path, sweep, sweepsize, {{0, 1}}, sweepsize, 1, error, &taken))
            return path;
        if (!taken)
            return QString();
    }
    *error = QStringLiteral("cannot create %1: it and the next %2 numbered names are taken")
                 .arg(dir.filePath(name))
                 .arg(kNames - 1);
    return QString();
}
