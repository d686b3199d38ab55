#ifndef SWEEPSAVER_H
#define SWEEPSAVER_H

#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>

/*
 * Writing sweeps to files through ArrayFile, without GL: the renderer maps
 * the sweep store and hands the floats over.
 *
 * Several sweeps form one array of one row per sweep, oldest first: NPY rows
 * and text lines. MAT stores a matrix column by column, so ArrayFile writes
 * each row handed over as one MAT column: MATLAB, Octave and SciPy read one
 * sweep per column (sweepsize x sweeps). A single automatic save is one
 * column of sweepsize rows in every form.
 */
class SweepSaver {
public:
    /* Slots first .. first + count - 1 of the store, in that order. */
    struct Run {
        int first;
        int count;
    };

    /* The stored complete sweeps, oldest first: every slot but the current
     * one once the store has wrapped, else the slots before it; the current
     * sweep counts when it is complete. */
    static QVector<Run> completeSweeps(int sweephead, bool currentComplete, int nslots, bool wrapped);
    static qint64 count(const QVector<Run>& runs);

    /* The sweep store's floats for reading, mapped only while a file is
     * written. */
    class Source {
    public:
        virtual ~Source() = default;
        /* Null when the floats cannot be had. */
        virtual const float* map() = 0;
        virtual void unmap() = 0;
    };
    /* writeSweeps and writeSweep from a source mapped first: when it cannot
     * be mapped no file is made, rather than a header without data. */
    static bool saveSweeps(const QString& path, Source& store, qint64 sweepsize, const QVector<Run>& runs,
                           QString* error);
    static bool saveSweep(const QString& path, Source& sweep, qint64 sweepsize, QString* error);

    /* Writes the runs of a store of sweepsize-float slots as one array to
     * path. On failure gives false and says why in error. */
    static bool writeSweeps(const QString& path, const float* store, qint64 sweepsize, const QVector<Run>& runs,
                            QString* error);
    /* Writes one sweep of sweepsize floats as a column. */
    static bool writeSweep(const QString& path, const float* sweep, qint64 sweepsize, QString* error);

    /* False for a file name that would not stay inside the folder it is
     * put in: empty, ".", or holding "/" or "..". */
    static bool isPlainFileName(const QString& name);
    /* The automatic save's file for a sweep completed at time: the template
     * formatted with the time, in folder; an existing file is never
     * overwritten, a number goes before the suffix instead. Empty (and
     * error set) when the name would leave the folder. */
    static QString autoSavePath(const QString& folder, const QString& nameTemplate, const QDateTime& time,
                                QString* error);

private:
    static bool writeArray(const QString& path, const float* store, qint64 sweepsize, const QVector<Run>& runs,
                           qint64 rows, qint64 cols, QString* error);
};

#endif // SWEEPSAVER_H
