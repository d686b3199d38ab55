// What a stream shares with its processor: the calibration pair, the
// downsampling factor and phase, and the cutoff hand-off of the retunable
// filters. The stream derives from it; processors point to it.
//
// Two settings cross threads while a run streams, and neither takes a lock:
// - The calibration pair is published whole by any thread (the program
//   changes the wavelength while streaming) under a sequence count; the
//   streaming thread reads it once per chunk and, should a publication be in
//   progress at that instant, keeps the pair it used last. It never waits and
//   never sees half of an old and half of a new pair.
// - A new cutoff is one 64-bit atomic word: the normalised cutoff
//   (cutoff / rate). The publishing thread never touches the processor, which
//   the run's preparation may be destroying; the retunable filter reads the
//   word at the start of every chunk. Last value wins, none is half written.
//
// How the stream uses it: every calibration setter publishes its pair and
// get_calibration reads it back with read_calibration; the run's preparation
// calls prime_calibration once the calibration mode is applied; set_cutoff
// publishes every cutoff it accepts with publish_cutoff(input_rate, cutoff),
// whether or not a processor exists (so the word never lags the stream's
// cutoff); `downsampling` and `phase` are the stream's own fields.
#ifndef OV_STREAM_CORE_H
#define OV_STREAM_CORE_H

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>

#include "stream/CalibrationPair.h"

template <typename T>
class StreamCore {
public:
    StreamCore()
    {
        scale.store(T(1), std::memory_order_relaxed);
        offset.store(T(0), std::memory_order_relaxed);
    }
    StreamCore(const StreamCore&) = delete;
    StreamCore& operator=(const StreamCore&) = delete;

    // ---- Calibration pair ----

    // Publishes a new pair; any thread. Publishers take turns on the sequence
    // count (the streaming thread never publishes while it streams).
    void publish_calibration(T new_scale, T new_offset)
    {
        publish_calibration(new_scale, new_offset, [] {});
    }

    // The same, with mid_way called between the two stores: tests widen the
    // window in which a reader could see half a pair.
    template <class MidWay>
    void publish_calibration(T new_scale, T new_offset, MidWay mid_way)
    {
        uint64_t seq = sequence.load(std::memory_order_relaxed);
        for (;;) {
            if ((seq & 1u) == 0
                && sequence.compare_exchange_weak(seq, seq + 1, std::memory_order_acquire,
                                                  std::memory_order_relaxed))
                break;
            if (seq & 1u) {
                std::this_thread::yield();
                seq = sequence.load(std::memory_order_relaxed);
            }
        }
        std::atomic_thread_fence(std::memory_order_release);
        scale.store(new_scale, std::memory_order_relaxed);
        mid_way();
        offset.store(new_offset, std::memory_order_relaxed);
        sequence.store(seq + 2, std::memory_order_release);
    }

    // The published pair, read whole; for threads that may wait (getters,
    // the run's preparation).
    CalibrationPair<T> read_calibration() const
    {
        CalibrationPair<T> pair;
        while (!try_read_calibration(pair))
            std::this_thread::yield();
        return pair;
    }

    // For the streaming thread, once at the start of every chunk: the
    // published pair, or, when a publication is under way at this instant,
    // the pair of the previous chunk. Never waits.
    CalibrationPair<T> chunk_calibration()
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (try_read_calibration(chunk_pair))
                break;
        }
        return chunk_pair;
    }

    // Makes the streaming side start from the published pair; the run's
    // preparation calls it on the thread that will stream.
    void prime_calibration() { chunk_pair = read_calibration(); }

    // ---- Cutoff hand-off of the retunable filters ----

    // Publishes cutoff / rate; any thread.
    void publish_cutoff(double rate, double cutoff)
    {
        const double normalised = cutoff / rate;
        uint64_t bits;
        std::memcpy(&bits, &normalised, sizeof bits);
        handoff.store(bits, std::memory_order_release);
    }

    // The last normalised cutoff published; NaN before the first.
    double published_cutoff() const
    {
        const uint64_t bits = handoff.load(std::memory_order_acquire);
        double normalised;
        std::memcpy(&normalised, &bits, sizeof normalised);
        return normalised;
    }

    // ---- Decimation ----

    // k: one output sample for every k input words; never below 1.
    int32_t downsampling = 1;
    // Index, in the next chunk, of the next word whose sample is kept; owned
    // by the streaming thread.
    int32_t phase = 0;

private:
    static_assert(std::atomic<T>::is_always_lock_free, "calibration values are lock-free atomics");
    static_assert(std::atomic<uint64_t>::is_always_lock_free, "the hand-off word is lock-free");

    bool try_read_calibration(CalibrationPair<T>& pair) const
    {
        const uint64_t before = sequence.load(std::memory_order_acquire);
        if (before & 1u)
            return false;
        const T s = scale.load(std::memory_order_relaxed);
        const T o = offset.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (sequence.load(std::memory_order_relaxed) != before)
            return false;
        pair = {s, o};
        return true;
    }

    static uint64_t nan_bits()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        uint64_t bits;
        std::memcpy(&bits, &nan, sizeof bits);
        return bits;
    }

    // Even while no publication is under way.
    std::atomic<uint64_t> sequence{0};
    std::atomic<T> scale;
    std::atomic<T> offset;
    // Streaming thread only.
    CalibrationPair<T> chunk_pair{T(1), T(0)};

    std::atomic<uint64_t> handoff{nan_bits()};
};

#endif
