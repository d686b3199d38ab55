// Arrival and removal of real detectors through libusb's hot-plug callbacks,
// on an event thread of its own with a libusb context of its own, so that it
// never competes with the device library's transfers.
#ifndef LIBUSBHOTPLUG_H
#define LIBUSBHOTPLUG_H

#include <atomic>
#include <thread>

struct libusb_context;

class LibusbHotplug {
public:
    LibusbHotplug();
    ~LibusbHotplug();
    LibusbHotplug(const LibusbHotplug&) = delete;
    LibusbHotplug& operator=(const LibusbHotplug&) = delete;

    bool registered() const { return registered_; }

private:
    libusb_context* context_ = nullptr;
    int handle_ = 0;
    bool registered_ = false;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

#endif // LIBUSBHOTPLUG_H
