#ifndef SPECTRUMAVERAGE_H
#define SPECTRUMAVERAGE_H

#include <QtGlobal>

#include <cmath>

/*
 * The running power average of one spectrum row: each FFT frame's squared
 * magnitudes, scaled to a density by ft2psd, are folded into the row as the
 * mean of the frames averaged so far. A single-sided row is doubled in every
 * bin as it is averaged; bin 0 (which has no negative twin) is halved back
 * once the row is complete. The Nyquist bin is doubled like the others.
 */
struct SpectrumAverage {
    double ft2psd = 1.0;
    bool singlesided = true;

    /* Averages the frame (fsize interleaved re, im pairs) into row as frame
     * number count (0 for the first) of a row of navgs; gives the new count.
     * The arithmetic is done in the frame's precision; a NaN power counts as
     * 0, infinities stay. */
    template <typename T>
    int accumulate(const T* frame, float* row, qint64 fsize, int count, int navgs) const
    {
        const T n = T(count);
        const T wOld = n / (n + 1);
        const T wNew = T(ft2psd) / (n + 1) * (singlesided ? T(2) : T(1));
        for (qint64 i = 0; i < fsize; ++i) {
            const T re = frame[2 * i];
            const T im = frame[2 * i + 1];
            T p = re * re + im * im;
            if (std::isnan(p))
                p = 0;
            /* A new row replaces what the slot held: an infinity left there by
             * an older row must not turn into NaN through 0 x inf. */
            row[i] = count == 0 ? float(wNew * p) : float(wOld * T(row[i]) + wNew * p);
        }
        ++count;
        if (singlesided && count >= navgs && fsize > 0)
            row[0] *= 0.5f;
        return count;
    }
};

#endif // SPECTRUMAVERAGE_H
