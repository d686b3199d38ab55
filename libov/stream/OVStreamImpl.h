// The one implementation of the stream interface: settings, the run's
// preparation and the per-block processing that splits raw words into
// calibrated samples and digital bytes for a supply.
#ifndef OV_STREAM_IMPL_H
#define OV_STREAM_IMPL_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ov_stream.h"
#include "stream/Processor.h"
#include "stream/StreamCore.h"

template <typename T>
class OVStreamImpl final : public OVStream<T>, public StreamCore<T> {
public:
    static constexpr int32_t kScratchLen = 16384;

    // Null when the scratch cannot be allocated (the stream is then unusable).
    static OVStreamImpl* create(ov_device* dev);
    ~OVStreamImpl() override;

    ov_device* get_device() override;
    double get_samplerate() override;
    int get_sample_size() override;
    std::string get_calibration_mode() override;
    int set_calibration_mode(const char* mode) override;
    int set_calibration_mode(std::string mode) override;
    int refresh_calibration() override;
    ov_calibration get_calibration() override;
    int set_calibration(double scale, double offset) override;
    int set_calibration(ov_calibration pair) override;
    double get_wavelength() override;
    int set_wavelength(double nm) override;
    int get_unit_exponent() override;
    int set_unit_exponent(int exponent) override;
    std::string get_filter() override;
    int set_filter(std::string name) override;
    double get_cutoff() override;
    int set_cutoff(double hz) override;
    int get_downsampling() override;
    int set_downsampling(int k) override;
    int set_decimation(int k) override;
    uint64_t get_skip_samples() override;
    int set_skip_samples(uint64_t n) override;

    int read_to_buffer(int n, T* buffer, uint8_t* digital) override;
    int run(OVStreamSupply<T>* supply) override;
    int run_dry(OVStreamSupply<T>* supply, int n) override;
    int run_test_ramp(int n, T* buffer, uint8_t* digital) override;
    double benchmark(int n, int count, bool digital) override;

    // The per-block processing; the transfer callback's body. Gives 1 to go
    // on, 0 to stop.
    int process_block(const uint16_t* words, int n, int lost);
    // Asked while the transfer waits for data: true when the supply's owner
    // has ended the run.
    bool stop_requested() { return stopper && stopper->stop_requested(); }

private:
    OVStreamImpl(ov_device* dev, T* scratch);

    // Applies a calibration mode: 0, or the error (the pair then stays).
    int apply_calibration_mode(const std::string& mode);
    int apply_auto_calibration(double nm);
    int prepare(OVStreamSupply<T>* supply);
    void acquire_buffer();
    void end_run();

    // Settings. The wavelength, unit exponent and cutoff may be changed from
    // another thread while a run prepares, so they are atomics.
    ov_device* device;
    double input_rate;
    std::string calibration_mode = "auto";
    std::atomic<double> wavelength;
    std::atomic<int32_t> unit_exponent{-6};
    std::string filter_mode = "none";
    std::atomic<double> cutoff;

    // Run state, reset by every preparation; streaming thread only.
    bool running = true;
    std::unique_ptr<Processor<T>> processor;
    OVStreamSupply<T>* supply = nullptr;
    OVStreamSupplyRelease* releaser = nullptr;  // the supply, when it hears of dropped buffers
    OVStreamSupplyStop* stopper = nullptr;      // the supply, when it can be stopped while idle
    T* out_buffer = nullptr;
    int32_t out_pos = 0;
    int32_t out_len = 0;
    uint8_t* digital_buffer = nullptr;
    T* scratch;
    int32_t scratch_len = kScratchLen;
    uint64_t skip_samples = 0;
    uint64_t skipped = 0;
    bool lost_since_commit = false;
};

extern template class OVStreamImpl<float>;
extern template class OVStreamImpl<double>;

#endif
