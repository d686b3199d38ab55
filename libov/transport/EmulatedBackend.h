// The emulated detectors as a backend: devices are attached in two classes and
// can be plugged and unplugged while the library runs.
#ifndef OV_EMULATED_BACKEND_H
#define OV_EMULATED_BACKEND_H

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "transport/EmulatedDetector.h"
#include "transport/Transport.h"

namespace ovusb {

class EmulatedBackend : public Backend {
public:
    EmulatedBackend() = default;
    // Devices with a plug or unplug time are attached and detached at that
    // time by a thread of the backend's own.
    explicit EmulatedBackend(const std::vector<EmulatedDeviceSpec>& devices);
    ~EmulatedBackend() override;
    EmulatedBackend(const EmulatedBackend&) = delete;
    EmulatedBackend& operator=(const EmulatedBackend&) = delete;

    int count(int deviceClass) override;
    std::unique_ptr<Device> open(int deviceClass, int index, Access access) override;

    // Attach a device; it is enumerated after the devices of its class so far.
    std::shared_ptr<EmulatedDetector> plug(const EmulatedDeviceSpec& desc = {});
    // Detach a device: it leaves the enumeration, and every open handle of it
    // fails from now on.
    void unplug(const std::shared_ptr<EmulatedDetector>& detector);
    std::vector<std::shared_ptr<EmulatedDetector>> detectors() const;

    // Told of every later plug (attached true) and unplug (false), on the
    // thread that made it: the emulated twin of the platform's arrival and
    // removal notifications. An empty listener stops the reports.
    using Listener = std::function<void(const EmulatedDetector& detector, bool attached)>;
    void setListener(Listener listener);

private:
    std::vector<std::shared_ptr<EmulatedDetector>> attached(int deviceClass) const;
    void runSchedule(std::vector<EmulatedDeviceSpec> devices,
                     std::vector<std::shared_ptr<EmulatedDetector>> plugged);

    std::mutex scheduleMutex_;
    std::condition_variable scheduleWake_;
    bool scheduleStopping_ = false;
    std::thread scheduler_;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<EmulatedDetector>> detectors_;
    std::shared_ptr<const Listener> listener_;
};

}  // namespace ovusb

#endif
