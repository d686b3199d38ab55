/*
 * Writes oscilloscope sweeps, taken with the trigger from real ring buffers,
 * in every file form, and a manifest that says what each file must hold:
 *     name rows columns first-sample-of-each-sweep...
 * Each sample holds its own absolute position, so a sweep starting at p
 * holds p, p + 1, ...
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "MultiReadBuffer.h"
#include "SweepFetcher.h"
#include "SweepSaver.h"
#include "Triggerer.h"

namespace {

struct MemoryStore : SweepFetcher::Store {
    // The pointer goes straight into data, unchecked against the requested length, so data must be
    // sized before the first fetch.
    float* map(qint64 first, qint64) override { return data.data() + first; }
    void unmap() override {}
    std::vector<float> data;
};

constexpr int kFrame = 256;
constexpr qint64 kSweep = 1000;
constexpr int kSlots = 6;
// The trigger bit is low for 1700 samples and high for 1300, which gives one rising edge in 3000
// samples: at 1700, 4700, 7700 and so on.
constexpr qint64 kPeriod = 3000;
constexpr qint64 kRise = 1700;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    MultiReadBuffer samples(4);
    samples.setNpointers(4);
    samples.setFramesize(kFrame);
    samples.setSize(1 << 16);
    MultiReadBuffer bits(1);
    bits.setNpointers(2);
    bits.setDtype(QStringLiteral("uint8"));
    bits.setFramesize(kFrame);
    bits.setSize(1 << 16);
    Triggerer trigger;
    trigger.setBuff(&bits);
    trigger.setBuffp(1);
    trigger.setEnabled(true);

    SweepFetcher fetcher;
    fetcher.setInput(&samples, 2);
    fetcher.setTriggerer(&trigger);
    fetcher.resize(kSweep, kSlots);
    MemoryStore store;
    store.data.assign(size_t(kSweep * kSlots), 0.0f);

    QFile manifestFile(folder.filePath(QStringLiteral("manifest.txt")));
    if (!manifestFile.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream manifest(&manifestFile);
    QString error;
    int autosaved = 0;
    bool ok = true;
    /* 1000 samples a frame: three frames a trigger, so the store wraps. */
    for (int frame = 0; frame < 40; ++frame) {
        for (int f = 0; f < 4; ++f) {
            // Read before the commit, so that it is the position of this frame's first sample.
            const qint64 at = samples.getAbsolutePosition(0);
            auto* s = static_cast<float*>(samples.requestFrame(0, kFrame));
            auto* b = static_cast<uint8_t*>(bits.requestFrame(0, kFrame));
            for (int i = 0; i < kFrame; ++i) {
                // A float holds whole numbers exactly up to 2^24, far above the 40 * 4 * 256 =
                // 40960 samples written here.
                s[i] = float(at + i);
                b[i] = (at + i) % kPeriod >= kRise ? 1 : 0;
            }
            // Both buffers advance by the same frame, which keeps each bit at the position of its
            // sample.
            samples.commitFrame(0);
            bits.commitFrame(0);
        }
        // The fetch stands first in the condition, so it still runs in the rounds after the third
        // automatic save.
        if (fetcher.fetch(store).completed && autosaved < 3) {
            const float* sweep = store.data.data() + fetcher.sweephead() * kSweep;
            const QString name = QStringLiteral("auto%1.npy").arg(autosaved++);
            // The save stands before ok, so an earlier failure does not skip it.
            ok = SweepSaver::writeSweep(folder.filePath(name), sweep, kSweep, &error) && ok;
            manifest << name << ' ' << kSweep << " 1 " << qint64(sweep[0]) << '\n';
        }
    }
    // The sweep at the head may still be filling; it counts only at its full length.
    const bool complete = fetcher.sweepfill() == fetcher.sweepsize();
    const auto runs = SweepSaver::completeSweeps(fetcher.sweephead(), complete, kSlots, fetcher.wrapped());
    QStringList firsts;
    // Walks the slots in run order, as the files get them, so that the manifest's first samples
    // line up with the rows. A run with first 3 and count 3 gives slots 3, 4 and 5.
    for (const auto& r : runs)
        for (int i = 0; i < r.count; ++i)
            firsts << QString::number(qint64(store.data[size_t((r.first + i) * kSweep)]));
    for (const char* name : {"sweeps.npy", "sweeps.mat", "sweeps.txt", "sweeps.raw"}) {
        ok = SweepSaver::writeSweeps(folder.filePath(name), store.data.data(), kSweep, runs, &error) && ok;
        manifest << name << ' ' << SweepSaver::count(runs) << ' ' << kSweep << ' ' << firsts.join(' ') << '\n';
    }
    // A failed save still has its manifest line, so the exit status is what tells the caller.
    if (!ok)
        std::fprintf(stderr, "a save failed: %s\n", qPrintable(error));
    return ok ? 0 : 1;
}
