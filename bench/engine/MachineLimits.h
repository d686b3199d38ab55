#ifndef MACHINELIMITS_H
#define MACHINELIMITS_H

/*
 * What this machine can do at best, measured in the same run as the
 * benchmarks that compare with it (the machines they run on are shared and
 * their speed changes from minute to minute, so only ratios to figures of
 * the same run mean anything). Each limit is the best of many short
 * repetitions, as the figures compared with it should be.
 */
#include <string>

namespace MachineLimits {

/* memcpy of 16 MiB (beyond the caches), bytes per second. */
double memoryCopy();
/* The u16-to-float calibration loop (T(w & 0x3FFF) * scale + offset) over
 * blocks of 5120 words into a buffer of 10240 floats: words per second.
 * The stream's default path can at best run at this speed. */
double calibrationLoop();
/* One second-order section in direct form II over doubles: samples per
 * second (its recurrence bounds every IIR filter mode). */
double oneBiquad();
/* A bare FFTW transform of n points (type 1 float, 2 double), out of place
 * from one 64-byte aligned array into another, both warm in the caches,
 * with the plans the FFT thread ends up with (measured, from wisdom, the
 * same flags). Timed like the FFT thread in the speed table: windows of
 * kWindow transforms for the given seconds, the fastest window. Waits for
 * the plans to be measured when the wisdom lacks them. */
struct Transform {
    double seconds = 0;     /* per transform, fastest window */
    double cpuSeconds = 0;  /* CPU time per transform over all windows */
    std::string plan;       /* FFTW's description of the plan */
};
constexpr int kWindow = 32;
Transform bareTransformTimed(int n, int type, double seconds);
/* Seconds per transform, fastest window over a second. */
double bareTransform(int n, int type);
/* CPU time of the calling thread, seconds. */
double threadCpuSeconds();

}  // namespace MachineLimits

#endif // MACHINELIMITS_H
