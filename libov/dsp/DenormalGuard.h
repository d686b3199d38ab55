// Flushes subnormal numbers to zero while in scope, and restores the
// caller's floating-point mode afterwards. A filter whose input falls to
// exactly zero (a zero calibration pair, say) decays through the subnormal
// range, where every operation costs some hundred cycles: at the detector's
// rate that stalls the streaming thread and loses data.
#ifndef OV_DSP_DENORMAL_GUARD_H
#define OV_DSP_DENORMAL_GUARD_H

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace dsp {

class DenormalGuard {
public:
#if defined(__SSE2__)
    DenormalGuard() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | flush_to_zero | denormals_are_zero); }
    ~DenormalGuard() { _mm_setcsr(saved_); }
#else
    DenormalGuard() = default;
#endif
    DenormalGuard(const DenormalGuard&) = delete;
    DenormalGuard& operator=(const DenormalGuard&) = delete;

private:
#if defined(__SSE2__)
    static constexpr unsigned flush_to_zero = 0x8000;
    static constexpr unsigned denormals_are_zero = 0x0040;
    unsigned saved_;
#endif
};

}  // namespace dsp

#endif
