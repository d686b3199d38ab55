// The processor type behind each filter mode, shared by the builder and the
// code that checks what it built.
#ifndef OV_PROCESSOR_TYPES_H
#define OV_PROCESSOR_TYPES_H

#include "dsp/Butterworth.h"
#include "dsp/ChebyshevI.h"
#include "dsp/Rbj.h"
#include "dsp/SimpleFilter.h"
#include "dsp/StateForms.h"
#include "stream/CalibratedProcessor.h"
#include "stream/FilterProcessor.h"
#include "stream/SimpleFIRProcessor.h"
#include "stream/SimpleFilterProcessor.h"

namespace processor_types {

// Calibration followed by a fixed design. State selects how the filter keeps its history, and
// aliases that name none get DirectFormII.
template <typename T, class Design, class State = dsp::DirectFormII>
using Simple = SimpleFilterProcessor<T, dsp::SimpleFilter<Design, State>>;

// Rests on FilterProcessor, not Simple, so its cutoff can be retuned. MaxOrder is a capacity:
// make_badbutter asks for order 1 with each size.
template <typename T, int MaxOrder>
using BadButter = FilterProcessor<T, dsp::ButterworthLowPass<MaxOrder>>;

// Passes State on, which lets the builder offer one second-order design in four state forms.
template <typename T, int Order, class State = dsp::DirectFormII>
using ButterLowPass = Simple<T, dsp::ButterworthLowPass<Order>, State>;

template <typename T, int Order>
using ButterHighPass = Simple<T, dsp::ButterworthHighPass<Order>>;

template <typename T, int Order>
using ChebyLowPass = Simple<T, dsp::ChebyshevILowPass<Order>>;

template <typename T>
using RbjLowPass = Simple<T, dsp::RbjLowPass>;

template <typename T>
using RbjHighPass = Simple<T, dsp::RbjHighPass>;

}  // namespace processor_types

#endif
