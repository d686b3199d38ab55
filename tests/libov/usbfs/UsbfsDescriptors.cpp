/*
 * Builds descriptor blobs byte by byte: each helper appends one descriptor to a vector, and the
 * two public functions put a device descriptor in front of one configuration. Interface, endpoint
 * and companion descriptors are first gathered in a separate body, because the configuration
 * header must state the total length before they follow. Order matters, as a parser assigns an
 * endpoint to the interface before it and a companion to the endpoint before it. Nothing is kept
 * between calls.
 */
#include "usbfs/UsbfsDescriptors.h"

namespace usbfs {

namespace {

constexpr uint8_t kDeviceType = 0x01;
constexpr uint8_t kConfigurationType = 0x02;
constexpr uint8_t kInterfaceType = 0x04;
constexpr uint8_t kEndpointType = 0x05;
constexpr uint8_t kCompanionType = 0x30;
constexpr uint8_t kVendorClass = 0xFF;
constexpr uint8_t kHubClass = 0x09;

// USB descriptors are little-endian, so the low byte goes first: 0x0320 is written as 20 03.
void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The first byte declares 18 bytes, which must stay equal to what is pushed here, since a parser
// finds the configuration by skipping that length.
void device(std::vector<uint8_t>& out, bool superSpeed, uint8_t deviceClass, uint16_t vid,
            uint16_t pid, uint16_t release)
{
    out.push_back(18);
    out.push_back(kDeviceType);
    put16(out, superSpeed ? 0x0320 : 0x0200);
    out.push_back(deviceClass);
    out.push_back(0);
    out.push_back(superSpeed ? 3 : 1);  // protocol (hubs: single TT / SuperSpeed)
    // From USB 3 on the control endpoint's size is an exponent: 2^9 = 512.
    out.push_back(superSpeed ? 9 : 64);
    put16(out, vid);
    put16(out, pid);
    put16(out, release);
    out.push_back(0);  // no string descriptors
    out.push_back(0);
    out.push_back(0);
    out.push_back(1);  // one configuration
}

void interface(std::vector<uint8_t>& out, uint8_t alt, uint8_t endpoints, uint8_t cls)
{
    out.push_back(9);
    out.push_back(kInterfaceType);
    out.push_back(0);  // interface 0
    out.push_back(alt);
    out.push_back(endpoints);
    out.push_back(cls);
    out.push_back(0);
    out.push_back(0);
    out.push_back(0);
}

void endpoint(std::vector<uint8_t>& out, uint8_t address, uint8_t attributes, uint16_t maxPacket,
              uint8_t interval)
{
    out.push_back(7);
    out.push_back(kEndpointType);
    out.push_back(address);
    out.push_back(attributes);
    put16(out, maxPacket);
    out.push_back(interval);
}

void companion(std::vector<uint8_t>& out, uint8_t maxBurst, uint8_t attributes, uint16_t bytesPerInterval)
{
    out.push_back(6);
    out.push_back(kCompanionType);
    out.push_back(maxBurst);
    out.push_back(attributes);
    put16(out, bytesPerInterval);
}

// Wraps interface descriptors into configuration 1.
std::vector<uint8_t> configuration(const std::vector<uint8_t>& body, bool superSpeed)
{
    std::vector<uint8_t> out;
    out.push_back(9);
    out.push_back(kConfigurationType);
    // The total covers this 9-byte header and the body. A SuperSpeed detector with an endpoint has
    // 9 + 9 + 7 + 6 = 31 body bytes, so 40 is written; at high speed there is no companion and it
    // is 34.
    put16(out, static_cast<uint16_t>(9 + body.size()));
    out.push_back(1);     // one interface
    out.push_back(1);     // bConfigurationValue
    out.push_back(0);
    out.push_back(0x80);  // bus powered
    out.push_back(superSpeed ? 112 : 250);  // 896 mA in 8-mA units, 500 mA in 2-mA units
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<uint8_t> detectorDescriptors(const ovusb::EmulatedDeviceSpec& desc)
{
    const bool superSpeed = desc.speed == ovusb::Speed::Super;
    std::vector<uint8_t> out;
    // Firmware 1.2.3 becomes 0x0123. Minor and patch have four bits each, so a value above 15
    // would run into the digit to its left.
    const uint16_t release = static_cast<uint16_t>((desc.firmware.major << 8) |
                                                   (desc.firmware.minor << 4) | desc.firmware.patch);
    device(out, superSpeed, 0, desc.vendorId, desc.productId, release);

    const ovusb::EmulatedEndpointSpec& ep = desc.stream.endpoint;
    std::vector<uint8_t> body;
    interface(body, 0, 0, kVendorClass);
    interface(body, 1, ep.present ? 1 : 0, kVendorClass);
    if (ep.present) {
        if (superSpeed) {
            endpoint(body, ep.address, ep.attributes, ep.maxPacketSize, 1);
            // Bytes per service interval: 1024-byte packets with maxBurst 15 and mult 2 give 1024
            // * 16 * 3 = 49152. The field has 16 bits, so larger products are capped at 0xFFFF
            // instead of wrapping to a small number.
            const unsigned perInterval = (ep.maxPacketSize & 0x7FFu) * (ep.maxBurst + 1u) * (ep.mult + 1u);
            companion(body, ep.maxBurst, ep.mult, static_cast<uint16_t>(perInterval > 0xFFFF ? 0xFFFF : perInterval));
        } else {
            // High speed: three transactions per microframe at most, no companion.
            endpoint(body, ep.address, ep.attributes,
                     static_cast<uint16_t>((ep.maxPacketSize & 0x7FF) | (2u << 11)), 1);
        }
    }
    const std::vector<uint8_t> config = configuration(body, superSpeed);
    out.insert(out.end(), config.begin(), config.end());
    return out;
}

std::vector<uint8_t> hubDescriptors(bool superSpeed)
{
    std::vector<uint8_t> out;
    // The Linux Foundation's root-hub ids, as the kernel shows them.
    device(out, superSpeed, kHubClass, 0x1D6B, superSpeed ? 0x0003 : 0x0002, 0x0601);
    std::vector<uint8_t> body;
    interface(body, 0, 1, kHubClass);
    // An interrupt IN endpoint, the kind on which a hub reports port changes.
    endpoint(body, 0x81, 0x03, 4, 12);
    if (superSpeed)
        companion(body, 0, 0, 2);
    const std::vector<uint8_t> config = configuration(body, superSpeed);
    out.insert(out.end(), config.begin(), config.end());
    return out;
}

}  // namespace usbfs
