#ifndef ARRAYFILE_H
#define ARRAYFILE_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include "FilePlacement.h"

/*
 * Writes one two-dimensional array of unsigned bytes, floats or doubles to a
 * file whose name picks the form: ".npy" (NPY 1.0), ".mat" (MAT-file v5),
 * ".txt" (text: ", " between values, CR LF after each row) or anything else
 * (raw little-endian samples). The caller opens the file, which checks the
 * shape and writes the header, then hands the data over row by row in one or
 * more pieces, and ends with finish(), which says whether everything reached
 * the file; failure() then says what failed.
 *
 * The file is put in place (FilePlacement) only when it holds every value
 * its header declares and every write, the flush and the close went
 * through: a failed or short save leaves no file behind, and an existing
 * file keeps its contents. Only a target that is no regular file (a device
 * such as /dev/null, a pipe with a reader) is written directly, as nothing
 * can be put in its place; a pipe that no program reads is refused, and one
 * whose reader leaves or stops taking data fails the save as a full disk
 * does (FilePlacement::write()), with the process and its thread as they
 * were.
 *
 * Every form is written as it comes, nothing is gathered: a MAT file of more
 * than one column holds the array transposed (one MAT column per row handed
 * over, so a reader gets columns x rows), since MAT stores column by column.
 */
class ArrayFile {
public:
    enum Dtype { Uint8 = 0, Float32 = 1, Float64 = 2 };
    /* Replace: the file takes the place of whatever has the name (through a
     * link, the link's target). CreateNew: the name must be free, neither a
     * file nor a link; the file is put there only if it still is, so that
     * nothing is ever written through a name that appeared meanwhile.
     * ReplaceFile: for a file saved beside one the user chose; the name may
     * be free or hold a regular file, which is replaced; a link, a pipe, a
     * device, a socket or a folder there is refused. */
    enum Creation {
        Replace = FilePlacement::Replace,
        CreateNew = FilePlacement::CreateNew,
        ReplaceFile = FilePlacement::ReplaceFile,
    };
    static constexpr int kMaxNameBytes = FilePlacement::kMaxNameBytes;

    /* A one-dimensional shape [n] becomes n rows of one column. */
    ArrayFile(const QString& name, int dtype, QVector<qint64> shape, Creation creation = Replace);
    /* Gives up a file still open: only finish() puts a file in place. */
    ~ArrayFile();
    ArrayFile(const ArrayFile&) = delete;
    ArrayFile& operator=(const ArrayFile&) = delete;

    /* Checks the shape, opens for writing and writes the header the name
     * asks for: -1 when the shape is refused or the file cannot be opened
     * or written, the header writer's result for ".npy" and ".mat", 1 for
     * the other forms. A refused shape leaves any file untouched. */
    int openWithHeader();
    int writeNpyHeader();
    int writeMatHeader();
    /* The NPY preamble and padded header text of an array; empty for an
     * unknown element type or a shape too long for the header. */
    static QByteArray npyHeader(int dtype, const QVector<qint64>& shape);
    /* Writes len bytes of array data in the form the name asks for; gives the
     * count written (values for byte text, bytes otherwise) or -1. Data
     * beyond the shape are refused. */
    qint64 writeData(const void* data, qint64 len);
    /* Closes and puts the file in place; false when the file did not get
     * everything its header declares, or was never opened, and then nothing
     * is left behind. */
    bool finish();
    /* Gives the file up: nothing is left behind. */
    void discard();

    bool isOpen() const { return m_placement.isOpen(); }
    QString fileName() const { return m_name; }
    /* Why the last write stopped short, in the system's words. */
    QString errorString() const { return m_placement.writeError(); }
    /* How long a write to a pipe or a device waits while its reader takes
     * nothing (FilePlacement::kStallLimitMs unless set). */
    void setStallLimit(int milliseconds) { m_placement.setStallLimit(milliseconds); }

    /* What failed first, in words (empty while nothing has). */
    QString failure() const { return m_failure; }
    bool failed() const { return !m_failure.isEmpty(); }
    /* CreateNew found the name taken (by a file or a link), at the open or
     * when the file was to be put in place. */
    bool nameTaken() const { return m_placement.nameTaken(); }

    static bool isNpyName(const QString& name) { return name.endsWith(QLatin1String(".npy")); }
    static bool isMatName(const QString& name) { return name.endsWith(QLatin1String(".mat")); }
    static bool isTextName(const QString& name) { return name.endsWith(QLatin1String(".txt")); }

    int dtype() const { return m_dtype; }
    const QVector<qint64>& shape() const { return m_shape; }
    qint64 rows() const { return m_shape.value(0); }
    qint64 columns() const { return m_shape.value(1); }

private:
    /* Why this shape cannot be written in this file's form (mat: also as a
     * MAT matrix); empty when it can. refuseShape says it and gives true. */
    QString shapeProblem(bool mat) const;
    bool refuseShape(bool mat);
    qint64 writeText(const char* data, qint64 len);
    qint64 writeRaw(const char* data, qint64 len);
    /* Takes a header's bytes, which go to the file ahead of the first data
     * (writeHeader()); false (and the failure kept) when the file is not open. */
    bool writeHeaderBytes(const char* data, qint64 len);
    /* Writes the header bytes taken and not yet written; false (and the
     * failure kept) when they did not all go. */
    bool writeHeader();
    /* Writes all len bytes unless the file refuses them: a short write is
     * followed by another, so that the reason of a refusal is known. */
    qint64 writeAll(const char* data, qint64 len);
    /* The bytes of array data the shape holds. */
    qint64 arrayBytes() const;
    /* The bytes of the whole file in the binary forms: header and data. */
    qint64 fileBytes() const { return m_headerBytes + arrayBytes(); }
    /* False (and the failure kept) when len more bytes would pass the shape. */
    bool fitsShape(qint64 len);
    /* Opens where the bytes go; false (and the failure kept) when it cannot. */
    bool openOutput();
    void fail(const QString& what);

    QString m_name;
    int m_dtype;
    QVector<qint64> m_shape;
    FilePlacement m_placement;
    bool m_opened = false;     /* the placement was opened once */
    QByteArray m_header;       /* header bytes not yet written */
    qint64 m_headerBytes = 0;  /* bytes of the header */
    qint64 m_written = 0;      /* bytes that reached the file, header included */
    qint64 m_taken = 0;        /* bytes of array data taken so far */
    QString m_failure;
};

#endif // ARRAYFILE_H
