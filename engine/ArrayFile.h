#ifndef ARRAYFILE_H
#define ARRAYFILE_H

#include <QFile>
#include <QString>
#include <QVector>

#include <vector>

/*
 * Writes one two-dimensional array of unsigned bytes, floats or doubles to a
 * file whose name picks the form: ".npy" (NPY 1.0), ".mat" (MAT-file v5),
 * ".txt" (text: ", " between values, CR LF after each row) or anything else
 * (raw little-endian samples). The caller opens the file, which writes the
 * header, then hands the data over row by row in one or more pieces.
 */
class ArrayFile : public QFile {
public:
    enum Dtype { Uint8 = 0, Float32 = 1, Float64 = 2 };

    /* A one-dimensional shape [n] becomes n rows of one column. */
    ArrayFile(const QString& name, int dtype, QVector<qint64> shape);
    ~ArrayFile() override;

    /* Opens for writing (truncating) and writes the header the name asks
     * for: -1 when the file cannot be opened, the header writer's result
     * for ".npy" and ".mat", 1 for the other forms. */
    int openWithHeader();
    int writeNpyHeader();
    int writeMatHeader();
    /* Writes len bytes of array data in the form the name asks for; gives the
     * count written (values for byte text, bytes otherwise) or -1. */
    qint64 writeData(const void* data, qint64 len);
    /* Finishes a MAT matrix that is still being gathered, then closes. */
    void close() override;

    static bool isNpyName(const QString& name) { return name.endsWith(QLatin1String(".npy")); }
    static bool isMatName(const QString& name) { return name.endsWith(QLatin1String(".mat")); }
    static bool isTextName(const QString& name) { return name.endsWith(QLatin1String(".txt")); }

    int dtype() const { return m_dtype; }
    const QVector<qint64>& shape() const { return m_shape; }
    qint64 rows() const { return m_shape.value(0); }
    qint64 columns() const { return m_shape.value(1); }

private:
    qint64 writeText(const char* data, qint64 len);
    qint64 writeRaw(const char* data, qint64 len);
    qint64 gatherMatColumns(const char* data, qint64 len);
    void finishMat();

    QString m_name;
    int m_dtype;
    QVector<qint64> m_shape;
    /* A MAT matrix is stored column by column while callers hand rows over:
     * an array of more than one column is gathered here and written,
     * transposed, when the file is closed. */
    bool m_gatherMat = false;
    std::vector<char> m_matData;
    qint64 m_matElements = 0;
};

#endif // ARRAYFILE_H
