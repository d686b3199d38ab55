/*
 * Turns raw detector words into calibrated samples and deals them out into the buffers of a
 * supply, with a commit for each full one. Every kind of run takes the same path: prepare() resets
 * the run's state, builds the processor and publishes the calibration; process_block() is then fed
 * by the device transfer or by a local loop; end_run() drops the supply. Calibration and cutoff
 * setters publish their values through the base class instead of touching the processor, while the
 * filter name is first used when the next run is prepared.
 */
#include "stream/OVStreamImpl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "ContinuousTransfer.h"
#include "LastError.h"
#include "stream/BlockCopy.h"
#include "stream/NoSupply.h"
#include "stream/ProcessorBuilder.h"
#include "stream/SimpleStreamSupply.h"

namespace {

constexpr int kCalibrationType = 4;  // the gain-dependent pair of the detector
constexpr int kTestBlock = 5120;     // words per block of the test ramp and the benchmark

template <typename T>
int transfer_callback(uint16_t* words, int count, int lost, void* user)
{
    return static_cast<OVStreamImpl<T>*>(user)->process_block(words, count, lost);
}

// Handed to the transfer only when the supply implements OVStreamSupplyStop; otherwise run()
// passes null and nothing is polled.
template <typename T>
int transfer_stop(void* user)
{
    return static_cast<OVStreamImpl<T>*>(user)->stop_requested() ? 1 : 0;
}

// The SI prefixes' range of exponents.
constexpr int kMinUnitExponent = -30;
constexpr int kMaxUnitExponent = 30;

// A finite value within T's range.
template <typename T>
bool fits_sample(double value)
{
    // The range test matters for float: 1e39 is finite as a double but does not fit a float. NaN
    // and infinity fail the first test.
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max());
}

}  // namespace

template <typename T>
OVStreamImpl<T>* OVStreamImpl<T>::create(ov_device* dev)
{
    // Aligned for the processors' vectorised loops.
    void* memory = std::aligned_alloc(64, kScratchLen * sizeof(T));
    // C11 asks aligned_alloc for a size that is a multiple of the alignment, so kScratchLen *
    // sizeof(T) has to stay divisible by 64 for both sample types.
    if (!memory)
        return nullptr;
    auto* stream = new (std::nothrow) OVStreamImpl(dev, static_cast<T*>(memory));
    // The memory passes to the stream only once the object exists; until then it must be freed
    // here.
    if (!stream)
        std::free(memory);
    return stream;
}

// Members are initialised in the order of their declaration, so input_rate must be declared ahead
// of cutoff, which starts at half of it.
template <typename T>
OVStreamImpl<T>::OVStreamImpl(ov_device* dev, T* scratch_memory)
    : device(dev), input_rate(static_cast<double>(ov_get_samplerate(dev))),
      wavelength(static_cast<double>(ov_get_peak_responsivity(dev))),
      cutoff(input_rate * 0.5), scratch(scratch_memory)
{
}

template <typename T>
OVStreamImpl<T>::~OVStreamImpl()
{
    std::free(scratch);
}

template <typename T>
ov_device* OVStreamImpl<T>::get_device()
{
    return device;
}

template <typename T>
double OVStreamImpl<T>::get_samplerate()
{
    // The rate of the kept samples: 100000 words per second with a factor of 4 give 25000.
    // set_downsampling() keeps the divisor at 1 or more.
    return input_rate / static_cast<double>(this->downsampling);
}

template <typename T>
int OVStreamImpl<T>::get_sample_size()
{
    return sizeof(T);
}

template <typename T>
std::string OVStreamImpl<T>::get_calibration_mode()
{
    return calibration_mode;
}

template <typename T>
int OVStreamImpl<T>::set_calibration_mode(const char* mode)
{
    // A std::string must not be built from a null pointer, so null is refused before the other
    // overload takes over.
    if (!mode)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid calibration mode");
    return set_calibration_mode(std::string(mode));
}

template <typename T>
int OVStreamImpl<T>::set_calibration_mode(std::string mode)
{
    // The name is stored only after it was applied, so an unknown mode or a failed auto
    // calibration leaves the former mode in place.
    const int rc = apply_calibration_mode(mode);
    if (rc == OV_OK)
        calibration_mode = mode;
    return rc;
}

