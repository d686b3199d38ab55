#ifndef KNOWNFRAMES_H
#define KNOWNFRAMES_H

#include <QtGlobal>

#include <cmath>

/* FFT frames whose bins the tests know: a few tones that change from frame to
 * frame, negative parts, and one NaN bin (frame 7, bin 5). Bin k of frame f,
 * part 0 real and 1 imaginary. */
inline double knownBin(int f, qint64 k, int part)
{
    if (f == 7 && k == 5)
        return NAN;
    const double a = std::sin(0.37 * double(k) + 1.3 * f) * (1 + f) + (k == 12 ? 40.0 : 0.0);
    return part == 0 ? a : std::cos(0.11 * double(k * k) - f) * 0.5 * double(k % 4);
}

/* Frames per saved case: frames 0-4 fill row 0 (navgs 5), frames 5-9 row 1,
 * frame 10 opens row 2, so a save holds row 1 alone. */
const int kKnownFrames = 11;
const int kKnownNavgs = 5;

#endif // KNOWNFRAMES_H
