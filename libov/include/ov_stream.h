/*
 * The stream object of libov: turns the detector's raw 16-bit words into
 * calibrated, filtered and downsampled samples of type T (float or double)
 * and hands them to a supply that the caller implements.
 *
 * Streams are made by ov_open_stream<T> and destroyed by ov_close_stream.
 * The virtual operations keep their declaration order (the interface is
 * used across the library boundary through the virtual table): operations
 * 0 to 22 do not involve T and sit in OVGenericStream, 23 to 27 in OVStream.
 */
#ifndef OV_STREAM_H
#define OV_STREAM_H

#include <cstdint>
#include <string>

#include "ov.h"

#if defined(OV_BUILDING_LIBRARY)
#define OV_STREAM_API __attribute__((visibility("default")))
#else
#define OV_STREAM_API
#endif

/* The sink of a run. Every call comes on the thread that runs the stream. */
template <typename T>
class OV_STREAM_API OVStreamSupply {
public:
    /* The next output buffer; its length in samples is written to *n. A null
     * buffer or a negative length stops the run; a length of 0 is allowed. */
    virtual T* get_buffer(int* n) = 0;
    /* Right after get_buffer: room for n digital bytes (bit 0 sync, bit 1
     * trigger) of the same samples, or null when none are wanted. */
    virtual uint8_t* get_digital_buffer(int n) = 0;
    /* The buffer is full; lost is nonzero when input words were lost since the
     * previous commit. A result of 0 or below stops the run. */
    virtual int commit(int n, int lost) = 0;
    virtual ~OVStreamSupply() = default;
};

/* For a supply that wants to hear of a buffer it will never get committed:
 * derive from this as well as from OVStreamSupply. A run that ends while
 * holding a buffer (the transfer failed or stopped mid-buffer, or get_buffer
 * gave a negative length) then calls release(), so the supply may drop it.
 * The stream finds this interface with dynamic_cast at the start of a run;
 * OVStreamSupply's own table of operations stays as above. */
class OV_STREAM_API OVStreamSupplyRelease {
public:
    virtual void release() = 0;
    virtual ~OVStreamSupplyRelease() = default;
};

/* For a supply whose owner ends the run from another thread: derive from
 * this as well. While the run waits for the detector's next transfer it asks
 * stop_requested() every few milliseconds (on the run's thread, like every
 * other call); true ends the run as a commit result of 0 does. A run with
 * such a supply ends promptly at any sample rate: once it is told to stop,
 * by either way, the transfers still in flight are cancelled, not waited
 * for. Found with dynamic_cast at the start of a run, like
 * OVStreamSupplyRelease. */
class OV_STREAM_API OVStreamSupplyStop {
public:
    virtual bool stop_requested() = 0;
    virtual ~OVStreamSupplyStop() = default;
};

class OV_STREAM_API OVGenericStream {
public:
    virtual ov_device* get_device() = 0;                              /* 0 */
    virtual double get_samplerate() = 0;                              /* 1 */
    virtual int get_sample_size() = 0;                                /* 2 */
    virtual std::string get_calibration_mode() = 0;                   /* 3 */
    virtual int set_calibration_mode(const char* mode) = 0;           /* 4 */
    virtual int set_calibration_mode(std::string mode) = 0;           /* 5 */
    virtual int refresh_calibration() = 0;                            /* 6 */
    virtual ov_calibration get_calibration() = 0;                     /* 7 */
    virtual int set_calibration(double scale, double offset) = 0;     /* 8 */
    virtual int set_calibration(ov_calibration pair) = 0;             /* 9 */
    virtual double get_wavelength() = 0;                              /* 10 */
    virtual int set_wavelength(double nm) = 0;                        /* 11 */
    virtual int get_unit_exponent() = 0;                              /* 12 */
    virtual int set_unit_exponent(int exponent) = 0;                  /* 13 */
    virtual std::string get_filter() = 0;                             /* 14 */
    virtual int set_filter(std::string name) = 0;                     /* 15 */
    virtual double get_cutoff() = 0;                                  /* 16 */
    virtual int set_cutoff(double hz) = 0;                            /* 17 */
    virtual int get_downsampling() = 0;                               /* 18 */
    virtual int set_downsampling(int k) = 0;                          /* 19 */
    virtual int set_decimation(int k) = 0;                            /* 20 */
    virtual uint64_t get_skip_samples() = 0;                          /* 21 */
    virtual int set_skip_samples(uint64_t n) = 0;                     /* 22 */

protected:
    /* Streams are destroyed only by ov_close_stream. */
    ~OVGenericStream() = default;
};

template <typename T>
class OV_STREAM_API OVStream : public OVGenericStream {
public:
    virtual int read_to_buffer(int n, T* buffer, uint8_t* digital) = 0;  /* 23 */
    virtual int run(OVStreamSupply<T>* supply) = 0;                      /* 24 */
    virtual int run_dry(OVStreamSupply<T>* supply, int n) = 0;           /* 25 */
    virtual int run_test_ramp(int n, T* buffer, uint8_t* digital) = 0;   /* 26 */
    virtual double benchmark(int n, int count, bool digital) = 0;        /* 27 */
    virtual ~OVStream() = default;
};

/* A new stream on an open device (the device stays the caller's), or null
 * with the last error set. Instances exist for float and double. */
template <typename T>
OV_STREAM_API OVStream<T>* ov_open_stream(ov_device* dev);

extern template OV_STREAM_API OVStream<float>* ov_open_stream<float>(ov_device* dev);
extern template OV_STREAM_API OVStream<double>* ov_open_stream<double>(ov_device* dev);

/* Destroys the stream with everything it owns; gives null. Not while it runs. */
OV_STREAM_API OVGenericStream* ov_close_stream(OVGenericStream* stream);

#endif /* OV_STREAM_H */
