// Cascades of 2 to 4 sections in direct form II, run as a pipeline (see
// PipelineKernel.inc) in the best form this processor has: AVX2 with FMA
// where it has them, otherwise the baseline x86-64 form, chosen once at run
// time so the library runs on any x86-64.
#ifndef OV_DSP_PIPELINED_CASCADE_H
#define OV_DSP_PIPELINED_CASCADE_H

#include "dsp/Biquad.h"
#include "dsp/StateForms.h"

namespace dsp {

// count: 2 to 4; n > 0. Filters data[0 .. n) in place.
void run_pipelined(const Biquad* sections, DirectFormII* states, int count, int n, float* data);
void run_pipelined(const Biquad* sections, DirectFormII* states, int count, int n, double* data);

// The form in use: "avx2+fma" or "baseline". The environment variable
// TESSIVANE_DSP_BASELINE=1 keeps the baseline form (for comparisons).
const char* pipeline_form();
// Keeps (true) or no longer keeps (false) the baseline form; for benchmarks.
void set_baseline_only(bool only);

// Each form on its own, for tests and benchmarks. The AVX2 form may be called
// only when has_avx2_form() is true.
bool has_avx2_form();
void run_pipelined_baseline(const Biquad* sections, DirectFormII* states, int count, int n,
                            float* data);
void run_pipelined_baseline(const Biquad* sections, DirectFormII* states, int count, int n,
                            double* data);
void run_pipelined_avx2(const Biquad* sections, DirectFormII* states, int count, int n,
                        float* data);
void run_pipelined_avx2(const Biquad* sections, DirectFormII* states, int count, int n,
                        double* data);

}  // namespace dsp

#endif
