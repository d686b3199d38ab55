#ifndef KNOWNFRAMES_H
#define KNOWNFRAMES_H

/*
 * FFT frames whose bins the tests know, and the folder of files that
 * check_spectrum_files.py reads: the frames as NPY, the saved spectra and a
 * manifest, one line per saved file:
 *   frames saved-file navgs singlesided ft2psd precision
 */
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "ArrayFile.h"

/* Frames per saved case: frames 0-4 fill row 0 (navgs 5), frames 5-9 row 1,
 * frame 10 opens row 2, so a save holds row 1 alone. */
const int kKnownFrames = 11;
const int kKnownNavgs = 5;
const qint64 kKnownBins = 33;

/* A few tones that change from frame to frame, negative parts, and one NaN
 * bin (frame 7, bin 5). Bin k of frame f, part 0 real and 1 imaginary. */
inline double knownBin(int f, qint64 k, int part)
{
    if (f == 7 && k == 5)
        return NAN;
    const double a = std::sin(0.37 * double(k) + 1.3 * f) * (1 + f) + (k == 12 ? 40.0 : 0.0);
    return part == 0 ? a : std::cos(0.11 * double(k * k) - f) * 0.5 * double(k % 4);
}

template <typename T>
const char* precisionName()
{
    return sizeof(T) == 8 ? "double" : "float";
}

/* The folder named on the command line, with its manifest open. */
class KnownFramesFolder {
public:
    /* Null, with a usage message, unless argv names exactly one folder. */
    static std::unique_ptr<KnownFramesFolder> open(int argc, char** argv)
    {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
            return nullptr;
        }
        std::unique_ptr<KnownFramesFolder> folder(new KnownFramesFolder(argv[1]));
        if (!folder->m_file.isOpen())
            return nullptr;
        return folder;
    }

    /* The known frames in T, also written to the folder for NumPy. */
    template <typename T>
    std::vector<T> frames(const QString& tag)
    {
        std::vector<T> values(size_t(kKnownFrames * 2 * kKnownBins));
        for (int f = 0; f < kKnownFrames; ++f)
            for (qint64 k = 0; k < kKnownBins; ++k)
                for (int part = 0; part < 2; ++part)
                    values[size_t((f * kKnownBins + k) * 2 + part)] = T(knownBin(f, k, part));
        m_framesPath = m_dir.filePath("frames_" + tag + ".npy");
        ArrayFile file(m_framesPath, sizeof(T) == 8 ? ArrayFile::Float64 : ArrayFile::Float32,
                       {kKnownFrames, 2 * kKnownBins});
        file.openWithHeader();
        file.writeData(values.data(), qint64(values.size() * sizeof(T)));
        file.finish();
        return values;
    }

    /* Where a save of the frames last made goes, and its manifest line. */
    QString saved(const QString& tag, const char* suffix, bool singlesided, double ft2psd, const char* precision)
    {
        const QString path = m_dir.filePath("spectra_" + tag + suffix);
        m_manifest << m_framesPath << ' ' << path << ' ' << kKnownNavgs << ' ' << int(singlesided) << ' '
                   << QString::number(ft2psd, 'g', 17) << ' ' << precision << '\n';
        return path;
    }

private:
    explicit KnownFramesFolder(const char* path) : m_dir(path), m_file(m_dir.filePath("manifest.txt"))
    {
        m_dir.mkpath(".");
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            m_manifest.setDevice(&m_file);
    }

    QDir m_dir;
    QFile m_file;
    QTextStream m_manifest;
    QString m_framesPath;
};

#endif // KNOWNFRAMES_H
