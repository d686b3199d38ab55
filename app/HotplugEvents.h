// Where device arrival and removal reports from any thread (libusb's event
// thread, the emulated detector's plug and unplug) meet the windows that turn
// them into deviceAdded and deviceRemoved on the GUI thread.
#ifndef HOTPLUGEVENTS_H
#define HOTPLUGEVENTS_H

#include <QString>

#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

class PnpWindow;

class HotplugEvents {
public:
    static HotplugEvents& instance();

    // Only the detector's own ids count; any other device changes nothing.
    static bool isDetector(uint16_t vendorId, uint16_t productId);

    // A device that was there before anyone listened: known, not announced,
    // so that its later removal is reported.
    void present(uint16_t vendorId, uint16_t productId, const QString& key);
    // Drops a device without announcing it, when its reporter stops.
    void forget(const QString& key);
    // key names one attachment of one device (a bus address, an emulated
    // instance). A second arrival of a present key and the removal of an
    // unknown one are dropped. True when the windows were told.
    bool arrived(uint16_t vendorId, uint16_t productId, const QString& key);
    bool removed(uint16_t vendorId, uint16_t productId, const QString& key);

    void addWindow(PnpWindow* window);
    void removeWindow(PnpWindow* window);

private:
    HotplugEvents() = default;

    std::mutex mutex_;
    std::set<QString> present_;
    std::vector<PnpWindow*> windows_;
};

#endif // HOTPLUGEVENTS_H
