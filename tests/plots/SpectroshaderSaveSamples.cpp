/*
 * The spectrum plot in a real window averages known FFT frames from its FFT
 * ring on the GPU and saves them in every form, for check_spectrum_files.py
 * (the same cases and manifest as SpectrumFileSamples). Run under Xvfb.
 */
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTextStream>
#include <QUrl>

#include <cstdio>
#include <vector>

#include "ArrayFile.h"
#include "KnownFrames.h"
#include "PlotWindow.h"
#include "RingBuffer.h"
#include "Spectroshader.h"

namespace {

const qint64 kBins = 33;

template <typename T>
bool run(PlotWindow& w, const QDir& dir, QTextStream& manifest, bool singlesided, double ft2psd)
{
    const char* precision = sizeof(T) == 8 ? "double" : "float";
    const QString tag = QString("%1_%2").arg(precision, singlesided ? "single" : "double-sided");

    std::vector<T> frames(size_t(kKnownFrames * 2 * kBins));
    for (int f = 0; f < kKnownFrames; ++f)
        for (qint64 k = 0; k < kBins; ++k)
            for (int part = 0; part < 2; ++part)
                frames[size_t((f * kBins + k) * 2 + part)] = T(knownBin(f, k, part));
    const QString framesPath = dir.filePath("frames_" + tag + ".npy");
    {
        ArrayFile file(framesPath, sizeof(T) == 8 ? ArrayFile::Float64 : ArrayFile::Float32,
                       {kKnownFrames, 2 * kBins});
        file.openWithHeader();
        file.writeData(frames.data(), qint64(frames.size() * sizeof(T)));
    }

    RingBuffer ring;
    ring.setNpointers(2);
    ring.setDtype(precision);
    ring.setSize(3 * 2 * kBins);
    auto* plot = w.place<Spectroshader>();
    plot->setInbuff(&ring);
    plot->setDtype(precision);
    plot->setFsize(kBins);
    plot->setTsize(4);
    plot->setNavgs(kKnownNavgs);
    plot->setSinglesided(singlesided);
    plot->setFt2psd(ft2psd);
    bool ok = w.renderFrame();
    for (int f = 0; ok && f < kKnownFrames; ++f) {
        void* frame = ring.requestFrame(0, int(2 * kBins), int(sizeof(T)));
        if (!frame)
            return false;
        std::copy_n(frames.data() + f * 2 * kBins, 2 * kBins, static_cast<T*>(frame));
        ring.commitFrame(0);
        ok = w.renderUntil([&] { return ring.getByteSize(1) == 0; });
    }
    QSignalSpy saved(plot, &Spectroshader::spectrumsSaved);
    for (const char* suffix : {".npy", ".mat", ".txt", ".raw"}) {
        const QString path = dir.filePath("spectra_" + tag + suffix);
        const int before = saved.count();
        plot->saveSpectrums(QUrl::fromLocalFile(path));
        ok = ok && w.renderUntil([&] { return saved.count() > before; });
        manifest << framesPath << ' ' << path << ' ' << kKnownNavgs << ' ' << int(singlesided) << ' '
                 << QString::number(ft2psd, 'g', 17) << ' ' << precision << '\n';
    }
    delete plot;
    w.renderFrame();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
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
    PlotWindow w;
    if (!w.exposed())
        return 1;
    bool ok = run<float>(w, dir, manifest, true, 1.0);
    ok = run<double>(w, dir, manifest, true, 1.0 / (80e6 * 61440)) && ok;
    ok = run<float>(w, dir, manifest, false, 0.25) && ok;
    if (!ok)
        std::fprintf(stderr, "the plot did not take every frame or write every file\n");
    return ok ? 0 : 1;
}
