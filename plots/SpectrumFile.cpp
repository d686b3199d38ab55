/*
 * Saves the complete rows of the ring as one array, with SpectrumRows choosing the rows and their
 * order and ArrayFile doing the writing. The row count is settled before the file is opened,
 * because the array's shape goes in ahead of the data. Failures past that point return through one
 * lambda, which logs the reason and hands it to the caller.
 */
#include "SpectrumFile.h"

#include <QDebug>

#include "ArrayFile.h"
#include "SpectrumRows.h"

bool SpectrumFile::write(const QString& path, const float* store, const SpectrumRows& rows, QString* error)
{
    auto failed = [&](const QString& why) {
        qWarning() << "could not save spectra to" << path << ":" << qPrintable(why);
        if (error)
            *error = why;
        return false;
    };
    const int n = rows.savedRowCount();
    if (n < 1) {
        qDebug() << "no sweeps to save";
        qWarning() << "no complete spectra to save to" << path;
        if (error)
            *error = QStringLiteral("nothing saved to %1: no spectrum is complete yet").arg(path);
        return false;
    }
    if (!store)
        return failed(QStringLiteral("cannot save %1: the stored spectra could not be read").arg(path));
    qDebug() << "_tsize: " << rows.tsize();
    qDebug() << "_thead: " << rows.thead();

    const qint64 fsize = rows.fsize();
    ArrayFile file(path, ArrayFile::Float32, {qint64(n), fsize});
    bool ok = file.openWithHeader() >= 0;
    /* The saved rows are one or two runs of consecutive rows in the store:
     * each goes to the file in one write. */
    for (int i = 0; ok && i < n;) {
        // With tsize 5, wrapped and the head at 2, the saved rows are 3, 4, 0, 1: the run breaks
        // where 0 does not follow 4, giving two writes.
        const int first = rows.savedRow(i);
        int run = 1;
        while (i + run < n && rows.savedRow(i + run) == first + run)
            ++run;
        const qint64 bytes = qint64(run) * fsize * qint64(sizeof(float));
        ok = file.writeData(store + qint64(first) * fsize, bytes) == bytes;
        i += run;
    }
    if (!ok)
        file.discard();
    if (!file.finish())
        return failed(file.failure());
    return true;
}
