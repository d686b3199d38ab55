#ifndef MACHINELIMITS_H
#define MACHINELIMITS_H

/*
 * What this machine can do at best, measured in the same run as the
 * benchmarks that compare with it (the machines they run on are shared and
 * their speed changes from minute to minute, so only ratios to figures of
 * the same run mean anything). Each limit is the best of many short
 * repetitions, as the figures compared with it should be.
 */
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
 * between aligned arrays, with the plans the FFT thread ends up with
 * (measured, from wisdom): seconds per transform. Waits for the plans to be
 * measured when the wisdom lacks them. */
double bareTransform(int n, int type);

}  // namespace MachineLimits

#endif // MACHINELIMITS_H
