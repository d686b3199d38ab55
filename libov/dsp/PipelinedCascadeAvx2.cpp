// The pipelined cascade compiled for AVX2 with FMA: four sections in one
// 256-bit vector. Called only after the processor was found to have both.
// Nothing here may be shared with other translation units (every header is
// included before the target switch, and the kernel lives in an unnamed
// namespace), or the linker could pick this file's copy for everyone.
#include "dsp/PipelinedCascade.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include <algorithm>

#pragma GCC target("avx2,fma")
#define OV_PIPELINE_WIDE 1

namespace {
#include "dsp/PipelineKernel.inc"
}  // namespace

namespace dsp {

void run_pipelined_avx2(const Biquad* sections, DirectFormII* states, int count, int n, float* data)
{
    run_pipeline_count(sections, states, count, n, data);
}

void run_pipelined_avx2(const Biquad* sections, DirectFormII* states, int count, int n,
                        double* data)
{
    run_pipeline_count(sections, states, count, n, data);
}

}  // namespace dsp

#endif
