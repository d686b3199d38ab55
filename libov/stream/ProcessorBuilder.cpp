/*
 * Turns a filter-mode name into a ready processor by way of a table of maker functions that share
 * one signature. build_processor destroys the old processor, finds the row, checks the two
 * frequencies and calls the row's maker, which gives null when memory runs out. Each failure goes
 * through one helper that puts plain calibration in place and reports the error. A new mode needs
 * a table row and, where no present maker fits, a function of the same signature.
 */
#include "stream/ProcessorBuilder.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "LastError.h"
#include "ov.h"
#include "stream/ProcessorTypes.h"

namespace {

using namespace processor_types;

// Ripple of the Chebyshev modes, in dB.
constexpr double chebyshev_ripple = 0.05;
constexpr double rbj_q = 1.0;

// Plain function pointers: the captureless lambdas in the table convert to this type, and
// build_processor can compare a row's maker with make_none.
template <typename T>
using Maker = Processor<T>* (*)(StreamCore<T>*, double fs, double fc);

template <typename T>
struct Mode {
    const char* name;
    Maker<T> make;
};

// Fixed designs get sample rate 1 and the normalised cutoff fc / fs.
template <class P, typename T, typename... Args>
Processor<T>* make_simple(StreamCore<T>* stream, Args... setup)
{
    // P also derives from its design, so setup is called on the processor itself and has to run
    // before the first chunk. If the object cannot be allocated, null is passed up for
    // build_processor to report.
    P* p = new (std::nothrow) P(stream);
    if (p)
        p->setup(setup...);
    return p;
}

template <class P, typename T>
Processor<T>* make_butter(StreamCore<T>* stream, int order, double fs, double fc)
{
    // Only the ratio reaches the design: fs = 1,000,000 and fc = 50,000 arrive as rate 1 and
    // cutoff 0.05.
    return make_simple<P>(stream, order, 1.0, fc / fs);
}

template <class P, typename T>
Processor<T>* make_cheby(StreamCore<T>* stream, int order, double fs, double fc)
{
    return make_simple<P>(stream, order, 1.0, fc / fs, chebyshev_ripple);
}

template <class P, typename T>
Processor<T>* make_rbj(StreamCore<T>* stream, double fs, double fc)
{
    return make_simple<P>(stream, 1.0, fc / fs, rbj_q);
}

// The retunable set {N, 1, fc/fs}: N is the sample rate element, so the
// design is a first-order low-pass at fc / (N fs); the template's order N is
// only its maximum. Kept as it always was.
template <typename T, int N>
Processor<T>* make_badbutter(StreamCore<T>* stream, double fs, double fc)
{
    // With fc / fs = 0.02, N = 2 puts the cutoff at 0.01 of the sample rate, N = 4 at 0.005 and N
    // = 8 at 0.0025. The three modes therefore differ in cutoff, not in order.
    const dsp::FilterParams params{double(N), 1.0, fc / fs, 0, 0, 0, 0, 0};
    return new (std::nothrow) BadButter<T, N>(stream, params);
}

template <typename T>
Processor<T>* make_fir(StreamCore<T>* stream, double fs, double fc)
{
    const double ratio = fs / fc;
    // The window is one cutoff period long, in whole samples: fs = 1,000,000 and fc = 3,000 give
    // 333 taps, and a cutoff above the rate gives 1. The limit is tested while the ratio is still
    // a double, because converting a value too large for int32_t is undefined.
    const int32_t taps = ratio >= SimpleFIRProcessor<T>::max_taps
                             ? SimpleFIRProcessor<T>::max_taps
                             : std::max(1, static_cast<int32_t>(std::trunc(ratio)));
    auto* p = new (std::nothrow) SimpleFIRProcessor<T>(stream, taps);
    // The object can exist without its arrays, and process would then write through null. Deleting
    // it here makes both kinds of allocation failure look the same to the caller: null.
    if (p && !p->allocated()) {
        delete p;
        p = nullptr;
    }
    return p;
}

template <typename T>
Processor<T>* make_none(StreamCore<T>* stream, double, double)
{
    // Both frequencies are ignored, which is why fail can pass zeros and why this mode skips the
    // frequency check.
    return new (std::nothrow) CalibratedProcessor<T>(stream);
}

// Compared in this order.
template <typename T>
const Mode<T> modes[] = {
    {"badbutter2", make_badbutter<T, 2>},
    {"badbutter4", make_badbutter<T, 4>},
    {"badbutter8", make_badbutter<T, 8>},
    {"butterdfI2", [](StreamCore<T>* s, double fs, double fc) {
         // The order appears twice: as the template argument of the type and as the value given to
         // setup. Keep the two equal when adding a row.
         return make_butter<ButterLowPass<T, 2, dsp::DirectFormI>>(s, 2, fs, fc);
     }},
    {"butterdfII2", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterLowPass<T, 2, dsp::DirectFormII>>(s, 2, fs, fc);
     }},
    {"buttertdfI2", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterLowPass<T, 2, dsp::TransposedDirectFormI>>(s, 2, fs, fc);
     }},
    {"buttertdfII2", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterLowPass<T, 2, dsp::TransposedDirectFormII>>(s, 2, fs, fc);
     }},
    {"butterworth2", [](StreamCore<T>* s, double fs, double fc) {
         // No state form is named, so the alias default DirectFormII applies and this row builds
         // the same type as butterdfII2.
         return make_butter<ButterLowPass<T, 2>>(s, 2, fs, fc);
     }},
    {"butterworth4", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterLowPass<T, 4>>(s, 4, fs, fc);
     }},
    {"butterworth6", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterLowPass<T, 6>>(s, 6, fs, fc);
     }},
    {"butterworth8", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterLowPass<T, 8>>(s, 8, fs, fc);
     }},
    {"rbj", make_rbj<RbjLowPass<T>, T>},
    {"chebyI2", [](StreamCore<T>* s, double fs, double fc) {
         return make_cheby<ChebyLowPass<T, 2>>(s, 2, fs, fc);
     }},
    {"chebyI4", [](StreamCore<T>* s, double fs, double fc) {
         return make_cheby<ChebyLowPass<T, 4>>(s, 4, fs, fc);
     }},
    {"chebyI6", [](StreamCore<T>* s, double fs, double fc) {
         return make_cheby<ChebyLowPass<T, 6>>(s, 6, fs, fc);
     }},
    {"chebyI8", [](StreamCore<T>* s, double fs, double fc) {
         return make_cheby<ChebyLowPass<T, 8>>(s, 8, fs, fc);
     }},
    {"fir", make_fir<T>},
    {"fir_rect", make_fir<T>},
    {"hp_rbj", make_rbj<RbjHighPass<T>, T>},
    {"hp_butterworth2", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterHighPass<T, 2>>(s, 2, fs, fc);
     }},
    {"hp_butterworth4", [](StreamCore<T>* s, double fs, double fc) {
         return make_butter<ButterHighPass<T, 4>>(s, 4, fs, fc);
     }},
    {"none", make_none<T>},
};

