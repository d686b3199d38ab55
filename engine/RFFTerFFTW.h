#ifndef RFFTERFFTW_H
#define RFFTERFFTW_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "FftwPlanner.h"
#include "RFFTer.h"

/*
 * The FFT thread's transform on FFTW: a real-to-complex forward transform of
 * ftsize points (unscaled, bins 0 to ftsize / 2 interleaved), single or
 * double precision after ftdtype, out of place from the thread's aligned
 * scratch into the ring's frame. Frames in the FFT ring do not all share
 * one alignment (a float frame of 61442 values leaves the next one 8 bytes
 * off), and FFTW's plans for unaligned arrays run at less than half the
 * speed, so a frame that is not 16-byte aligned gets the transform in an
 * aligned scratch and a copy.
 *
 * A set-up takes plans from FFTW's wisdom when it has them, otherwise quick
 * (estimated) ones; once the thread runs with quick plans it has measured
 * ones made in the background (FftwPlanner) and changes to them between two
 * frames. No thread waits for a measurement: a set-up asked for while one
 * holds FFTW's planner is made by the FFT thread between frames, once the
 * planner is free.
 */
class RFFTerFFTW : public RFFTer {
    Q_OBJECT

public:
    explicit RFFTerFFTW(QObject* parent = nullptr);
    ~RFFTerFFTW() override;

    void setupFT() override;
    void freeFT() override;
    bool computeFT(void* frame) override;
    bool computeFTFrom(void* samples, void* frame) override;
    void refineFT() override;
    bool hasFT(int n, int type) const override;

    /* True once the plans in use are measured ones (from wisdom or made in
     * the background); any thread. */
    bool measuredFT() const { return m_measured.load(std::memory_order_acquire); }

    /* FFTW's description of the plan in use; for benchmarks, which call it
     * once the measured plan is in (measuredFT()), when it no longer changes. */
    std::string planText() const { return FftwPlanner::describe(m_plans); }

    /* FFTW's planner is not thread-safe: every plan made or destroyed in the
     * process goes through this lock. Executing a plan needs none. */
    static std::mutex& plannerLock();

private:
    FftwPlans m_plans;
    std::atomic<bool> m_measured{false};
    /* Set when the background measurement failed: quick plans stay. */
    bool m_measureFailed = false;
    std::shared_ptr<FftwMeasurement> m_measurement;
    struct FreeDeleter {
        void operator()(void* p) const;
    };
    /* Aligned copy of a frame's samples for computeFT in place. */
    std::unique_ptr<char, FreeDeleter> m_scratch;
    /* Aligned spectrum for frames that are not aligned. */
    std::unique_ptr<char, FreeDeleter> m_spectrum;
};

#endif // RFFTERFFTW_H
