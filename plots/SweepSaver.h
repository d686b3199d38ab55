#ifndef SWEEPSAVER_H
#define SWEEPSAVER_H

#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include "ArrayFile.h"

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

    /* What keeps a name from naming one file inside the folder it is put
     * in: empty; ".", or holding "/" or ".." (it would leave the folder);
     * longer than the bytes a file system takes (ArrayFile::kMaxNameBytes). */
    enum NameProblem { NoProblem, EmptyName, LeavesFolder, TooLong };
    static NameProblem nameProblem(const QString& name);
    static bool isPlainFileName(const QString& name) { return nameProblem(name) == NoProblem; }
    /* Why a name is refused, in words, naming it. */
    static QString refusal(const QString& name);
    /* The automatic save's file name for a sweep completed at time: the
     * template formatted with the time. Empty (and error set) when the name
     * would leave the folder. */
    static QString autoSaveName(const QString& nameTemplate, const QDateTime& time, QString* error);
    /* name for n = 1, else name with _n before its suffix; the part before
     * the suffix is cut short, by whole characters, where the name would
     * otherwise grow beyond what a file system takes. */
    static QString numberedName(const QString& name, int n);
    /* Writes one sweep as a new file in folder, named name or, when that is
     * taken (by a file or a link, even one that leads nowhere), the first
     * free numbered name: never through a name that exists. Gives the path
     * written, or an empty string and error. */
    static QString writeNewSweep(const QString& folder, const QString& name, const float* sweep, qint64 sweepsize,
                                 QString* error);
    static QString saveNewSweep(const QString& folder, const QString& name, Source& sweep, qint64 sweepsize,
                                QString* error);

private:
    enum class Written { Saved, NameTaken, Failed };
    static Written writeArray(const QString& path, ArrayFile::Creation creation, const float* store, qint64 sweepsize,
                              const QVector<Run>& runs, qint64 rows, qint64 cols, QString* error);
};

#endif // SWEEPSAVER_H
