/*
 * Chooses on every run between two builds of the same kernel, the one included here and the AVX2
 * one. The choice joins a processor check, made once, with a process-wide switch that starts from
 * the environment and can be changed while the program runs. The float and double entry points and
 * pipeline_form() all ask the same test, so the reported form is the one a run takes as long as
 * the switch stays put.
 */
#include "dsp/PipelinedCascade.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define OV_HAVE_AVX2_PIPELINE 1
#endif

namespace {
#include "dsp/PipelineKernel.inc"

std::atomic<bool>& baseline_only()
{
    // The environment is read once, at first use, and only the exact text 1 sets the switch; a
    // later set_baseline_only(false) overrides it.
    static std::atomic<bool> only{[] {
        const char* baseline = std::getenv("TESSIVANE_DSP_BASELINE");
        return baseline && std::strcmp(baseline, "1") == 0;
    }()};
    return only;
}

bool use_avx2()
{
    // Relaxed order is enough, since the flag publishes no other data. The processor check comes
    // first, so clearing the switch cannot select AVX2 where it is lacking.
    return dsp::has_avx2_form() && !baseline_only().load(std::memory_order_relaxed);
}

}  // namespace

namespace dsp {

bool has_avx2_form()
{
#if defined(OV_HAVE_AVX2_PIPELINE)
    static const bool yes = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return yes;
#else
    return false;
#endif
}

void set_baseline_only(bool only)
{
    baseline_only().store(only, std::memory_order_relaxed);
}

const char* pipeline_form()
{
    return use_avx2() ? "avx2+fma" : "baseline";
}

void run_pipelined_baseline(const Biquad* sections, DirectFormII* states, int count, int n,
                            float* data)
{
    run_pipeline_count(sections, states, count, n, data);
}

void run_pipelined_baseline(const Biquad* sections, DirectFormII* states, int count, int n,
                            double* data)
{
    run_pipeline_count(sections, states, count, n, data);
}

#if !defined(OV_HAVE_AVX2_PIPELINE)
// Never called: has_avx2_form() is false on this build.
void run_pipelined_avx2(const Biquad* sections, DirectFormII* states, int count, int n, float* data)
{
    run_pipelined_baseline(sections, states, count, n, data);
}

void run_pipelined_avx2(const Biquad* sections, DirectFormII* states, int count, int n,
                        double* data)
{
    run_pipelined_baseline(sections, states, count, n, data);
}
#endif

void run_pipelined(const Biquad* sections, DirectFormII* states, int count, int n, float* data)
{
    if (use_avx2())
        run_pipelined_avx2(sections, states, count, n, data);
    else
        run_pipeline_count(sections, states, count, n, data);
}

void run_pipelined(const Biquad* sections, DirectFormII* states, int count, int n, double* data)
{
    if (use_avx2())
        run_pipelined_avx2(sections, states, count, n, data);
    else
        run_pipeline_count(sections, states, count, n, data);
}

}  // namespace dsp
