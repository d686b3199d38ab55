// The four state forms a section can run in. Each holds the state of one
// section and steps it by one sample; all four realise the same transfer
// function and differ in rounding and in how far their state swings.
//
// The recursive term (a1 times the newest state) is added last so that the
// sample-to-sample dependency is one multiply and one add long: the filters
// run at the detector's full rate and that chain is their speed limit.
#ifndef OV_DSP_STATE_FORMS_H
#define OV_DSP_STATE_FORMS_H

#include "dsp/Biquad.h"

namespace dsp {

struct DirectFormI {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double step(const Biquad& c, double x)
    {
        const double y = (c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a2 * y2) - c.a1 * y1;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct DirectFormII {
    double w1 = 0.0, w2 = 0.0;

    double step(const Biquad& c, double x)
    {
        const double w = (x - c.a2 * w2) - c.a1 * w1;
        const double y = c.b0 * w + c.b1 * w1 + c.b2 * w2;
        w2 = w1;
        w1 = w;
        return y;
    }
};

// The transpose of direct form I: the poles first, then the zeros, each in
// transposed form.
struct TransposedDirectFormI {
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;

    double step(const Biquad& c, double x)
    {
        const double v = x + s1;
        s1 = s2 - c.a1 * v;
        s2 = -c.a2 * v;
        const double y = c.b0 * v + s3;
        s3 = c.b1 * v + s4;
        s4 = c.b2 * v;
        return y;
    }
};

struct TransposedDirectFormII {
    double s1 = 0.0, s2 = 0.0;

    double step(const Biquad& c, double x)
    {
        const double y = c.b0 * x + s1;
        s1 = (c.b1 * x + s2) - c.a1 * y;
        s2 = c.b2 * x - c.a2 * y;
        return y;
    }
};

}  // namespace dsp

#endif
