/*
 * Averages known FFT frames into spectrum rows and saves them in every form,
 * for check_spectrum_files.py. Per case, five frames make a row (navgs 5):
 * frames 0-4 fill row 0, frames 5-9 row 1, frame 10 opens row 2, so the save
 * holds row 1 alone: the mean of frames 5-9. Manifest line:
 *   frames saved-file navgs singlesided ft2psd precision
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

#include "ArrayFile.h"
#include "KnownFrames.h"
#include "SpectrumAverage.h"
#include "SpectrumFile.h"
#include "SpectrumRows.h"

namespace {

const qint64 kBins = 33;

template <typename T>
void run(const QDir& dir, QTextStream& manifest, bool singlesided, double ft2psd)
{
    const char* precision = sizeof(T) == 8 ? "double" : "float";
    const QString tag = QString("%1_%2_%3").arg(precision, singlesided ? "single" : "double-sided").arg(ft2psd);

    std::vector<T> frames(size_t(kKnownFrames * 2 * kBins));
    for (int f = 0; f < kKnownFrames; ++f)
        for (qint64 k = 0; k < kBins; ++k)
            for (int part = 0; part < 2; ++part)
                frames[size_t((f * kBins + k) * 2 + part)] = T(knownBin(f, k, part));
    const QString framesPath = dir.filePath("frames_" + tag + ".npy");
    {
        ArrayFile file(framesPath, sizeof(T) == 8 ? ArrayFile::Float64 : ArrayFile::Float32, {kKnownFrames, 2 * kBins});
        file.openWithHeader();
        file.writeData(frames.data(), qint64(frames.size() * sizeof(T)));
    }

    const qint64 tsize = 4;
    std::vector<float> store(size_t(kBins * tsize), 0.0f);
    SpectrumRows rows;
    rows.setNavgs(kKnownNavgs);
    rows.resize(kBins, tsize);
    const SpectrumAverage average{ft2psd, singlesided};
    for (int f = 0; f < kKnownFrames; ++f) {
        const int row = rows.rowForFrame();
        rows.frameAveraged(average.accumulate(frames.data() + f * 2 * kBins, store.data() + row * kBins, kBins,
                                              rows.count(), rows.navgs()));
    }
    for (const char* suffix : {".npy", ".mat", ".txt", ".raw"}) {
        const QString path = dir.filePath("spectra_" + tag + suffix);
        if (!SpectrumFile::write(path, store.data(), rows))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        manifest << framesPath << ' ' << path << ' ' << kKnownNavgs << ' ' << int(singlesided) << ' ' << QString::number(ft2psd, 'g', 17) << ' ' << precision << '\n';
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
    QDir dir(argv[1]);
    dir.mkpath(".");
    QFile manifestFile(dir.filePath("manifest.txt"));
    if (!manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream manifest(&manifestFile);
    for (bool singlesided : {true, false}) {
        run<float>(dir, manifest, singlesided, 1.0);
        run<double>(dir, manifest, singlesided, 1.0 / (80e6 * 61440));
    }
    return 0;
}
