/*
 * Writes sample arrays in every form of the array-file writer into a folder,
 * with a manifest of what each file must hold, for check_array_files.py:
 *   name dtype rows cols reference
 * where reference names the raw file holding the same array, or reads
 * "arange:first" for a column of consecutive numbers from first.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ArrayFile.h"
#include "MultiReadBuffer.h"

namespace {

const char* const kTypeNames[] = {"u1", "f4", "f8"};
const int kTypeSizes[] = {1, 4, 8};

/* Element i of a sample array: ordinary values with a few awkward ones (tiny,
 * huge, negative zero, many digits) mixed in. */
double sampleValue(int i)
{
    switch (i % 9) {
    case 3:
        return 1.234567e-5 * (i + 1);
    case 5:
        return -0.0;
    case 7:
        return 123456789.0 * (i + 1);
    case 8:
        return std::sqrt(2.0) * i;
    default:
        return ((i * 37) % 1001 - 500) * 0.173;
    }
}

std::vector<char> sampleBytes(int dtype, qint64 count)
{
    std::vector<char> bytes(size_t(count) * size_t(kTypeSizes[dtype]));
    for (qint64 i = 0; i < count; ++i) {
        char* at = bytes.data() + i * kTypeSizes[dtype];
        if (dtype == ArrayFile::Uint8) {
            *reinterpret_cast<uint8_t*>(at) = uint8_t((i * 7) % 256);
        } else if (dtype == ArrayFile::Float32) {
            const float v = float(sampleValue(int(i)));
            std::memcpy(at, &v, 4);
        } else {
            const double v = sampleValue(int(i));
            std::memcpy(at, &v, 8);
        }
    }
    return bytes;
}

struct Manifest {
    explicit Manifest(QIODevice* device) : out(device) {}
    QTextStream out;
    void add(const QString& name, int dtype, qint64 rows, qint64 cols, const QString& reference)
    {
        out << name << ' ' << kTypeNames[dtype] << ' ' << rows << ' ' << cols << ' ' << reference << '\n';
    }
};

/* One array in every form, handed over in pieces of whole rows. */
void writeArray(const QDir& dir, Manifest& manifest, int dtype, QVector<qint64> shape, int piecesOfRows)
{
    const qint64 rows = shape[0];
    const qint64 cols = shape.size() > 1 ? shape[1] : 1;
    const std::vector<char> data = sampleBytes(dtype, rows * cols);
    const QString stem = QStringLiteral("%1_%2x%3%4").arg(kTypeNames[dtype]).arg(rows).arg(cols)
        .arg(shape.size() == 1 ? QStringLiteral("_1d") : QString());
    const qint64 rowBytes = cols * kTypeSizes[dtype];
    for (const char* suffix : {".bin", ".npy", ".mat", ".txt"}) {
        const QString name = stem + QLatin1String(suffix);
        ArrayFile file(dir.filePath(name), dtype, shape);
        file.openWithHeader();
        qint64 row = 0;
        const qint64 perPiece = (rows + piecesOfRows - 1) / piecesOfRows;
        while (row < rows) {
            const qint64 n = std::min(perPiece, rows - row);
            file.writeData(data.data() + row * rowBytes, n * rowBytes);
            row += n;
        }
        file.finish();
        manifest.add(name, dtype, rows, cols, stem + ".bin");
    }
}

/* A float buffer of 1024 samples written 1.5 times over: its save holds
 * samples 512 to 1535, oldest first. */
void writeWrappedBuffer(const QDir& dir, Manifest& manifest)
{
    MultiReadBuffer b(4);
    b.setSize(1024);
    b.setFramesize(256);
    float next = 0;
    for (int f = 0; f < 6; ++f) {
        auto* out = static_cast<float*>(b.requestFrame(0, 256));
        for (int i = 0; i < 256; ++i)
            out[i] = next++;
        b.commitFrame(0);
    }
    for (const char* suffix : {".npy", ".mat", ".txt", ".bin"}) {
        const QString name = QStringLiteral("wrapped_buffer") + QLatin1String(suffix);
        b.save(QUrl::fromLocalFile(dir.filePath(name)));
        manifest.add(name, ArrayFile::Float32, 1024, 1, QStringLiteral("arange:512"));
    }
}

/* A byte buffer that has not wrapped: its save holds what was written. */
void writeByteBuffer(const QDir& dir, Manifest& manifest)
{
    MultiReadBuffer b(1);
    b.setSize(1024);
    for (int f = 0; f < 3; ++f) {
        auto* out = static_cast<uint8_t*>(b.requestFrame(0, 64));
        for (int i = 0; i < 64; ++i)
            out[i] = uint8_t(f * 64 + i);
        b.commitFrame(0);
    }
    for (const char* suffix : {".npy", ".mat"}) {
        const QString name = QStringLiteral("byte_buffer") + QLatin1String(suffix);
        b.save(QUrl::fromLocalFile(dir.filePath(name)));
        manifest.add(name, ArrayFile::Uint8, 192, 1, QStringLiteral("arange:0"));
    }
}

/* A buffer with nothing written saves an empty column. */
void writeEmptyBuffer(const QDir& dir, Manifest& manifest)
{
    MultiReadBuffer b(8);
    for (const char* suffix : {".npy", ".mat"}) {
        const QString name = QStringLiteral("empty_buffer") + QLatin1String(suffix);
        b.save(QUrl::fromLocalFile(dir.filePath(name)));
        manifest.add(name, ArrayFile::Float64, 0, 1, QStringLiteral("arange:0"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));
    QFile manifestFile(dir.filePath(QStringLiteral("manifest.txt")));
    if (!manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write the manifest\n");
        return 1;
    }
    Manifest manifest(&manifestFile);
    for (int dtype = 0; dtype < 3; ++dtype) {
        writeArray(dir, manifest, dtype, {1000}, 3);
        writeArray(dir, manifest, dtype, {37, 5}, 37);
        writeArray(dir, manifest, dtype, {4, 9}, 2);
        writeArray(dir, manifest, dtype, {1, 7}, 1);
        /* Several columns in MAT, in many pieces and in a few large ones. */
        writeArray(dir, manifest, dtype, {300, 2}, 300);
        writeArray(dir, manifest, dtype, {3, 5000}, 2);
    }
    writeWrappedBuffer(dir, manifest);
    writeByteBuffer(dir, manifest);
    writeEmptyBuffer(dir, manifest);
    manifest.out.flush();
    return 0;
}
