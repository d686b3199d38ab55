#ifndef FFTTHREADRIG_H
#define FFTTHREADRIG_H

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "RFFTerFFTW.h"
#include "RingBuffer.h"

/*
 * The FFT thread at full speed, for benchmarks: a writer keeps a 10 Mi
 * sample buffer full in frames of 10240 (the buffer is chained: the writer
 * waits for the FFT thread) and a consumer takes every spectrum. Both
 * helpers sleep when they have nothing to do, so they do not take the CPU
 * from the thread they measure. The FFT ring holds 12 frames rather than the
 * program's 3, so the thread does not wait for the consumer between its
 * looks, while the ring stays about as warm in the caches.
 */
template <typename T>
class FftThreadRig {
public:
    static constexpr int kFrame = 10240;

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
        while (!m_stop.load(std::memory_order_relaxed)) {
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
    std::thread m_writer;
    std::thread m_consumer;
};

#endif // FFTTHREADRIG_H
