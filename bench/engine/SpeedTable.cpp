// The speed of the stream's default path, every IIR filter mode, the FFT
// thread and the byte trigger, each beside the limit this machine showed in
// the same run, as ratios:
//
//   speed_table
//
// Shared machines change speed from minute to minute; only the ratios of
// one run mean anything.
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FftThreadRig.h"
#include "MachineLimits.h"
#include "MultiReadBuffer.h"
#include "Triggerer.h"
#include "dsp/PipelinedCascade.h"
#include "ov_stream.h"
#include "transport/EmulatedBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

constexpr double kRealTime = 80e6;  // words per second from the detector

ov_device* detector()
{
    static ov_device* dev = [] {
        ovusb::setBackend(std::make_shared<ovusb::EmulatedBackend>(
            std::vector<ovusb::EmulatedDeviceSpec>{ovusb::EmulatedDeviceSpec{}}));
        return ov_open_device();
    }();
    return dev;
}

/* Words per second through the stream's whole per-block path: blocks of
 * 5120 words into buffers of 10240 samples with digital bytes; the best of
 * 30 runs of 1 M words, like the limits. */
template <typename T>
double streamPath(const char* mode)
{
    OVStream<T>* stream = ov_open_stream<T>(detector());
    if (!stream)
        return 0;
    stream->set_unit_exponent(0);
    stream->set_filter(mode);
    stream->set_cutoff(8e6);
    constexpr int kBlocks = 200;
    double fastest = 1e30;
    for (int r = 0; r < 30; ++r)
        fastest = std::min(fastest, stream->benchmark(10240, kBlocks, true));
    ov_close_stream(stream);
    return 5120.0 * kBlocks / fastest;
}

/* Seconds per spectrum of the FFT thread at full speed (FftThreadRig). */
template <typename T>
double fftThread(int n, double seconds)
{
    FftThreadRig<T> rig(n);
    /* Measured plans first (from the wisdom the bare transform left). */
    rig.startMeasured();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    /* The best of many windows of 32 spectra, as the limits take their best;
     * counted where the FFT thread commits them. */
    double best = 1e30;
    qint64 last = rig.produced();
    auto lastTime = Clock::now();
    const auto t0 = Clock::now();
    while (since(t0) < seconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        const qint64 now = rig.produced();
        if (now - last >= 32) {
            best = std::min(best, since(lastTime) / double(now - last));
            last = now;
            lastTime = Clock::now();
        }
    }
    std::printf("  %s: the last transform alone took %.1f us\n", sizeof(T) == 4 ? "float" : "double",
                rig.fft.getTime() * 1e6);
    return best < 1e30 ? best : 0;
}

/* Samples per second of the trigger search over a 10 Mi-sample backlog of
 * bytes with no crossing (every byte examined); best of 20. */
