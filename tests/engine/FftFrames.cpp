/*
 * Transforms FFT frames with the FFT thread's transform and writes each
 * frame's input and spectrum as NPY files, for check_fft_frames.py:
 *   manifest line: input output points alignment
 * Frames 0 and 1 of a ring are transformed, which for a float ring whose
 * frame is not a multiple of 16 bytes covers both alignments.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <fftw3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ArrayFile.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"

namespace {

/* A signal with a DC part, two tones (one off the bin grid) and noise. */
double sample(qint64 k, int n)
{
    static uint32_t state = 12345;
    state = state * 1664525u + 1013904223u;
    const double noise = double(state >> 8) / double(1 << 24) - 0.5;
    const double t = double(k) / n;
    return 0.3 + 1.7 * std::sin(2 * M_PI * 101 * t) + 0.25 * std::cos(2 * M_PI * 1234.5 * t) + 0.1 * noise;
}

template <typename T>
void save(const QString& path, const T* values, qint64 count)
{
    ArrayFile file(path, sizeof(T) == 4 ? ArrayFile::Float32 : ArrayFile::Float64, {count});
    file.openWithHeader();
    file.writeData(values, count * qint64(sizeof(T)));
    file.finish();
}

template <typename T>
void transform(const QDir& dir, QTextStream& manifest, int n)
{
    const char* type = sizeof(T) == 4 ? "float" : "double";
    RFFTerFFTW fft;
    fft.setFtdtype(type);
    fft.setFtsize(n);
    RingBuffer ring(int(sizeof(T)));
    ring.setSize(3 * qint64(n + 2));
    for (int f = 0; f < 2; ++f) {
        T* frame = static_cast<T*>(ring.requestFrame(0, n + 2));
        for (int k = 0; k < n; ++k)
            frame[k] = T(sample(k, n));
        const QString stem = QStringLiteral("%1_%2_frame%3").arg(type).arg(n).arg(f);
        save(dir.filePath(stem + "_in.npy"), frame, n);
        if (!fft.computeFT(frame))
            std::fprintf(stderr, "no transform for %s %d\n", type, n);
        save(dir.filePath(stem + "_out.npy"), frame, n + 2);
        const int alignment = sizeof(T) == 4 ? fftwf_alignment_of(reinterpret_cast<float*>(frame))
                                             : fftw_alignment_of(reinterpret_cast<double*>(frame));
        manifest << stem << "_in.npy " << stem << "_out.npy " << n << ' ' << alignment << '\n';
        ring.commitFrame(0);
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
    if (!manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream manifest(&manifestFile);
    for (int n : {10240, 61440, 1000}) {
        transform<float>(dir, manifest, n);
        transform<double>(dir, manifest, n);
    }
    return 0;
}