template <typename T>
int OVStreamImpl<T>::apply_auto_calibration(double nm)
{
    const ov_calibration pair = ov_get_rel_calibration(device, kCalibrationType, nm);
    // Only a failure gives the zero pair (a wavelength outside the detector's
    // curve, an unknown model): installing it would make every sample read 0,
    // so the pair in use stays and the failure is reported.
    if (pair.scale == 0.0 && pair.offset == 0.0) {
        const int code = ov_get_error();
        return code != OV_OK ? code : ov_set_error(OV_ERR_GENERAL);
    }
    // Rescales from 10^-6 units to units of 10^unit_exponent: exponent 0 gives a factor of 10^-6,
    // exponent -9 gives 10^3.
    const double factor = std::pow(10.0, -6.0 - unit_exponent.load());
    // The factor is rounded to T first, the products are formed in double and then rounded again.
    // Another order can change the last bits of a float pair.
    const T t_factor = static_cast<T>(factor);
    this->publish_calibration(static_cast<T>(static_cast<double>(t_factor) * pair.scale),
                              static_cast<T>(static_cast<double>(t_factor) * pair.offset));
    return OV_OK;
}

template <typename T>
int OVStreamImpl<T>::apply_calibration_mode(const std::string& mode)
{
    if (mode == "auto")
        return apply_auto_calibration(wavelength.load());
    if (mode == "none") {
        this->publish_calibration(T(1), T(0));
        return OV_OK;
    }
    // Nothing to publish: the custom pair is the one already in use.
    if (mode == "custom")
        return OV_OK;
    return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid calibration mode");
}

template <typename T>
int OVStreamImpl<T>::refresh_calibration()
{
    return calibration_mode == "auto" ? apply_calibration_mode("auto") : OV_OK;
}

template <typename T>
ov_calibration OVStreamImpl<T>::get_calibration()
{
    // Widened from T, so a float stream may not give back the exact doubles it was set to: 0.1
    // returns as about 0.1000000015.
    const CalibrationPair<T> pair = this->read_calibration();
    return ov_calibration{static_cast<double>(pair.scale), static_cast<double>(pair.offset)};
}

template <typename T>
int OVStreamImpl<T>::set_calibration(double scale, double offset)
{
    // A pair that T cannot hold (NaN, infinite, beyond T's range) would turn
    // every sample into garbage: refused, the pair in use stays.
    if (!fits_sample<T>(scale) || !fits_sample<T>(offset))
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid calibration");
    this->publish_calibration(static_cast<T>(scale), static_cast<T>(offset));
    // Leaving "auto" and "none" keeps refresh_calibration() and the next prepare() from
    // overwriting this pair.
    calibration_mode = "custom";
    return OV_OK;
}

template <typename T>
int OVStreamImpl<T>::set_calibration(ov_calibration pair)
{
    return set_calibration(pair.scale, pair.offset);
}

template <typename T>
double OVStreamImpl<T>::get_wavelength()
{
    return wavelength.load();
}

template <typename T>
int OVStreamImpl<T>::set_wavelength(double nm)
{
    if (!std::isfinite(nm))
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid wavelength");
    // The auto pair is recomputed whatever the mode; a wavelength that the
    // detector's curve refuses leaves wavelength and pair as they were.
    const int rc = apply_auto_calibration(nm);
    if (rc == OV_OK)
        wavelength.store(nm);
    return rc;
}

template <typename T>
int OVStreamImpl<T>::get_unit_exponent()
{
    return unit_exponent.load();
}

template <typename T>
int OVStreamImpl<T>::set_unit_exponent(int exponent)
{
    // Units from quecto- to quetta-watts; beyond them the auto pair underflows
    // to 0 or overflows to infinity.
    if (exponent < kMinUnitExponent || exponent > kMaxUnitExponent)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid unit exponent");
    // Stored before the recalculation, because apply_auto_calibration() reads it from the member.
    // In the other modes it is just remembered.
    unit_exponent.store(exponent);
    return calibration_mode == "auto" ? apply_calibration_mode("auto") : OV_OK;
}

template <typename T>
std::string OVStreamImpl<T>::get_filter()
{
    return filter_mode;
}

template <typename T>
int OVStreamImpl<T>::set_filter(std::string name)
{
    // The name is not checked here; prepare() passes it to build_processor(), so OV_OK does not
    // mean that the filter exists.
    filter_mode = std::move(name);
    return OV_OK;
}

template <typename T>
double OVStreamImpl<T>::get_cutoff()
{
    return cutoff.load();
}

template <typename T>
int OVStreamImpl<T>::set_cutoff(double hz)
{
    // The limit is half the output rate: at 100000 words per second and a factor of 4, a request
    // of 20000 Hz becomes 12500. A NaN passes through the comparison as c and is refused by the
    // test below.
    const double nyquist = input_rate / this->downsampling * 0.5;
    const double c = nyquist < hz ? nyquist : hz;
    if (!(c > 0.0))
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "cutoffs <= 0 invalid");
    cutoff.store(c);
    // Handed over through the stream, never to the processor itself, which a
    // run's preparation may be replacing at this moment.
    this->publish_cutoff(input_rate, c);
    return OV_OK;
}