double byteTrigger(int signal)
{
    constexpr qint64 kSamples = 10 * 1024 * 1024;
    MultiReadBuffer buffer{1};
    buffer.setNpointers(2);
    buffer.setDtype("uint8");
    buffer.setSize(kSamples);
    uint32_t lcg = 1;
    for (qint64 done = 0; done < kSamples; done += 10240) {
        auto* frame = static_cast<uint8_t*>(buffer.requestFrame(0, 10240));
        for (int i = 0; i < 10240; ++i) {
            lcg = lcg * 1664525u + 1013904223u;
            frame[i] = signal == 0 ? 0 : signal == 1 ? 1 : uint8_t((lcg >> 16) & 1);
        }
        buffer.commitFrame(0);
    }
    Triggerer trigger;
    trigger.setBuff(&buffer);
    trigger.setBuffp(1);
    trigger.setArmtime(signal == 2 ? 1000 : 0);  // noise never arms
    trigger.findTrigger();
    double fastest = 1e30;
    for (int r = 0; r < 20; ++r) {
        buffer.seekTo(1, 0);  // the whole store is the backlog
        const auto t0 = Clock::now();
        trigger.findTrigger();
        fastest = std::min(fastest, since(t0));
    }
    return double(kSamples) / fastest;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Limits of this machine, this run:\n");
    const double copy = MachineLimits::memoryCopy();
    const double calibration = MachineLimits::calibrationLoop();
    const double biquad = MachineLimits::oneBiquad();
    const double bareFloat = MachineLimits::bareTransform(61440, 1);
    const double bareDouble = MachineLimits::bareTransform(61440, 2);
    std::printf("  memory copy %.2f GB/s; u16-to-float calibration loop %.2f G words/s;\n"
                "  one biquad section %.0f M samples/s; bare FFTW 61440 points: float %.1f us, double %.1f us\n\n",
                copy * 1e-9, calibration * 1e-9, biquad * 1e-6, bareFloat * 1e6, bareDouble * 1e6);

    const double none = streamPath<float>("none");
    std::printf("Stream, whole per-block path (words/s; x real time; / one biquad):\n");
    std::printf("  none float digital: %.2f G words/s = %.2f of the calibration loop\n", none * 1e-9,
                none / calibration);
    const char* iir[] = {"badbutter2",   "badbutter4",   "badbutter8",   "butterdfI2",
                         "butterdfII2",  "buttertdfI2",  "buttertdfII2", "butterworth2",
                         "butterworth4", "butterworth6", "butterworth8", "rbj",
                         "chebyI2",      "chebyI4",      "chebyI6",      "chebyI8",
                         "hp_rbj",       "hp_butterworth2", "hp_butterworth4"};
    const bool avx2 = dsp::has_avx2_form();
    double slowest[2] = {1e30, 1e30};  // baseline, best form
    std::string slowestName[2];
    std::printf("  %-16s %28s %28s\n", "mode", "baseline x86-64 float/double", avx2 ? "avx2+fma float/double" : "");
    for (const char* mode : iir) {
        double figures[2][2] = {};
        for (int form = 0; form < (avx2 ? 2 : 1); ++form) {
            dsp::set_baseline_only(form == 0);
            figures[form][0] = streamPath<float>(mode);
            figures[form][1] = streamPath<double>(mode);
            for (double f : figures[form]) {
                const int slot = avx2 ? form : 1;
                if (f < slowest[slot]) {
                    slowest[slot] = f;
                    slowestName[slot] = mode;
                }
                if (!avx2 && f < slowest[0]) {
                    slowest[0] = f;
                    slowestName[0] = mode;
                }
            }
        }
        std::printf("  %-16s %6.0f / %6.0f M (%4.1fx / %4.1fx)", mode, figures[0][0] * 1e-6, figures[0][1] * 1e-6,
                    figures[0][0] / kRealTime, figures[0][1] / kRealTime);
        if (avx2)
            std::printf("   %6.0f / %6.0f M (%4.1fx / %4.1fx)", figures[1][0] * 1e-6, figures[1][1] * 1e-6,
                        figures[1][0] / kRealTime, figures[1][1] / kRealTime);
        std::printf("\n");
    }
    dsp::set_baseline_only(false);

    std::printf("\nFFT thread, 61440 points, taking every spectrum:\n");
    const double threadFloat = fftThread<float>(61440, 3.0);
    const double threadDouble = fftThread<double>(61440, 3.0);
    std::printf("  float %.1f us per spectrum, double %.1f us\n", threadFloat * 1e6, threadDouble * 1e6);

    std::printf("\nLevel trigger on bytes, 10 Mi-sample backlog, no crossing:\n");
    double byteSlowest = 1e30;
    const char* signalNames[] = {"armed, waiting", "between levels", "noise"};
    for (int signal = 0; signal < 3; ++signal) {
        const double rate = byteTrigger(signal);
        byteSlowest = std::min(byteSlowest, rate);
        std::printf("  %-15s %.2f G bytes/s = %.2f of memory copy\n", signalNames[signal], rate * 1e-9,
                    rate / copy);
    }

    std::printf("\n| Path | Now | Beside this run's limit | Target |\n|---|---|---|---|\n");
    std::printf("| Stream's default path (\"none\", float, digital bits on) | %.2f G words/s | %.2f of the "
                "calibration loop (%.2f G words/s) | at least 0.5 |\n",
                none * 1e-9, none / calibration, calibration * 1e-9);
    std::printf("| IIR modes through the stream, baseline x86-64 (slowest: %s) | %.0f M words/s | %.2fx real "
                "time; %.2f of one biquad (%.0f M/s) | at least 2x |\n",
                slowestName[0].c_str(), slowest[0] * 1e-6, slowest[0] / kRealTime, slowest[0] / biquad,
                biquad * 1e-6);
    if (avx2)
        std::printf("| IIR modes through the stream, avx2+fma (slowest: %s) | %.0f M words/s | %.2fx real time; "
                    "%.2f of one biquad | more where the processor allows |\n",
                    slowestName[1].c_str(), slowest[1] * 1e-6, slowest[1] / kRealTime, slowest[1] / biquad);
    std::printf("| FFT thread, 61440 points, float | %.1f us | %.2fx the bare FFTW transform (%.1f us) | within "
                "1.2x |\n",
                threadFloat * 1e6, threadFloat / bareFloat, bareFloat * 1e6);
    std::printf("| FFT thread, 61440 points, double | %.1f us | %.2fx the bare FFTW transform (%.1f us) | within "
                "1.2x |\n",
                threadDouble * 1e6, threadDouble / bareDouble, bareDouble * 1e6);
    std::printf("| Level trigger on bytes (slowest signal) | %.2f G/s | %.2f of memory copy (%.2f GB/s) | at least "
                "3 G/s |\n",
                byteSlowest * 1e-9, byteSlowest / copy, copy * 1e-9);
    return 0;
}
