/*
 * Emulates a USB bus: a list of detectors that can be counted, opened, plugged and unplugged, at
 * once or on a timetable run by a background thread. Opening and counting both work from a
 * filtered snapshot of the list. mutex_ guards the list and the listener, while scheduleMutex_
 * guards only the stop flag. Plugging and unplugging change the list under the lock, then call the
 * listener after releasing it.
 */
#include "transport/EmulatedBackend.h"

#include <algorithm>
#include <chrono>

#include "transport/EmulatedDevice.h"

namespace ovusb {

EmulatedBackend::EmulatedBackend(const std::vector<EmulatedDeviceSpec>& devices)
{
    std::vector<std::shared_ptr<EmulatedDetector>> plugged(devices.size());
    bool scheduled = false;
    for (size_t i = 0; i < devices.size(); ++i) {
        // Devices without a delay are plugged before the constructor returns, so they can be
        // counted at once, but no listener can be set yet to hear of them.
        if (devices[i].plugAfter <= 0)
            plugged[i] = plug(devices[i]);
        // A negative unplugAfter means the device stays; 0 is a real time and needs the thread.
        scheduled = scheduled || devices[i].plugAfter > 0 || devices[i].unplugAfter >= 0;
    }
    if (scheduled)
        scheduler_ = std::thread(&EmulatedBackend::runSchedule, this, devices, std::move(plugged));
}

EmulatedBackend::~EmulatedBackend()
{
    {
        std::lock_guard<std::mutex> lock(scheduleMutex_);
        // Set under the mutex so that the scheduler cannot test the flag, miss the change and then
        // sleep through the notification.
        scheduleStopping_ = true;
    }
    scheduleWake_.notify_all();
    if (scheduler_.joinable())
        scheduler_.join();
}

void EmulatedBackend::runSchedule(std::vector<EmulatedDeviceSpec> devices,
                                  std::vector<std::shared_ptr<EmulatedDetector>> plugged)
{
    using Clock = std::chrono::steady_clock;
    struct Event {
        Clock::time_point at;
        size_t device;
        bool attach;
    };
    const Clock::time_point start = Clock::now();
    const auto after = [start](double seconds) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    std::vector<Event> events;
    for (size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].plugAfter > 0)
            events.push_back({after(devices[i].plugAfter), i, true});
        if (devices[i].unplugAfter >= 0)
            events.push_back({after(devices[i].unplugAfter), i, false});
    }
    // Stable, so at equal times a device's attach stays ahead of its detach: 2 s for both plugs
    // it, then unplugs it.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
    for (const Event& event : events) {
        {
            std::unique_lock<std::mutex> lock(scheduleMutex_);
            // Gives true only when stopping; a time already past returns at once. The lock is
            // released before the event runs, so a listener is not called under it.
            if (scheduleWake_.wait_until(lock, event.at, [this] { return scheduleStopping_; }))
                return;
        }
        // A detach that comes before its attach finds no detector and is skipped: plugAfter 5 with
        // unplugAfter 3 leaves the device attached from 5 s on.
        if (event.attach)
            plugged[event.device] = plug(devices[event.device]);
        else if (plugged[event.device])
            unplug(plugged[event.device]);
    }
}

std::vector<std::shared_ptr<EmulatedDetector>> EmulatedBackend::attached(int deviceClass) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<EmulatedDetector>> result;
    // List order is plugging order and defines the index that open takes. The unplugged test
    // matters because unplug marks a detector before removing it from the list.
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
    // Only Claim access competes for the interface; other handles open even while it is held.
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
    // Marked first, so an enumeration that runs before the removal below already leaves it out.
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
    // Replacing the pointer leaves a call in progress with its own reference to the old listener,
    // which can therefore still run after this returns.
    listener_ = listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

std::vector<std::shared_ptr<EmulatedDetector>> EmulatedBackend::detectors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy covering each device class, unlike attached.
    return detectors_;
}

}  // namespace ovusb