template <typename T>
int OVStreamImpl<T>::get_downsampling()
{
    return this->downsampling;
}

template <typename T>
int OVStreamImpl<T>::set_downsampling(int k)
{
    // A refused factor does not leave the old one in place but falls back to 1, so divisions by
    // the factor stay valid.
    if (k <= 0) {
        this->downsampling = 1;
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid downsampling factor");
    }
    this->downsampling = k;
    return OV_OK;
}

template <typename T>
int OVStreamImpl<T>::set_decimation(int k)
{
    if (k < 0)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid decimation factor");
    if (k >= 2) {
        // The factor goes first because set_cutoff() clamps against it. With 100000 words per
        // second and k = 4 the cutoff becomes 10000 Hz, below the new limit of 12500. Factors 0
        // and 1 switch decimation off.
        set_downsampling(k);
        set_cutoff(input_rate * 0.4 / k);
        set_filter("fir");
    } else {
        set_filter("none");
        set_downsampling(1);
    }
    return OV_OK;
}

template <typename T>
uint64_t OVStreamImpl<T>::get_skip_samples()
{
    return skip_samples;
}

template <typename T>
int OVStreamImpl<T>::set_skip_samples(uint64_t n)
{
    skip_samples = n;
    return OV_OK;
}

template <typename T>
int OVStreamImpl<T>::prepare(OVStreamSupply<T>* run_supply)
{
    running = true;
    this->phase = 0;
    out_buffer = nullptr;
    out_pos = out_len = 0;
    digital_buffer = nullptr;
    skipped = 0;
    lost_since_commit = false;
    supply = run_supply;
    // Found once per run, never per block.
    releaser = dynamic_cast<OVStreamSupplyRelease*>(run_supply);
    stopper = dynamic_cast<OVStreamSupplyStop*>(run_supply);
    int rc = build_processor<T>(filter_mode, this, input_rate, cutoff.load(), processor);
    if (rc == OV_OK)
        rc = apply_calibration_mode(calibration_mode);
    // Done even after an error, since run_test_ramp() and benchmark() go on as long as a processor
    // exists.
    this->prime_calibration();
    return rc;
}

template <typename T>
void OVStreamImpl<T>::acquire_buffer()
{
    out_buffer = supply->get_buffer(&out_len);
    out_pos = 0;
    if (!out_buffer || out_len < 0) {
        std::printf("outbuffer n less than 0\n");
        std::fflush(stdout);
        // A buffer handed out with a bad length is given back unused.
        if (out_buffer && releaser)
            releaser->release();
        out_buffer = nullptr;
        digital_buffer = nullptr;
        running = false;
        out_len = 0;
        return;
    }
    digital_buffer = supply->get_digital_buffer(out_len);
}

template <typename T>
void OVStreamImpl<T>::end_run()
{
    // A run that ends inside a buffer (the transfer failed or stopped) will
    // never commit it; the supply may drop it and start clean next time.
    if (out_buffer && releaser)
        releaser->release();
    out_buffer = nullptr;
    digital_buffer = nullptr;
    out_pos = out_len = 0;
    // read_to_buffer(), run_test_ramp() and benchmark() pass a supply that lives on their own
    // stack, so no pointer to it may outlast the run.
    supply = nullptr;
    releaser = nullptr;
    stopper = nullptr;
}

// No allocation, lock or log here: this runs once per packet at the
// detector's full rate.
template <typename T>
int OVStreamImpl<T>::process_block(const uint16_t* words, int n, int lost)
{
    // Only the first block of a run gets its buffer here; later ones are fetched right after a
    // commit.
    if (!out_buffer && running)
        acquire_buffer();
    // Kept until the next commit, because a buffer may span many blocks and the loss must still be
    // reported when it is full.
    if (lost)
        lost_since_commit = true;
    const int32_t k = this->downsampling;
    while (n > 0 && running) {
        // With downsampling, c words yield at most c samples, so this limit also prevents an
        // overrun there; the buffer just takes more rounds to fill.
        int32_t c = std::min(out_len - out_pos, n);
        if (skipped < skip_samples) {
            c = std::min(c, scratch_len);
            // Skipped words still go through the processor, so a filter's state follows the
            // signal; the samples in scratch are dropped.
            processor->process(c, words, scratch);
            skipped += static_cast<uint64_t>(c);
            // Keeps the grid of kept words running through the skip: c = 10, k = 4 and phase 0
            // give 2, the place of word 12 in the next chunk.
            if (k > 1)
                this->phase = block_copy::skip_phase(c, k, this->phase);
        } else if (k > 1) {
            c = std::min(c, scratch_len);
            processor->process(c, words, scratch);
            out_pos += block_copy::pick_kept(c, k, this->phase, scratch, words, out_buffer + out_pos,
                                             digital_buffer ? digital_buffer + out_pos : nullptr);
        } else {
            processor->process(c, words, out_buffer + out_pos);
            if (digital_buffer)
                block_copy::split_digital(c, words, digital_buffer + out_pos);
            out_pos += c;
        }
        n -= c;
        words += c;
        // A buffer of length 0 arrives here with c = 0 and is committed without consuming a word.
        if (out_pos >= out_len) {
            const int r = supply->commit(out_len, lost_since_commit ? 1 : 0);
            lost_since_commit = false;
            // Cleared so that end_run() does not release a buffer that was already committed.
            out_buffer = nullptr;
            digital_buffer = nullptr;
            out_pos = out_len = 0;
            running = r > 0;
            if (running)
                acquire_buffer();
        }
    }
    return running ? 1 : 0;
}

