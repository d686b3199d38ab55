// The emulated detector's plug and unplug as arrival and removal reports, for
// builds that link the device library's static twin (the tests).
#ifndef EMULATORHOTPLUG_H
#define EMULATORHOTPLUG_H

#include <memory>

namespace ovusb {
class EmulatedBackend;
}

class EmulatorHotplug {
public:
    // Devices attached now are known without being announced.
    explicit EmulatorHotplug(std::shared_ptr<ovusb::EmulatedBackend> backend);
    ~EmulatorHotplug();
    EmulatorHotplug(const EmulatorHotplug&) = delete;
    EmulatorHotplug& operator=(const EmulatorHotplug&) = delete;

private:
    std::shared_ptr<ovusb::EmulatedBackend> backend_;
};

#endif // EMULATORHOTPLUG_H