bool usable_frequency(double hz)
{
    // The comparison alone rejects NaN, zero and negatives; isfinite is needed for plus infinity.
    return std::isfinite(hz) && hz > 0.0;
}

// Falls back to calibration only and reports code.
template <typename T>
int fail(StreamCore<T>* stream, std::unique_ptr<Processor<T>>& processor, int code,
         const char* message)
{
    // This allocation can fail too, and the processor is then left empty, so a caller that carries
    // on after an error must still test the pointer.
    processor.reset(make_none<T>(stream, 0.0, 0.0));
    return ov_set_error_message(code, message);
}

}  // namespace

template <typename T>
int build_processor(const std::string& mode, StreamCore<T>* stream, double input_rate,
                    double cutoff, std::unique_ptr<Processor<T>>& processor)
{
    // The old processor goes before anything is checked, so it does not survive a failed call and
    // its memory is free for the new one. No chunk may be in process during this call.
    processor.reset();
    const Mode<T>* found = nullptr;
    for (const Mode<T>& m : modes<T>) {
        if (mode == m.name) {
            found = &m;
            break;
        }
    }
    if (!found) {
        const std::string line = "unimplemented filter mode " + mode + "\n";
        // Written by length and not as a format string, so a percent sign in the name prints as it
        // is.
        std::fwrite(line.data(), 1, line.size(), stdout);
        return fail(stream, processor, OV_ERR_NOT_IMPLEMENTED, "unknown filter mode");
    }
    // Every mode but "none" designs from fc / fs (or fs / fc): a rate or
    // cutoff that is zero, negative, infinite or NaN would give a filter of
    // NaNs, an unstable one or an unbounded tap count.
    if (found->make != make_none<T> && !(usable_frequency(input_rate) && usable_frequency(cutoff)))
        return fail(stream, processor, OV_ERR_INVALID_PARAMETERS, "invalid sample rate or cutoff");
    processor.reset(found->make(stream, input_rate, cutoff));
    if (!processor)
        return fail(stream, processor, OV_ERR_OUT_OF_MEMORY, ov_error_text(OV_ERR_OUT_OF_MEMORY));
    return 0;
}

// The template body is visible only here and the header declares both instances extern, so other
// code links to these two.
template int build_processor<float>(const std::string&, StreamCore<float>*, double, double,
                                    std::unique_ptr<Processor<float>>&);
template int build_processor<double>(const std::string&, StreamCore<double>*, double, double,
                                     std::unique_ptr<Processor<double>>&);
