#ifndef RFFTERFFTW_H
#define RFFTERFFTW_H

#include <fftw3.h>

#include <mutex>

#include "RFFTer.h"

/*
 * The FFT thread's transform on FFTW: an in-place real-to-complex forward
 * transform of ftsize points (unscaled, bins 0 to ftsize / 2 interleaved),
 * single or double precision after ftdtype. Frames in the FFT ring do not
 * all share one alignment, so each set-up makes one plan for 16-byte
 * aligned frames and one for any other.
 */
class RFFTerFFTW : public RFFTer {
    Q_OBJECT

public:
    explicit RFFTerFFTW(QObject* parent = nullptr);
    ~RFFTerFFTW() override;

    void setupFT() override;
    void freeFT() override;
    bool computeFT(void* frame) override;
    bool hasFT(int n, int type) const override;

    /* FFTW's planner is not thread-safe: every plan made or destroyed in the
     * process goes through this lock. Executing a plan needs none. */
    static std::mutex& plannerLock();

private:
    int m_planSize = 0;
    int m_planType = 0;
    fftwf_plan m_floatPlans[2] = {nullptr, nullptr};  /* aligned, unaligned */
    fftw_plan m_doublePlans[2] = {nullptr, nullptr};
};

#endif // RFFTERFFTW_H
