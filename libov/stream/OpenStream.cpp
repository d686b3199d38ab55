// The stream's exports: opening a stream of either sample type on an open
// device, and destroying one.
#include "LastError.h"
#include "ov_stream.h"
#include "stream/OVStreamImpl.h"

template <typename T>
OVStream<T>* ov_open_stream(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return nullptr;
    }
    // A bootloader or unknown device has no sample rate: nothing to stream.
    if (ov_get_samplerate(dev) == 0) {
        ov_set_error(OV_ERR_BAD_SETTINGS);
        return nullptr;
    }
    OVStreamImpl<T>* stream = OVStreamImpl<T>::create(dev);
    if (!stream)
        ov_set_error(OV_ERR_OUT_OF_MEMORY);
    return stream;
}

template OV_STREAM_API OVStream<float>* ov_open_stream<float>(ov_device* dev);
template OV_STREAM_API OVStream<double>* ov_open_stream<double>(ov_device* dev);

OVGenericStream* ov_close_stream(OVGenericStream* stream)
{
    if (auto* f = dynamic_cast<OVStream<float>*>(stream))
        delete f;
    else if (auto* d = dynamic_cast<OVStream<double>*>(stream))
        delete d;
    return nullptr;
}
