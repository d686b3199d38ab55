// The speed of the stream's default path, every IIR filter mode, the FFT
// thread, the byte trigger and the supply's split of the sync and trigger
// bits, each beside the limit this machine showed in the same run, as ratios:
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
#include "RingBufferSupply.h"
#include "Triggerer.h"
#include "dsp/PipelinedCascade.h"
#include "ov_stream.h"
#include "transport/EmulatedBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time cannot make an interval negative. The result
// is in seconds, and every rate in the table divides by such a value.
double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Divisor of every "x real time" figure: 240 M words/s prints as 3.0x.
constexpr double kRealTime = 80e6;  // words per second from the detector

// All streams share one emulated device. The lambda runs on the first call only and installs the
// backend before it opens the device, because the open has to find the emulated detector. A failed
// open is remembered too, since later calls return the same pointer.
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
    // A stream that does not open gives a rate of 0. In main that is below any real rate, so the
    // mode then shows up as the slowest one.
    OVStream<T>* stream = ov_open_stream<T>(detector());
    if (!stream)
        return 0;
    // The settings are made before the first run and stay the same for all 30. Every mode gets the
    // same 8 MHz cutoff, a tenth of the 80 M words per second, so the modes differ in their filter
    // alone.
    stream->set_unit_exponent(0);
    stream->set_filter(mode);
    stream->set_cutoff(8e6);
    constexpr int kBlocks = 200;
    double fastest = 1e30;
    for (int r = 0; r < 30; ++r)
        fastest = std::min(fastest, stream->benchmark(10240, kBlocks, true));
    ov_close_stream(stream);
    // The fastest run covers 5120 * 200 = 1,024,000 words. If it took 2 ms, the result is 512 M
    // words/s, or 6.4 times real time.
    return 5120.0 * kBlocks / fastest;
}

/* The FFT thread at full speed (FftThreadRig) beside a bare transform,
 * timed alike: windows of MachineLimits::kWindow spectra for the same
 * seconds, the fastest window, and the CPU time per spectrum over all. */
struct FftFigures {
    MachineLimits::Transform bare;
    double seconds = 0;     /* per spectrum, fastest window */
    double cpuSeconds = 0;  /* FFT thread's CPU time per spectrum */
    // Compared as text with the bare transform's plan; the time ratio sets like against like only
    // when the two are equal.
    std::string plan;
};

double ratio(const FftFigures& f)
{
    // Gives 0 instead of dividing by zero when the bare transform has no time.
    return f.bare.seconds > 0 ? f.seconds / f.bare.seconds : 0;
}

