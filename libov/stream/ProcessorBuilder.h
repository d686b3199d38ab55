// Builds a stream's processor from the filter-mode name, the stream's input
// rate and its cutoff (both in Hz).
#ifndef OV_PROCESSOR_BUILDER_H
#define OV_PROCESSOR_BUILDER_H

#include <memory>
#include <string>

#include "stream/Processor.h"

// Destroys the previous processor, then builds the one the name selects
// (exact, case-sensitive match of the whole name), with a zero filter state.
// Returns 0, or the error that is also set as the last error:
// - 53 "unknown filter mode" for a name not in the table, after printing
//   "unimplemented filter mode " + name + "\n" to standard output;
// - 48 "invalid sample rate or cutoff" when a filtering mode is asked for
//   with a rate or cutoff that is not a finite number above 0;
// - 49 when the processor or its arrays cannot be allocated.
// On 53 and 48 (and on 49 where memory allows) a calibrating processor is
// installed, so callers that go on regardless still get calibrated samples.
template <typename T>
int build_processor(const std::string& mode, StreamCore<T>* stream, double input_rate,
                    double cutoff, std::unique_ptr<Processor<T>>& processor);

extern template int build_processor<float>(const std::string&, StreamCore<float>*, double, double,
                                           std::unique_ptr<Processor<float>>&);
extern template int build_processor<double>(const std::string&, StreamCore<double>*, double,
                                            double, std::unique_ptr<Processor<double>>&);

#endif
