// Streams the emulated detector's ramp in real time at 80 MS/s through the
// continuous transfer for a while (10 s by default, or the seconds given as
// the first argument), as the program's source thread would, and checks
// every word: each delivery must continue the ramp exactly where the last
// one ended, and nothing may be flagged lost. The emulated detector loses
// samples when the host leaves it without a queued transfer for longer than
// its FIFO holds, so a loop that falls behind shows here.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ov.h"
#include "transport/EmulatedBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Soak {
    Clock::time_point end;
    bool started = false;
    uint16_t expected = 0;  // next ramp code
    int64_t deliveries = 0;
    int64_t words = 0;
    int64_t lostFlags = 0;
    int64_t gaps = 0;       // deliveries that did not continue the ramp
    int64_t broken = 0;     // words out of order inside a delivery
    double slowestCallbackGapUs = 0;
    Clock::time_point last;
};

int check(uint16_t* w, int n, int lost, void* user)
{
    auto* soak = static_cast<Soak*>(user);
    const Clock::time_point now = Clock::now();
    if (soak->started) {
        const double gap = std::chrono::duration<double, std::micro>(now - soak->last).count();
        if (gap > soak->slowestCallbackGapUs)
            soak->slowestCallbackGapUs = gap;
    }
    soak->last = now;
    if (lost)
        ++soak->lostFlags;
    if (n > 0) {
        if (soak->started && (w[0] & 0x3FFF) != soak->expected)
            ++soak->gaps;
        uint16_t code = w[0] & 0x3FFF;
        for (int i = 1; i < n; ++i) {
            code = (code + 1) & 0x3FFF;
            if ((w[i] & 0x3FFF) != code) {
                ++soak->broken;
                code = w[i] & 0x3FFF;
            }
        }
        soak->expected = (code + 1) & 0x3FFF;
        soak->started = true;
    }
    ++soak->deliveries;
    soak->words += n;
    return now < soak->end;
}

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    auto backend = std::make_shared<ovusb::EmulatedBackend>();
    ovusb::EmulatedDeviceSpec desc;  // 80 MS/s, ramp, paced
    auto detector = backend->plug(desc);
    detector->stream().setLogging(false);
    ovusb::setBackend(backend);
    ov_device* dev = ov_open_device();
    if (!dev) {
        std::printf("no emulated detector\n");
        return 2;
    }

    Soak soak;
    const Clock::time_point start = Clock::now();
    soak.end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const int rc = ov_start_continuous_transfer(dev, check, &soak);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    const ovusb::EmulatedStream& stream = detector->stream();
    std::printf("paced soak at %u S/s for %.2f s (result %d)\n", desc.sampleRate, elapsed, rc);
    std::printf("  deliveries          %lld\n", static_cast<long long>(soak.deliveries));
    std::printf("  words delivered     %lld (%.2f M words/s)\n", static_cast<long long>(soak.words),
                soak.words / elapsed / 1e6);
    std::printf("  device samples sent %llu\n", static_cast<unsigned long long>(stream.samplesSent()));
    std::printf("  device overflows    %llu (%llu samples)\n",
                static_cast<unsigned long long>(stream.overflows()),
                static_cast<unsigned long long>(stream.overflowSamples()));
    std::printf("  lost flags          %lld\n", static_cast<long long>(soak.lostFlags));
    std::printf("  gaps between        %lld\n", static_cast<long long>(soak.gaps));
    std::printf("  out of order inside %lld\n", static_cast<long long>(soak.broken));
    std::printf("  longest time between deliveries %.0f us\n", soak.slowestCallbackGapUs);
    ov_close_device(dev);
    ovusb::setBackend(nullptr);
    const bool clean = rc == 0 && soak.lostFlags == 0 && soak.gaps == 0 && soak.broken == 0 &&
                       stream.overflows() == 0;
    std::printf("%s\n", clean ? "no lost or reordered word" : "DATA LOST OR REORDERED");
    return clean ? 0 : 1;
}
