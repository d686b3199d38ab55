/*
 * Builds a fake USB tree in a umockdev testbed, where hubs and detectors appear as sysfs devices
 * with device nodes. Plugging a detector creates the missing hubs above it, adds its device and
 * descriptors, attaches a UsbfsDevice to answer the ioctls on its node, and then sends the "add"
 * uevent. The shared detector pointer that the caller gets back is the key for later calls.
 * Unplugged detectors stay listed until the bridge is destroyed.
 */
#include "usbfs/UsbfsBridge.h"

#include <glib/gstdio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "usbfs/UsbfsDescriptors.h"

namespace usbfs {

namespace {

// Buses that always have a root hub, so that libusb finds usbfs and sysfs at
// start even before a detector is attached.
constexpr int kBuses[] = {1, 2};

// The format must take exactly one int: "%03d" with 7 gives "007". Results longer than 31
// characters are cut off.
std::string text(const char* format, int value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Builds the kernel's name for a port path: bus 1 with ports 2 and 3 gives "1-2.3". The count must
// not exceed the number of ports.
std::string portName(int bus, const std::vector<int>& ports, size_t count)
{
    std::string name = std::to_string(bus) + "-";
    for (size_t i = 0; i < count; ++i)
        name += (i ? "." : "") + std::to_string(ports[i]);
    return name;
}

}  // namespace

bool UsbfsBridge::preloadActive()
{
    // Looks at the environment variable alone, which is null when unset.
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "libumockdev-preload") != nullptr;
}

UsbfsBridge::UsbfsBridge() : testbed_(umockdev_testbed_new())
{
    // The caller owns the returned string, so it is copied into root_ and then freed.
    gchar* root = umockdev_testbed_get_root_dir(testbed_);
    root_ = root;
    g_free(root);
    for (int bus : kBuses)
        hub(bus, {});
}

UsbfsBridge::~UsbfsBridge()
{
    // The handlers are detached while their UsbfsDevice objects still exist. Clearing the list
    // then destroys those objects, and the testbed is released last.
    for (Node& node : nodes_)
        umockdev_testbed_detach_ioctl(testbed_, node.devnode.c_str(), nullptr);
    nodes_.clear();
    g_object_unref(testbed_);
}

// Creates an empty file below the testbed root but returns the path without that root, as programs
// under test see it: bus 1, device 4 gives /dev/bus/usb/001/004. An existing file is kept, so
// plug() can call this again after addDevice() to get the path.
std::string UsbfsBridge::makeNode(int bus, int devnum)
{
    const std::string devnode = "/dev/bus/usb/" + text("%03d", bus) + "/" + text("%03d", devnum);
    const std::string file = root_ + devnode;
    const std::string folder = file.substr(0, file.rfind('/'));
    g_mkdir_with_parents(folder.c_str(), 0755);
    if (!g_file_test(file.c_str(), G_FILE_TEST_EXISTS)) {
        if (FILE* f = std::fopen(file.c_str(), "w"))
            std::fclose(f);
    }
    return devnode;
}

// Device numbers count up per bus and are not reused, so a detector plugged again into the same
// port gets a new number and node.
std::string UsbfsBridge::addDevice(const std::string& name, const std::string& parent, int bus,
                                   uint16_t vid, uint16_t pid, bool superSpeed, int* devnum)
{
    *devnum = ++lastDevnum_[bus];
    const std::string busText = std::to_string(bus) + "\n";
    const std::string devText = std::to_string(*devnum) + "\n";
    const std::string vidText = text("%04x\n", vid);
    const std::string pidText = text("%04x\n", pid);
    const std::string devnode = makeNode(bus, *devnum);
    const std::string busProperty = text("%03d", bus);
    const std::string devProperty = text("%03d", *devnum);
    // The call reads name and value pairs up to a null, twice: first the sysfs attributes, then
    // the udev properties. Both nulls are needed, and each name must have its value.
    gchar* syspath = umockdev_testbed_add_device(
        testbed_, "usb", name.c_str(), parent.empty() ? nullptr : parent.c_str(),
        // sysfs attributes, each ending in a newline as the kernel writes them
        "busnum", busText.c_str(), "devnum", devText.c_str(), "speed",
        superSpeed ? "5000\n" : "480\n", "idVendor", vidText.c_str(), "idProduct",
        pidText.c_str(), "bConfigurationValue", "1\n", "bNumConfigurations", "1\n", nullptr,
        // udev properties: libusb takes a removed device's numbers from DEVNAME
        "DEVTYPE", "usb_device", "DEVNAME", devnode.c_str(), "BUSNUM", busProperty.c_str(),
        "DEVNUM", devProperty.c_str(), nullptr);
    if (!syspath)
        throw std::runtime_error("umockdev refused the device " + name);
    std::string result = syspath;
    g_free(syspath);
    return result;
}

// Returns the sysfs path of a hub, creating it and its ancestors if needed. Ports {2, 3} on bus 1
// name "1-2.3", which asks for "1-2", which asks for "usb1"; the empty port list ends the
// recursion.
std::string UsbfsBridge::hub(int bus, const std::vector<int>& ports)
{
    const std::string name = ports.empty() ? "usb" + std::to_string(bus)
                                           : portName(bus, ports, ports.size());
    // A known hub is reused, so detectors sharing a hub do not add it twice.
    auto found = hubs_.find(name);
    if (found != hubs_.end())
        return found->second;
    std::string parent;
    if (!ports.empty())
        parent = hub(bus, std::vector<int>(ports.begin(), ports.end() - 1));
    int devnum = 0;
    const std::string syspath = addDevice(name, parent, bus, 0x1D6B, 0x0003, true, &devnum);
    std::vector<uint8_t> descriptors = hubDescriptors(true);
    // The binary setter takes an explicit length because descriptors can contain zero bytes.
    umockdev_testbed_set_attribute_binary(testbed_, syspath.c_str(), "descriptors",
                                          descriptors.data(), static_cast<gint>(descriptors.size()));
    hubs_[name] = syspath;
    return syspath;
}

std::shared_ptr<ovusb::EmulatedDetector> UsbfsBridge::plug(const ovusb::EmulatedDeviceSpec& desc,
                                                            int bus, const std::vector<int>& ports,
                                                            bool announce)
{
    // An empty list would name the root hub itself, and the range ending one before end() below
    // would be invalid.
    if (ports.empty())
        throw std::invalid_argument("a detector needs a port");
    // The last port is the detector's own; those before it are hubs.
    const std::string parent = hub(bus, std::vector<int>(ports.begin(), ports.end() - 1));
    int devnum = 0;
    Node node;
    node.syspath = addDevice(portName(bus, ports, ports.size()), parent, bus, desc.vendorId,
                             desc.productId, desc.speed == ovusb::Speed::Super, &devnum);
    std::vector<uint8_t> descriptors = detectorDescriptors(desc);
    umockdev_testbed_set_attribute_binary(testbed_, node.syspath.c_str(), "descriptors",
                                          descriptors.data(), static_cast<gint>(descriptors.size()));
    node.devnode = makeNode(bus, devnum);
    // The handler and the caller share this object, which is what lets nodeOf() find the node by
    // pointer.
    auto detector = std::make_shared<ovusb::EmulatedDetector>(desc);
    node.device = std::make_unique<UsbfsDevice>(detector);
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(testbed_, node.devnode.c_str(), node.device->handler(),
                                       &error)) {
        const std::string message = error ? error->message : "unknown error";
        if (error)
            g_error_free(error);
        throw std::runtime_error("cannot attach the usbfs handler: " + message);
    }
    // The handler stays valid after the move, since the unique_ptr changes hands and the
    // UsbfsDevice keeps its address.
    nodes_.push_back(std::move(node));
    // The event comes last, because a listener may open the node as soon as it hears of it.
    // Without it the device is present in sysfs but not announced.
    if (announce)
        umockdev_testbed_uevent(testbed_, nodes_.back().syspath.c_str(), "add");
    return detector;
}

// Compares pointers, not specs, so two detectors with equal specs stay distinct. Detectors already
// unplugged are still found.
UsbfsBridge::Node& UsbfsBridge::nodeOf(const std::shared_ptr<ovusb::EmulatedDetector>& detector)
{
    for (Node& node : nodes_)
        if (node.device->detector() == detector)
            return node;
    throw std::invalid_argument("the detector is not on the bridge");
}

UsbfsDevice& UsbfsBridge::device(const std::shared_ptr<ovusb::EmulatedDetector>& detector)
{
    return *nodeOf(detector).device;
}

void UsbfsBridge::unplug(const std::shared_ptr<ovusb::EmulatedDetector>& detector)
{
    Node& node = nodeOf(detector);
    // The device is unplugged before the event goes out, so a listener reacting to "remove" finds
    // it already gone.
    node.device->unplug();
    umockdev_testbed_uevent(testbed_, node.syspath.c_str(), "remove");
}

// Sends the event without touching the emulated device, unlike unplug().
void UsbfsBridge::announceRemoval(const std::shared_ptr<ovusb::EmulatedDetector>& detector)
{
    umockdev_testbed_uevent(testbed_, nodeOf(detector).syspath.c_str(), "remove");
}

}  // namespace usbfs
