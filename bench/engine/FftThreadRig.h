#ifndef FFTTHREADRIG_H
#define FFTTHREADRIG_H

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <pthread.h>
#include <time.h>
#include <vector>

#include "RFFTerFFTW.h"
#include "RingBuffer.h"

/*
 * The FFT thread at full speed, for benchmarks: a writer keeps a 10 Mi
 * sample buffer in frames of 10240 ahead of the FFT thread (the buffer is
 * chained: the writer waits for the FFT thread) and a consumer takes every
 * spectrum. The writer stays at most kLead frames ahead, so the thread reads
 * samples written shortly before, as it does behind the device source in
 * the program, not samples a whole 40 MiB buffer old and long out of the
 * caches.
 * Both helpers sleep when they have nothing to do, so they do not take the
 * CPU from the thread they measure. The FFT ring holds 12 frames rather than
 * the program's 3, so the thread does not wait for the consumer between its
 * looks, while the ring stays about as warm in the caches.
 */
template <typename T>
class FftThreadRig {
public:
    static constexpr int kFrame = 10240;
    /* 256 frames: about 3 ms of the thread's work at 61440 float points, so a
     * writer that wakes late on a busy machine still keeps it fed (with 64
     * the thread went hungry and slept), while the samples it reads are a
     * tenth of the sample buffer old rather than all of it. */
    static constexpr qint64 kLead = 256;

    explicit FftThreadRig(int n) : m_n(n)
    {
        const char* type = sizeof(T) == 4 ? "float" : "double";
        m_samples.setNpointers(2);
        m_samples.setSize(1024 * kFrame);
        m_spectra.setNpointers(2);
        m_spectra.setSize(12 * qint64(n + 2));
        fft.setInbuff(&m_samples);
        fft.setFtbuff(&m_spectra);
        fft.setIndtype(type);
        fft.setFtdtype(type);
        fft.setFramesize(kFrame);
        fft.setFtsize(n);
        QObject::connect(
            &fft, &QThread::started, &fft,
            [this] {
                clockid_t clock;
                if (pthread_getcpuclockid(pthread_self(), &clock) == 0)
                    m_clock.store(clock);
                m_hasClock.store(true);
            },
            Qt::DirectConnection);
        m_writer = std::thread([this] { write(); });
        m_consumer = std::thread([this] { consume(); });
    }

    ~FftThreadRig()
    {
        fft.stop();
        fft.join(-1);
        m_stop = true;
        m_writer.join();
        m_consumer.join();
    }

    /* Starts the thread and waits until it runs with measured plans. */
    void startMeasured()
    {
        fft.setRunning(true);
        while (!fft.measuredFT())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    /* CPU time the FFT thread has taken, seconds (0 before it started). */
    double cpuSeconds() const
    {
        timespec t{};
        if (!m_hasClock.load() || clock_gettime(m_clock.load(), &t) != 0)
            return 0;
        return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
    }

    /* Spectra committed so far. */
    qint64 produced() const { return m_spectra.absoluteBytePosition(0) / qint64(sizeof(T) * (m_n + 2)); }

    static void sleepBriefly() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }

    RFFTerFFTW fft;

private:
    void write()
    {
        std::vector<T> source(kFrame);
        for (int k = 0; k < kFrame; ++k)
            source[size_t(k)] = T(k % 100) * T(0.01);
        const qint64 leadBytes = kLead * kFrame * qint64(sizeof(T));
        while (!m_stop.load(std::memory_order_relaxed)) {
            if (m_samples.absoluteBytePosition(0) - m_samples.absoluteBytePosition(1) >= leadBytes) {
                sleepBriefly();
                continue;
            }
            void* to = m_samples.requestFrame(0, kFrame);
            if (!to) {
                sleepBriefly();
                continue;
            }
            std::memcpy(to, source.data(), sizeof(T) * kFrame);
            m_samples.commitFrame(0);
        }
    }

    void consume()
    {
        while (!m_stop.load(std::memory_order_relaxed)) {
            bool any = false;
            while (m_spectra.requestFrame(1, m_n + 2)) {
                m_spectra.commitFrame(1);
                any = true;
            }
            if (!any)
                sleepBriefly();
        }
    }

    const int m_n;
    RingBuffer m_samples{int(sizeof(T))};
    RingBuffer m_spectra{int(sizeof(T))};
    std::atomic<bool> m_stop{false};
    std::atomic<clockid_t> m_clock{};
    std::atomic<bool> m_hasClock{false};
    std::thread m_writer;
    std::thread m_consumer;
};

#endif // FFTTHREADRIG_H
