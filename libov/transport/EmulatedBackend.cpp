#include "transport/EmulatedBackend.h"

#include <algorithm>

#include "transport/EmulatedDevice.h"

namespace ovusb {

EmulatedBackend::EmulatedBackend(const std::vector<EmulatedDeviceSpec>& devices)
{
    for (const EmulatedDeviceSpec& desc : devices)
        plug(desc);
}

std::vector<std::shared_ptr<EmulatedDetector>> EmulatedBackend::attached(int deviceClass) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<EmulatedDetector>> result;
    for (const auto& detector : detectors_)
        if (detector->desc().deviceClass == deviceClass && !detector->unplugged())
            result.push_back(detector);
    return result;
}

int EmulatedBackend::count(int deviceClass)
{
    return static_cast<int>(attached(deviceClass).size());
}

std::unique_ptr<Device> EmulatedBackend::open(int deviceClass, int index, Access access)
{
    const auto devices = attached(deviceClass);
    if (index < 0 || index >= static_cast<int>(devices.size()))
        return nullptr;
    const bool claim = access == Access::Claim;
    if (claim && !devices[index]->tryClaim())
        return nullptr;  // busy: another handle holds the interface
    return std::make_unique<EmulatedDevice>(devices[index], claim);
}

std::shared_ptr<EmulatedDetector> EmulatedBackend::plug(const EmulatedDeviceSpec& desc)
{
    auto detector = std::make_shared<EmulatedDetector>(desc);
    std::shared_ptr<const Listener> listener;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        detectors_.push_back(detector);
        listener = listener_;
    }
    // Outside the lock, so that a listener may enumerate.
    if (listener)
        (*listener)(*detector, true);
    return detector;
}

void EmulatedBackend::unplug(const std::shared_ptr<EmulatedDetector>& detector)
{
    detector->unplug();
    std::shared_ptr<const Listener> listener;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        detectors_.erase(std::remove(detectors_.begin(), detectors_.end(), detector),
                         detectors_.end());
        listener = listener_;
    }
    if (listener)
        (*listener)(*detector, false);
}

void EmulatedBackend::setListener(Listener listener)
{
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

std::vector<std::shared_ptr<EmulatedDetector>> EmulatedBackend::detectors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return detectors_;
}

}  // namespace ovusb
