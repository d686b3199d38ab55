/*
 * Averages known FFT frames into spectrum rows on the processor and saves
 * them in every form, for check_spectrum_files.py (see KnownFrames.h).
 */
#include <QCoreApplication>

#include <cstdio>
#include <vector>

#include "KnownFrames.h"
#include "SpectrumAverage.h"
#include "SpectrumFile.h"
#include "SpectrumRows.h"

namespace {

template <typename T>
bool run(KnownFramesFolder& folder, bool singlesided, double ft2psd)
{
    const char* precision = precisionName<T>();
    // The scale is part of the tag, printed to six significant digits, so runs that differ only in
    // scale get different tags.
    const QString tag = QString("%1_%2_%3").arg(precision, singlesided ? "single" : "double-sided").arg(ft2psd);
    const std::vector<T> frames = folder.frames<T>(tag);

    const qint64 tsize = 4;
    // Must match the sizes given to rows.resize(), since the row index below is used as an offset
    // into this store.
    std::vector<float> store(size_t(kKnownBins * tsize), 0.0f);
    SpectrumRows rows;
    rows.setNavgs(kKnownNavgs);
    rows.resize(kKnownBins, tsize);
    const SpectrumAverage average{ft2psd, singlesided};
    for (int f = 0; f < kKnownFrames; ++f) {
        // SpectrumRows only keeps the position and the count, while the values live in store. The
        // row is asked for first, then the frame is averaged into it, and the new count is handed
        // back so that rows can move on when navgs frames are in.
        const int row = rows.rowForFrame();
        rows.frameAveraged(average.accumulate(frames.data() + f * 2 * kKnownBins, store.data() + row * kKnownBins,
                                              kKnownBins, rows.count(), rows.navgs()));
    }
    bool ok = true;
    // Each format is tried even after another has failed, since write() comes before ok.
    for (const char* suffix : {".npy", ".mat", ".txt", ".raw"})
        ok = SpectrumFile::write(folder.saved(tag, suffix, singlesided, ft2psd, precision), store.data(), rows) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto folder = KnownFramesFolder::open(argc, argv);
    // Exit code 2 means that the folder could not be opened, 1 that a file was not written.
    if (!folder)
        return 2;
    bool ok = true;
    for (bool singlesided : {true, false}) {
        ok = run<float>(*folder, singlesided, 1.0) && ok;
        ok = run<double>(*folder, singlesided, 1.0 / (80e6 * 61440)) && ok;
    }
    return ok ? 0 : 1;
}
