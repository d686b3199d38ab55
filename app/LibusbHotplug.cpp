/*
 * Runs a libusb event loop on its own thread and passes matching arrivals and removals to
 * HotplugEvents. The constructor registers onHotplug, which is first called for the devices
 * already attached, and starts the thread only if that succeeded. The destructor frees the context
 * last, as the thread uses it until it is joined.
 */
#include "LibusbHotplug.h"

#include <QDebug>
#include <QString>

#include <libusb.h>

#include "HotplugEvents.h"
#include "ov.h"

namespace {

// True while register_callback reports the devices already attached.
thread_local bool enumerating = false;

int LIBUSB_CALL onHotplug(libusb_context*, libusb_device* device, libusb_hotplug_event event,
                          void*)
{
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != 0)
        return 0;
    // Bus 1, address 5 gives usb:1-5. A leaving device still has the numbers it arrived with, so
    // its removal finds the same key.
    const QString key = QStringLiteral("usb:%1-%2")
                            .arg(libusb_get_bus_number(device))
                            .arg(libusb_get_device_address(device));
    HotplugEvents& events = HotplugEvents::instance();
    // The calls for attached devices come from inside the register call, on the constructor's
    // thread; the flag is per thread, so callbacks on an event thread are not affected.
    if (enumerating)
        events.present(descriptor.idVendor, descriptor.idProduct, key);
    else if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED)
        events.arrived(descriptor.idVendor, descriptor.idProduct, key);
    else
        events.removed(descriptor.idVendor, descriptor.idProduct, key);
    return 0;  // stay registered
}

}  // namespace

LibusbHotplug::LibusbHotplug()
{
    int rc = libusb_init(&context_);
    if (rc == 0 && !libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG))
        rc = LIBUSB_ERROR_NOT_SUPPORTED;
    if (rc == 0) {
        enumerating = true;
        rc = libusb_hotplug_register_callback(
            context_,
            static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED |
                                              LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
            LIBUSB_HOTPLUG_ENUMERATE, OV_VID, OV_PID_DETECTOR, LIBUSB_HOTPLUG_MATCH_ANY,
            onHotplug, nullptr, &handle_);
        enumerating = false;
    }
    if (rc != 0) {
        // The window still works; the user refreshes the device list by hand.
        qDebug() << "unable to register for dev notification" << libusb_error_name(rc);
        if (context_)
            libusb_exit(context_);
        context_ = nullptr;
        return;
    }
    registered_ = true;
    // Set before the thread starts, or its loop could end before the first pass.
    running_ = true;
    thread_ = std::thread([this] {
        while (running_) {
            timeval timeout{1, 0};
            libusb_handle_events_timeout_completed(context_, &timeout, nullptr);
        }
    });
}

LibusbHotplug::~LibusbHotplug()
{
    if (!registered_)
        return;
    // Cleared before the interrupt, so that the loop, once woken, sees it and ends.
    running_ = false;
    libusb_hotplug_deregister_callback(context_, handle_);
    libusb_interrupt_event_handler(context_);
    thread_.join();
    libusb_exit(context_);
}
