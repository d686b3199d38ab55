// The whole acquisition at the detector's full rate for a while: the emulated
// detector paced at 80 MS/s, the device source writing the sample, sync and
// trigger buffers, the FFT thread on its pointer with a consumer that takes
// every spectrum it makes (the most work the FFT thread can be asked for),
// and a trigger search every 15 ms (as the render thread does). Prints the
// figures and the CPU time the process spent per second of data; fails on
// any data loss or dropped word.
//
// The 16 queued transfers hold 33 ms at 80 MS/s (and the detector's FIFO
// 0.8 ms more): a source thread that does not run for longer loses words.
// Beside the figures the soak prints the longest stall any processor showed
// (a real-time thread pinned to each sleeps 2 ms at a time and notes how late
// it woke): on a shared virtual machine a whole virtual processor can stop
// for longer than the queue holds, which no thread of this program can ride
// out; the soak still fails then.
//
//   source_soak [seconds]   (default 60)
#include <QCoreApplication>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "MultiReadBuffer.h"
#include "OVSource.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"
#include "Triggerer.h"
#include "transport/EmulatedBackend.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

/* Threads pinned one to each processor, at real-time priority when the
 * process may; each sleeps 2 ms at a time and keeps the longest lateness. */
class StallMonitor {
public:
    StallMonitor()
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
            return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                m_threads.emplace_back([this, cpu] { watch(cpu); });
    }
    ~StallMonitor() { stop(); }
    void stop()
    {
        m_stop = true;
        for (std::thread& t : m_threads)
            if (t.joinable())
                t.join();
        std::lock_guard<std::mutex> lock(m_lock);
        m_lates.insert(m_lates.end(), m_long.begin(), m_long.end());
        m_long.clear();
    }
    double longest() const { return m_longest.load() * 1e-6; }
    /* Stalls longer than the given seconds, on any processor. */
    int over(double seconds) const
    {
        int count = 0;
        for (long long late : m_lates)
            count += late * 1e-6 > seconds;
        return count;
    }
    int worstCpu() const { return m_worstCpu.load(); }
    bool realTime() const { return m_realTime.load(); }

