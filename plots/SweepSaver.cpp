#include "SweepSaver.h"

#include <QDir>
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

bool SweepSaver::writeArray(const QString& path, const float* store, qint64 sweepsize, const QVector<Run>& runs,
                            qint64 rows, qint64 cols, QString* error)
{
    ArrayFile file(path, ArrayFile::Float32, {rows, cols});
    if (file.openWithHeader() < 0) {
        *error = file.failed() ? file.failure() : file.errorString();
        return false;
    }
    const qint64 rowBytes = sweepsize * qint64(sizeof(float));
    for (const Run& r : runs)
        if (file.writeData(store + qint64(r.first) * sweepsize, r.count * rowBytes) < 0)
            break;
    // The file says what failed first: a write, the flush or the close.
    if (!file.finish()) {
        *error = file.failed() ? file.failure() : QStringLiteral("write failed");
        return false;
    }
    return true;
}

bool SweepSaver::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

QString SweepSaver::autoSavePath(const QString& folder, const QString& nameTemplate, const QDateTime& time,
                                 QString* error)
{
    const QString name = time.toString(nameTemplate);
    if (!isPlainFileName(name)) {
        *error = QStringLiteral("file name \"%1\" would leave the folder").arg(name);
        return QString();
    }
    const QDir dir(folder);
    QString path = dir.filePath(name);
    if (!QFileInfo::exists(path))
        return path;
    /* Two sweeps completed within the template's resolution: number them
     * rather than write one over the other. */
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int i = 2;; ++i) {
        path = dir.filePath(QStringLiteral("%1_%2%3").arg(stem).arg(i).arg(suffix));
        if (!QFileInfo::exists(path))
            return path;
    }
}
