// A user's C++ program: lists the detectors, reads the first one's rate
// directly and through a stream, which needs the C++ exports as well.
#include <iostream>

#include <ov.h>
#include <ov_stream.h>

int main()
{
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    for (int i = 0; i < count; ++i)
        std::cout << "detector " << list[i].serial << '\n';
    ov_free_device_list(list);
    ov_device* dev = ov_open_device();
    if (!dev) {
        std::cout << "open failed: " << ov_get_error_string() << '\n';
        return 1;
    }
    std::cout << "rate " << ov_get_samplerate(dev) << '\n';
    OVStream<float>* stream = ov_open_stream<float>(dev);
    if (!stream) {
        std::cout << "stream failed: " << ov_get_error_string() << '\n';
        return 1;
    }
    std::cout << "stream rate " << static_cast<long long>(stream->get_samplerate()) << '\n';
    ov_close_stream(stream);
    ov_close_device(dev);
    return 0;
}
