// A calibration pair in the stream's sample type: sample = code * scale + offset.
#ifndef OV_CALIBRATION_PAIR_H
#define OV_CALIBRATION_PAIR_H

template <typename T>
struct CalibrationPair {
    T scale;
    T offset;
};

#endif
