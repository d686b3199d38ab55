/*
 * Saving a 10 Mi-sample buffer that has wrapped (two pieces) as raw, NPY,
 * MAT and text, into a temporary folder.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <cstring>

#include "MultiReadBuffer.h"

namespace {

constexpr qint64 kSamples = 10 * 1024 * 1024;

void SaveBuffer(benchmark::State& state, const char* dtype, const char* suffix)
{
    QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("tessivane-bench-XXXXXX")));
    MultiReadBuffer b(4);
    b.setDtype(dtype);
    b.setSize(kSamples);
    // Wrap once and stop half way, so the save writes two pieces.
    for (int f = 0; f < 1536; ++f) {
        void* frame = b.requestFrame(0, 10240);
        std::memset(frame, f & 0xFF, size_t(10240) * size_t(b.samplesize()));
        b.commitFrame(0);
    }
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("buffer") + QLatin1String(suffix)));
    for (auto _ : state)
        b.save(url);
    state.SetItemsProcessed(state.iterations() * kSamples);
    state.SetBytesProcessed(state.iterations() * b.bsize());
}

BENCHMARK_CAPTURE(SaveBuffer, float_raw, "float", ".bin")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveBuffer, float_npy, "float", ".npy")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveBuffer, float_mat, "float", ".mat")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveBuffer, double_npy, "double", ".npy")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveBuffer, float_txt, "float", ".txt")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
