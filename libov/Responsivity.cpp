/*
 * Computes a detector's relative responsivity at a wavelength from piecewise polynomials. The
 * detector's peak wavelength selects the curve, a linear search finds the piece that contains the
 * wavelength, and that piece's slice of one shared coefficient table is evaluated. The segment
 * table and the coefficient table depend on each other's order, so they must be changed together.
 */
#include "Responsivity.h"

#include <cmath>
#include <limits>

#include "DeviceHandle.h"
#include "LastError.h"

namespace {

// One polynomial piece of a curve on [from, to), coefficients highest power first.
struct Segment {
    int peak;
    double from;
    double to;
    int degree;
    // Each start is the previous start plus that piece's degree plus 1: degree 5 at 0 puts the
    // next at 6, and the last, degree 8 at 34, ends at 43.
    int first;  // index of its first coefficient in kCoefficients
};

// The 43 coefficients, in the order of the segments below.
const double kCoefficients[] = {
    // 1550 nm, [900, 1130)
    4.48121574262e-13, -2.66365071267e-09, 6.29382649657e-06, -0.00739573512297, 4.32592370305,
    -1007.84958217,
    // 1550 nm, [1130, 1600)
    -5.09141056237e-14, 3.44519553726e-10, -9.29015537557e-07, 0.00124657642209, -0.830987745379,
    220.608499441,
    // 1550 nm, [1600, 1662.3)
    -2.90627318776e-11, 2.3137828183e-07, -0.000736802781366, 1.17308693535, -933.807512026,
    297318.767962,
    // 1550 nm, [1662.3, 1700)
    3.25734210186e-16, -1.79833322567e-12, 2.22758450781e-09, 3.33591989148e-06, -0.0055697313368,
    -10.7072300801, 24277.1067482, -12412289.6104,
    // 760 nm, [400, 1000)
    -2.64188075215e-19, 1.34660489246e-15, -2.76515698417e-12, 2.97453553526e-09,
    -1.82795781178e-06, 0.000650613391592, -0.124099728835, 9.8999334189,
    // 900 nm, [400, 1070)
    3.94247533e-21, -2.05953226e-17, 4.58402581e-14, -5.67407466e-11, 4.26972617e-08,
    -2.00015765e-05, 0.00570170307, -0.90458475, 61.2439072,
};
// Catches a lost or added coefficient, but not a wrong start index in kSegments.
static_assert(sizeof kCoefficients / sizeof kCoefficients[0] == 43, "43 coefficients");

const Segment kSegments[] = {
    {1550, 900.0, 1130.0, 5, 0},  {1550, 1130.0, 1600.0, 5, 6}, {1550, 1600.0, 1662.3, 5, 12},
    {1550, 1662.3, 1700.0, 7, 18}, {760, 400.0, 1000.0, 7, 26},  {900, 400.0, 1070.0, 8, 34},
};

}  // namespace

// Reads degree + 1 coefficients: {3, 2, 1} with degree 2 at x = 2 gives 12 + 4 + 1 = 17.
double ov_eval_polynomial(const double* coefficients, int degree, double x)
{
    double sum = 0.0;
    for (int i = 0; i <= degree; ++i)
        sum += coefficients[i] * std::pow(x, degree - i);
    return sum;
}

extern "C" double ov_get_rel_responsivity(ov_device* dev, double wavelength)
{
    const int peak = ov_get_peak_responsivity(dev);
    if (peak < 0)
        return OV_BAD_DOUBLE;
    // Comes before the check for known peaks, so even a detector without a curve yields 1.0 at its
    // own peak.
    if (wavelength == peak || std::isnan(wavelength))
        return 1.0;
    if (peak != 1550 && peak != 900 && peak != 760) {
        ov_set_error_message(OV_ERR_NOT_IMPLEMENTED, "unknown peak wavelength");
        return OV_BAD_DOUBLE;
    }
    // The upper bound is exclusive, so 1130 nm on the 1550 curve falls in the second piece only.
    for (const Segment& s : kSegments)
        if (s.peak == peak && wavelength >= s.from && wavelength < s.to)
            return ov_eval_polynomial(&kCoefficients[s.first], s.degree, wavelength);
    // Outside the curve the result is 0.0 and no error is set, unlike the infinity returned on
    // failures.
    return 0.0;
}
