/*
 * The spectrum plot in a real window averages known FFT frames from its FFT
 * ring on the GPU and saves them in every form, for check_spectrum_files.py
 * (see KnownFrames.h). Run under Xvfb.
 */
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "KnownFrames.h"
#include "PlotWindow.h"
#include "RingBuffer.h"
#include "Spectroshader.h"

namespace {

// Feeds the known frames, as samples of type T, through a new plot and then saves its rows in four
// formats. The ring and the plot are both set to T's precision, because the plot leaves frames of
// the other precision unread.
template <typename T>
bool run(PlotWindow& w, KnownFramesFolder& folder, bool singlesided, double ft2psd)
{
    const char* precision = precisionName<T>();
    const QString tag = QString("%1_%2").arg(precision, singlesided ? "single" : "double-sided");
    const std::vector<T> frames = folder.frames<T>(tag);

    RingBuffer ring;
    ring.setNpointers(2);
    ring.setDtype(precision);
    ring.setSize(3 * 2 * kKnownBins);
    auto* plot = w.place<Spectroshader>();
    plot->setInbuff(&ring);
    plot->setDtype(precision);
    plot->setFsize(kKnownBins);
    plot->setTsize(4);
    plot->setNavgs(kKnownNavgs);
    plot->setSinglesided(singlesided);
    plot->setFt2psd(ft2psd);
    // New sizes take effect only at the next drawn frame, so one is drawn before the first FFT
    // frame is put in the ring.
    bool ok = w.renderFrame();
    for (int f = 0; ok && f < kKnownFrames; ++f) {
        void* frame = ring.requestFrame(0, int(2 * kKnownBins), int(sizeof(T)));
        if (!frame)
            return false;
        std::copy_n(frames.data() + f * 2 * kKnownBins, 2 * kKnownBins, static_cast<T*>(frame));
        ring.commitFrame(0);
        // Waits until the plot, reading at pointer 1, has emptied the ring, so the frames are
        // averaged in order and the ring of three never fills.
        ok = w.renderUntil([&] { return ring.getByteSize(1) == 0; });
    }
    QSignalSpy saved(plot, &Spectroshader::spectrumsSaved);
    for (const char* suffix : {".npy", ".mat", ".txt", ".raw"}) {
        // The spy counts across all suffixes, so the count before tells this save's signal from
        // earlier ones. The wait matters because the plot drops a save requested while another is
        // pending.
        const int before = saved.count();
        plot->saveSpectrums(QUrl::fromLocalFile(folder.saved(tag, suffix, singlesided, ft2psd, precision)));
        ok = ok && w.renderUntil([&] { return saved.count() > before; }) && saved.last().at(1).toBool();
    }
    // The plot holds the address of the local ring, so it has to go before the ring does.
    delete plot;
    w.renderFrame();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    /* The program's surface: OpenGL 3.3 core. */
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    // Set before the application and the window exist, so that both start with this format.
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    auto folder = KnownFramesFolder::open(argc, argv);
    if (!folder)
        return 2;
    PlotWindow w;
    if (!w.exposed())
        return 1;
    bool ok = run<float>(w, *folder, true, 1.0);
    // The call stands left of && so that this run still happens after a failed one.
    ok = run<double>(w, *folder, true, 1.0 / (80e6 * 61440)) && ok;
    ok = run<float>(w, *folder, false, 0.25) && ok;
    if (!ok)
        std::fprintf(stderr, "the plot did not take every frame or write every file\n");
    return ok ? 0 : 1;
}