template <typename T>
FftFigures fftThread(int n, double seconds)
{
    FftFigures figures;
    const int type = sizeof(T) == 4 ? 1 : 2;
    // This has to come before the rig starts: it leaves the wisdom from which the rig takes the
    // same plan, and it is timed while the rig's thread is not yet competing for the processor.
    figures.bare = MachineLimits::bareTransformTimed(n, type, seconds);
    FftThreadRig<T> rig(n);
    /* Measured plans first (from the wisdom the bare transform left). */
    rig.startMeasured();
    figures.plan = rig.fft.planText();
    // Lets the thread get past its start before the counters are read. The two baselines below are
    // then subtracted, so spectra and CPU time from before this point do not count.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    double best = 1e30;
    const qint64 first = rig.produced();
    const double cpu0 = rig.cpuSeconds();
    qint64 last = first;
    auto lastTime = Clock::now();
    const auto t0 = Clock::now();
    while (since(t0) < seconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        const qint64 now = rig.produced();
        // A window closes at the first poll that sees at least kWindow new spectra, and its time
        // is divided by the number really counted, so polling late does no harm: 40 spectra in 8
        // ms give 200 us each. A window still open when the time is up is left out of the best
        // figure.
        if (now - last >= MachineLimits::kWindow) {
            best = std::min(best, since(lastTime) / double(now - last));
            last = now;
            lastTime = Clock::now();
        }
    }
    // A mean over the whole measurement, unlike the fastest window used for the elapsed time. The
    // lower bound of 1 avoids a division by zero when no spectrum was produced.
    figures.cpuSeconds = (rig.cpuSeconds() - cpu0) / double(std::max<qint64>(1, rig.produced() - first));
    // If no window was ever filled, best still holds its starting value; 0 is reported instead,
    // and the ratio then prints as 0.00x.
    figures.seconds = best < 1e30 ? best : 0;
    std::printf("  %s: bare %.1f us (CPU %.1f us); thread %.1f us per spectrum (CPU %.1f us; the last transform "
                "alone %.1f us): %.2fx, CPU %.2fx\n",
                type == 1 ? "float" : "double", figures.bare.seconds * 1e6, figures.bare.cpuSeconds * 1e6,
                figures.seconds * 1e6, figures.cpuSeconds * 1e6, rig.fft.getTime() * 1e6, ratio(figures),
                figures.bare.cpuSeconds > 0 ? figures.cpuSeconds / figures.bare.cpuSeconds : 0);
    // Two empty plan texts would compare equal, so an empty one counts as a mismatch. The joined
    // message is a temporary that lives until printf has returned, which keeps its c_str() valid.
    std::printf("    same FFTW plan in both: %s\n", figures.plan == figures.bare.plan && !figures.plan.empty()
                                                         ? "yes"
                                                         : ("NO: bare " + figures.bare.plan + ", thread " +
                                                            figures.plan).c_str());
    return figures;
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
    // 10 Mi samples are exactly 1024 frames of 10240, so the store is filled to the end with no
    // partial frame.
    for (qint64 done = 0; done < kSamples; done += 10240) {
        auto* frame = static_cast<uint8_t*>(buffer.requestFrame(0, 10240));
        for (int i = 0; i < 10240; ++i) {
            // The unsigned product wraps modulo 2^32, as the generator needs, and the fixed seed
            // gives the same noise in every run. Bit 16 is taken because the lowest bit, with an
            // odd multiplier and an odd increment, would simply alternate between 0 and 1.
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
        // Pointer 1 is the one given to the trigger above. It is put back before each pass,
        // outside the timed part, so that every pass has the full backlog to search.
        buffer.seekTo(1, 0);  // the whole store is the backlog
        const auto t0 = Clock::now();
        trigger.findTrigger();
        fastest = std::min(fastest, since(t0));
    }
    // The samples are single bytes, so this compares directly with the memory copy in bytes per
    // second: 2.5 ms for the backlog is about 4.2 G/s.
    return double(kSamples) / fastest;
}

/* Input words per second of the supply's split of the sync and trigger
 * bits (each word's digital byte in, a sync and a trigger byte out), in the
 * source's frames of 10240 over two 10 Mi-byte buffers, beyond the caches
 * as the ring buffers are; best of 20 passes. */
double bitSplit()
{
    constexpr size_t kBytes = 10 * 1024 * 1024;
    constexpr int kFrame = 10240;
    std::vector<uint8_t> sync(kBytes), trig(kBytes);
    // Runs through all four combinations of the two bits. Both vectors have been written in full
    // by now, so the first touch of their memory falls outside the timing.
    for (size_t i = 0; i < kBytes; ++i)
        sync[i] = uint8_t(i % 4);
    double fastest = 1e30;
    for (int r = 0; r < 20; ++r) {
        const auto t0 = Clock::now();
        // The bound keeps the last frame inside the buffers. The frame length divides kBytes
        // evenly, so no bytes are left over and the rate may be computed from kBytes.
        for (size_t at = 0; at + kFrame <= kBytes; at += kFrame)
            splitSyncTrigger(kFrame, sync.data() + at, trig.data() + at);
        fastest = std::min(fastest, since(t0));
    }
    return double(kBytes) / fastest;
}

const char* const kFftComparison =
    "FFT thread, 61440 points, taking every spectrum, beside a bare FFTW transform of the same size:\n"
    "  both with the same measured plan (same flags, from the same wisdom), out of place from a 64-byte\n"
    "  aligned array; timed alike, the fastest window of 32 spectra or transforms over 3 s each, and CPU\n"
    "  time per spectrum over all. The thread's figure includes what the bare one leaves out: gathering\n"
    "  the samples from the sample buffer, writing a ring of frames (one float frame in two is not\n"
    "  16-byte aligned: transformed into an aligned spectrum and copied), the ring bookkeeping and waits.";

void fftRows(const FftFigures& f, const FftFigures& d)
{
    // The label is chosen by address, so the caller must pass the float figures first and the
    // double figures second, as separate objects.
    for (const FftFigures* figures : {&f, &d})
        std::printf("| FFT thread, 61440 points, %s | %.1f us | %.2fx the bare FFTW transform (%.1f us); CPU "
                    "%.2fx | within 1.2x |\n",
                    figures == &f ? "float" : "double", figures->seconds * 1e6, ratio(*figures),
                    figures->bare.seconds * 1e6,
                    figures->bare.cpuSeconds > 0 ? figures->cpuSeconds / figures->bare.cpuSeconds : 0);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Leaves before the machine limits are measured; the FFT rows need none of them, as each
    // carries its own bare transform.
    if (argc > 1 && std::strcmp(argv[1], "fft") == 0) {
        /* The FFT rows alone, for repeated runs. */
        std::printf("%s\n", kFftComparison);
        const FftFigures f = fftThread<float>(61440, 3.0);
        const FftFigures d = fftThread<double>(61440, 3.0);
        std::printf("\n| Path | Now | Beside this run's limit | Target |\n|---|---|---|---|\n");
        fftRows(f, d);
        return 0;
    }
    std::printf("Limits of this machine, this run:\n");
    // The limits come first because the later ratios divide by them: bytes, words and samples per
    // second in that order.
    const double copy = MachineLimits::memoryCopy();
    const double calibration = MachineLimits::calibrationLoop();
    const double biquad = MachineLimits::oneBiquad();
    std::printf("  memory copy %.2f GB/s; u16-to-float calibration loop %.2f G words/s;\n"
                "  one biquad section %.0f M samples/s\n\n",
                copy * 1e-9, calibration * 1e-9, biquad * 1e-6);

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
            // The switch is global and is set before the streams are opened; each streamPath call
            // opens its own, so both types run in the form chosen here.
            dsp::set_baseline_only(form == 0);
            figures[form][0] = streamPath<float>(mode);
            figures[form][1] = streamPath<double>(mode);
            for (double f : figures[form]) {
                // With AVX2, form 0 feeds slot 0 and form 1 feeds slot 1. Without it the single
                // baseline pass is also the best form, so it goes into slot 1 here and into slot 0
                // below. Float and double compete for the same slot: 400 and 250 M words/s leave
                // 250.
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
    // Needed where there is no AVX2 form: the loop then ended with the baseline switch still on.
    dsp::set_baseline_only(false);

    std::printf("\n%s\n", kFftComparison);
    const FftFigures fftFloat = fftThread<float>(61440, 3.0);
    const FftFigures fftDouble = fftThread<double>(61440, 3.0);
    std::printf("\nLevel trigger on bytes, 10 Mi-sample backlog, no crossing:\n");
    double byteSlowest = 1e30;
    // The order must match the signal numbers in byteTrigger: 0 is constant zeros, 1 constant
    // ones, 2 noise.
    const char* signalNames[] = {"armed, waiting", "between levels", "noise"};
    for (int signal = 0; signal < 3; ++signal) {
        const double rate = byteTrigger(signal);
        byteSlowest = std::min(byteSlowest, rate);
        std::printf("  %-15s %.2f G bytes/s = %.2f of memory copy\n", signalNames[signal], rate * 1e-9,
                    rate / copy);
    }

    const double split = bitSplit();
    std::printf("\nSync and trigger bits split by the supply, 10240-sample frames over 10 Mi samples:\n"
                "  %.2f G words/s = %.2f of memory copy, %.1fx real time\n",
                split * 1e-9, split / copy, split / kRealTime);

    std::printf("\n| Path | Now | Beside this run's limit | Target |\n|---|---|---|---|\n");
    std::printf("| Stream's default path (\"none\", float, digital bits on) | %.2f G words/s | %.2f of the "
                "calibration loop (%.2f G words/s) | at least 0.5 |\n",
                none * 1e-9, none / calibration, calibration * 1e-9);
    std::printf("| IIR modes through the stream, baseline x86-64 (slowest: %s) | %.0f M words/s | %.2fx real "
                "time; %.2f of one biquad (%.0f M/s) | at least 2x |\n",
                slowestName[0].c_str(), slowest[0] * 1e-6, slowest[0] / kRealTime, slowest[0] / biquad,
                biquad * 1e-6);
    // Without AVX2, slot 1 only repeats the baseline, so the row is left out.
    if (avx2)
        std::printf("| IIR modes through the stream, avx2+fma (slowest: %s) | %.0f M words/s | %.2fx real time; "
                    "%.2f of one biquad | more where the processor allows |\n",
                    slowestName[1].c_str(), slowest[1] * 1e-6, slowest[1] / kRealTime, slowest[1] / biquad);
    fftRows(fftFloat, fftDouble);
    std::printf("| Level trigger on bytes (slowest signal) | %.2f G/s | %.2f of memory copy (%.2f GB/s) | at least "
                "3 G/s |\n",
                byteSlowest * 1e-9, byteSlowest / copy, copy * 1e-9);
    std::printf("| Sync and trigger bit split (the supply's commit) | %.2f G words/s | %.2f of memory copy (%.2f "
                "GB/s); %.1fx real time | at least 1 G/s |\n",
                split * 1e-9, split / copy, copy * 1e-9, split / kRealTime);
    return 0;
}
