/*
 * Forwards the emulated backend's plug and unplug callbacks to HotplugEvents. The listener is in
 * place before the detectors found are recorded as present. The destructor removes it before it
 * forgets their keys, so that a later plug cannot put one back.
 */
#include "EmulatorHotplug.h"

#include <QString>

#include "HotplugEvents.h"
#include "transport/EmulatedBackend.h"

namespace {

QString keyOf(const ovusb::EmulatedDetector& detector)
{
    // An address of 255 gives emulated:ff; plug and unplug match because both refer to the same
    // object.
    return QStringLiteral("emulated:%1").arg(reinterpret_cast<quintptr>(&detector), 0, 16);
}

}  // namespace

EmulatorHotplug::EmulatorHotplug(std::shared_ptr<ovusb::EmulatedBackend> backend)
    : backend_(std::move(backend))
{
    HotplugEvents& events = HotplugEvents::instance();
    backend_->setListener([&events](const ovusb::EmulatedDetector& detector, bool attached) {
        const auto& desc = detector.desc();
        if (attached)
            events.arrived(desc.vendorId, desc.productId, keyOf(detector));
        else
            events.removed(desc.vendorId, desc.productId, keyOf(detector));
    });
    for (const auto& detector : backend_->detectors())
        events.present(detector->desc().vendorId, detector->desc().productId, keyOf(*detector));
}

EmulatorHotplug::~EmulatorHotplug()
{
    backend_->setListener({});
    for (const auto& detector : backend_->detectors())
        HotplugEvents::instance().forget(keyOf(*detector));
}
