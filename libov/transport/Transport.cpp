#include "transport/Transport.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "transport/EmulatedBackend.h"
#include "transport/EmulatorConfig.h"
#include "transport/LibusbBackend.h"

namespace ovusb {

namespace {

std::mutex backendMutex;
std::shared_ptr<Backend> current;

std::shared_ptr<Backend> fromEnvironment()
{
    const char* description = std::getenv("TESSIVANE_EMULATOR");
    if (!description || !*description)
        return std::make_shared<LibusbBackend>();
    std::vector<EmulatedDeviceSpec> devices;
    std::string error;
    if (!parseEmulatorConfig(description, &devices, &error)) {
        // A mistyped description must not silently fall back to real USB.
        std::printf("TESSIVANE_EMULATOR: %s; no emulated device attached\n", error.c_str());
        std::fflush(stdout);
    }
    // Nothing in a program reads the stream's log of host operations, which
    // would grow by 2 MiB a minute at 80 MS/s until its cap.
    for (EmulatedDeviceSpec& device : devices)
        device.stream.logged = false;
    return std::make_shared<EmulatedBackend>(devices);
}

}  // namespace

std::shared_ptr<Backend> backend()
{
    std::lock_guard<std::mutex> lock(backendMutex);
    if (!current)
        current = fromEnvironment();
    return current;
}

void setBackend(std::shared_ptr<Backend> replacement)
{
    std::lock_guard<std::mutex> lock(backendMutex);
    current = std::move(replacement);
}

}  // namespace ovusb