template <typename T>
int OVStreamImpl<T>::run(OVStreamSupply<T>* run_supply)
{
    if (!run_supply)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    // No buffer has been fetched yet at this point, so there is nothing to release and end_run()
    // is not needed.
    if (int rc = prepare(run_supply)) {
        supply = nullptr;
        return rc;
    }
    const int rc = ovtransfer::startContinuousTransfer(device, transfer_callback<T>, this,
                                                       stopper ? transfer_stop<T> : nullptr);
    end_run();
    return rc;
}

template <typename T>
int OVStreamImpl<T>::read_to_buffer(int n, T* buffer, uint8_t* digital)
{
    if (n < 0 || (n > 0 && !buffer))
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    SimpleStreamSupply<T> target(buffer, digital, n);
    return run(&target);
}

template <typename T>
int OVStreamImpl<T>::run_dry(OVStreamSupply<T>* run_supply, int n)
{
    // n <= 0 words per block would call the processing for ever.
    if (!run_supply || n <= 0)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    std::vector<uint16_t> block;
    try {
        block.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return ov_set_error(OV_ERR_OUT_OF_MEMORY);
    }
    if (int rc = prepare(run_supply)) {
        supply = nullptr;
        return rc;
    }
    // Ends only through the supply: a commit result of 0 or below, or a null buffer or negative
    // length.
    while (process_block(block.data(), n, 0)) {
    }
    end_run();
    return OV_OK;
}

template <typename T>
int OVStreamImpl<T>::run_test_ramp(int n, T* buffer, uint8_t* digital)
{
    if (n < 0 || (n > 0 && !buffer))
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    SimpleStreamSupply<T> target(buffer, digital, n);
    // Errors are not returned: the calibrating processor goes on.
    if (prepare(&target) != OV_OK && !processor) {
        supply = nullptr;
        return ov_set_error(OV_ERR_OUT_OF_MEMORY);
    }
    uint16_t block[kTestBlock];
    uint32_t next = 0;
    // The ramp runs on across blocks and wraps from 65535 to 0, which first happens in the 13th
    // block. Its top two bits make the digital bytes step through 0, 1, 2, 3, changing every 16384
    // words.
    do {
        for (int i = 0; i < kTestBlock; ++i)
            block[i] = static_cast<uint16_t>(next++);
    } while (process_block(block, kTestBlock, 0));
    end_run();
    return OV_OK;
}

template <typename T>
double OVStreamImpl<T>::benchmark(int n, int count, bool digital)
{
    // A buffer of n <= 0 samples would be committed for ever within one block.
    if (n <= 0) {
        ov_set_error(OV_ERR_INVALID_PARAMETERS);
        return OV_BAD_DOUBLE;
    }
    NoSupply<T> target(n, digital);
    if (!target.allocated()) {
        ov_set_error(OV_ERR_OUT_OF_MEMORY);
        return OV_BAD_DOUBLE;
    }
    if (prepare(&target) != OV_OK && !processor) {
        supply = nullptr;
        ov_set_error(OV_ERR_OUT_OF_MEMORY);
        return OV_BAD_DOUBLE;
    }
    uint16_t block[kTestBlock];
    // The largest value is 5119 * 7 = 35833, so the cast never wraps.
    for (int i = 0; i < kTestBlock; ++i)
        block[i] = static_cast<uint16_t>(i * 7);
    const auto start = std::chrono::steady_clock::now();
    // The result can be ignored: NoSupply never stops a run, and its buffer was checked above.
    // Preparation stays outside the timed part.
    for (int i = 0; i < count; ++i)
        process_block(block, kTestBlock, 0);
    const auto stop = std::chrono::steady_clock::now();
    end_run();
    return std::chrono::duration<double>(stop - start).count();
}

// The template bodies live in this source file, so a further sample type needs its own
// instantiation here.
template class OVStreamImpl<float>;
template class OVStreamImpl<double>;