private:
    void watch(int cpu)
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_RR);
        if (pthread_setschedparam(pthread_self(), SCHED_RR, &param) != 0)
            m_realTime = false;
        constexpr auto kNap = std::chrono::milliseconds(2);
        while (!m_stop.load(std::memory_order_relaxed)) {
            const auto t0 = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(kNap);
            const auto late = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - t0 - kNap)
                                  .count();
            if (late > 10000) {
                std::lock_guard<std::mutex> lock(m_lock);
                m_long.push_back(late);
            }
            if (late > m_longest.load()) {
                m_longest = late;
                m_worstCpu = cpu;
            }
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_lock;
    std::vector<long long> m_long;  // stalls over 10 ms, microseconds; under m_lock
    std::vector<long long> m_lates;  // the same, once stopped
    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_longest{0};  // microseconds
    std::atomic<int> m_worstCpu{-1};
    std::atomic<bool> m_realTime{true};
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    constexpr qint64 kFrame = 10240;
    constexpr qint64 kSize = 1024 * kFrame;  // 10 Mi samples, as the main view declares

    ovusb::EmulatedDeviceSpec desc;
    desc.stream.signal.sync.period = 4096;
    desc.stream.signal.sync.high = 1000;
    auto backend = std::make_shared<ovusb::EmulatedBackend>(
        std::vector<ovusb::EmulatedDeviceSpec>{desc});
    ovusb::setBackend(backend);

    MultiReadBuffer samples, sync, trig;
    samples.setNpointers(4);
    samples.setDtype("float");
    samples.setSize(kSize);
    for (RingBuffer* bits : {static_cast<RingBuffer*>(&sync), static_cast<RingBuffer*>(&trig)}) {
        bits->setNpointers(2);
        bits->setDtype("uint8");
        bits->setSize(kSize);
    }
    RingBuffer spectra;
    const int n = 61440;
    spectra.setNpointers(2);
    spectra.setDtype("float");
    spectra.setSize(3 * qint64(n + 2));

    OVSource source;
    source.setOutbuff(&samples);
    source.setSyncbuff(&sync);
    source.setTrigbuff(&trig);
    if (!source.connect(0)) {
        std::printf("no detector\n");
        return 1;
    }
    RFFTerFFTW fft;
    fft.setInbuff(&samples);
    fft.setFtbuff(&spectra);
    fft.setIndtype("float");
    fft.setFtdtype("float");
    fft.setFramesize(kFrame);
    fft.setFtsize(n);
    Triggerer trigger;
    trigger.setBuff(&samples);
    trigger.setBuffp(3);
    // The ramp crosses 0 W once per 16384 samples.
    trigger.setTrighigh(1e-6);
    trigger.setTriglow(-1e-6);
    trigger.setEnabled(true);
    trigger.findTrigger();

    StallMonitor stalls;
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    fft.setRunning(true);
    source.startSource();
    qint64 triggers = 0;
    std::atomic<qint64> spectraSeen{0};
    std::atomic<bool> done{false};
    // Every spectrum, as soon as it is there; sleeps when there is none.
    std::thread consumer([&] {
        while (!done.load(std::memory_order_relaxed)) {
            bool any = false;
            while (spectra.requestFrame(1, n + 2)) {
                spectra.commitFrame(1);
                spectraSeen.fetch_add(1, std::memory_order_relaxed);
                any = true;
            }
            if (!any)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    while (std::chrono::steady_clock::now() - t0 < std::chrono::duration<double>(seconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        if (trigger.findTrigger() >= 0)
            ++triggers;
        QCoreApplication::processEvents();
    }
    source.stop();
    source.join(5000);
    fft.stop();
    fft.join(5000);
    done = true;
    consumer.join();
    stalls.stop();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpuSeconds() - cpu0;

    // Every word: the last buffer's worth of the ramp must be whole. Codes
    // come back from watts through the stream's calibration pair.
    const qint64 written = samples.getAbsolutePosition(0);
    const qint64 check = std::min(written, kSize);
    const auto* data = reinterpret_cast<const float*>(samples.storeStart());
    const ov_calibration pair = ov_get_rel_calibration(source.device(), 4, 1550);
    const double scale = double(float(1e-6 * pair.scale));
    const double offset = double(float(1e-6 * pair.offset));
    qint64 gaps = 0;
    long previous = -1;
    for (qint64 i = written - check; i < written; ++i) {
        const long code = std::lround((data[i % kSize] - offset) / scale);
        if (previous >= 0 && code != ((previous + 1) & 0x3FFF))
            ++gaps;
        previous = code;
    }
    const double dataSeconds = double(written) / 80e6;
    std::printf("data: %.1f s of samples (%lld) in %.1f s\n", dataSeconds, (long long)written, wall);
    std::printf("data loss count: %llu (detector buffer overflows: %llu)\n",
                (unsigned long long)samples.datalossCount(),
                (unsigned long long)backend->detectors()[0]->stream().overflows());
    std::printf("words lost to the detector's FIFO: %llu\n",
                (unsigned long long)backend->detectors()[0]->stream().overflowSamples());
    const double queueSeconds = 16.0 * 16 * 10240 / 80e6;
    std::printf("processor stalls longer than the queued transfers hold (%.1f ms): %d; longest %.1f ms "
                "(processor %d; %s)\n",
                queueSeconds * 1e3, stalls.over(queueSeconds), stalls.longest() * 1e3, stalls.worstCpu(),
                stalls.realTime() ? "real-time monitors" : "monitors not real-time: includes run-queue waits");
    std::printf("irregular steps in the last %lld samples: %lld\n", (long long)check, (long long)gaps);
    std::printf("spectra taken: %lld (%.0f a second; %s plans at the end), triggers found: %lld\n",
                (long long)spectraSeen.load(), double(spectraSeen.load()) / wall,
                fft.measuredFT() ? "measured" : "quick", (long long)triggers);
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("machine load average: %.2f %.2f %.2f on %u processors\n", load[0], load[1], load[2],
                    std::thread::hardware_concurrency());
    std::printf("CPU: %.2f s, %.3f s per second of data (%.0f%% of one core)\n", cpu,
                cpu / dataSeconds, 100.0 * cpu / wall);
    const bool ok = samples.datalossCount() == 0 && gaps == 0 && dataSeconds > 0.9 * wall;
    std::printf("%s\n", ok ? "OK" : "FAILED");
    return ok ? 0 : 1;
}
