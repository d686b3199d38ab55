/*
 * Turns a text description of emulated devices into a list of specs, or into an error message and
 * an empty list. The text is cut at ';' into devices, at ',' into settings and at the first '='
 * into key and value. applyKey stores the settings of the device itself and passes the rest to
 * applyStreamKey; both write into one spec that starts from its defaults. Rules that join two
 * settings are checked after a device's last setting, so those keys can come in either order.
 */
#include "transport/EmulatorConfig.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>

namespace ovusb {

namespace {

// The packet's words the host never searches for the loss marker: a paced
// device that falls behind could not tell it of the loss.
constexpr unsigned long kUnsearchedPacketWords = 5120;
// Words per packet that the streaming endpoint carries (49152 bytes).
constexpr unsigned long kMaxPacketWords = 24576;
// The listing counts the devices of each class in 8 bits.
constexpr size_t kMaxDevicesPerClass = 255;

// Empty parts are dropped unless keepEmpty.
std::vector<std::string> split(const std::string& text, char separator, bool keepEmpty = false)
{
    // With keepEmpty, "a;;b" gives "a", "" and "b", and "a;" gives "a" and ""; without it the
    // empty parts vanish. An empty text gives no parts either way.
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        if (keepEmpty || !part.empty())
            parts.push_back(part);
    // getline gives no part after a final separator.
    if (keepEmpty && !text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

bool parseUnsigned(const std::string& text, unsigned long max, unsigned long* out)
{
    // strtoul accepts a minus sign and wraps the value to an unsigned one, so a leading '-' is
    // refused up front. *out keeps its old value on failure.
    if (text.empty() || text[0] == '-')
        return false;
    char* end = nullptr;
    // strtoul sets errno on overflow but does not clear it on success, so an old error would
    // refuse a good number.
    errno = 0;
    // Base 0 lets the prefix choose: "0x2E9D" is read as hexadecimal 11933, "80" as decimal and
    // "010" as octal 8.
    const unsigned long value = std::strtoul(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || value > max)
        return false;
    *out = value;
    return true;
}

bool parseVersion(const std::string& text, ov_version_triple* out)
{
    const std::vector<std::string> parts = split(text, '.');
    unsigned long v[3];
    if (parts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!parseUnsigned(parts[i], 255, &v[i]))
            return false;
    *out = ov_version_triple{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                             static_cast<uint8_t>(v[2])};
    return true;
}

bool parseDouble(const std::string& text, double min, double max, double* out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // The range test is written as a negation so that "nan", which strtod accepts, fails it:
    // ordered comparisons with NaN are false.
    if (errno != 0 || *end != '\0' || !(value >= min && value <= max))
        return false;
    *out = value;
    return true;
}

// "low", "high", or a square wave "period/high[/phase]" in samples.
bool parseWave(const std::string& text, DigitalWave* wave)
{
    *wave = DigitalWave{};
    if (text == "low")
        return true;
    if (text == "high")
        return wave->level = true, true;
    const std::vector<std::string> parts = split(text, '/');
    unsigned long v[3] = {0, 0, 0};
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (!parseUnsigned(parts[i], 0xFFFFFFFFul, &v[i]))
            return false;
    if (v[0] == 0)
        return false;
    wave->period = v[0];
    wave->high = v[1];
    wave->phase = v[2];
    return true;
}

bool applyStreamKey(const std::string& key, const std::string& value, EmulatedStreamSpec* stream)
{
    unsigned long n = 0;
    double x = 0;
    SignalSpec& signal = stream->signal;
    if (key == "signal") {
        if (value == "ramp")
            signal.kind = SignalKind::Ramp;
        else if (value == "sine")
            signal.kind = SignalKind::Sine;
        else if (value == "constant")
            signal.kind = SignalKind::Constant;
        else
            return false;
        return true;
    }
    // A value out of range fails this condition and falls through the remaining tests to the final
    // return false, so a bad value and an unknown key give the same answer.
    if (key == "level" && parseUnsigned(value, 16383, &n))
        return signal.level = static_cast<uint16_t>(n), true;
    if (key == "amplitude" && parseUnsigned(value, 8192, &n))
        return signal.amplitude = static_cast<uint16_t>(n), true;
    if (key == "freq" && parseDouble(value, 0.0, 1e12, &x))
        return signal.frequency = x, true;
    if (key == "noise" && parseDouble(value, 0.0, 16384.0, &x))
        return signal.noise = x, true;
    if (key == "seed" && parseUnsigned(value, 0xFFFFFFFFul, &n))
        return signal.seed = static_cast<uint32_t>(n), true;
    if (key == "sync")
        return parseWave(value, &signal.sync);
    if (key == "trig")
        return parseWave(value, &signal.trigger);
    if (key == "pacing") {
        if (value == "real")
            stream->paced = true;
        else if (value == "none")
            stream->paced = false;
        else
            return false;
        return true;
    }
    if (key == "packet" && parseUnsigned(value, kMaxPacketWords, &n) && n > 0)
        return stream->packetWords = static_cast<int>(n), true;
    return false;
}

bool applyKey(const std::string& key, const std::string& value, EmulatedDeviceSpec* desc)
{
    unsigned long n = 0;
    // kind is shorthand for both ids. Settings apply from left to right, so a vid or pid after
    // kind overrides it, while a kind after them replaces both.
    if (key == "kind") {
        if (value == "detector")
            desc->vendorId = OV_VID, desc->productId = OV_PID_DETECTOR;
        else if (value == "bootloader")
            desc->vendorId = OV_VID, desc->productId = OV_PID_BOOTLOADER;
        else if (value == "other")
            desc->vendorId = OV_VID_OTHER, desc->productId = OV_PID_OTHER;
        else if (value == "foreign")
            desc->vendorId = 0x1234, desc->productId = 0x5678;
        else
            return false;
        return true;
    }
    if (key == "vid" && parseUnsigned(value, 0xFFFF, &n))
        return desc->vendorId = static_cast<uint16_t>(n), true;
    if (key == "pid" && parseUnsigned(value, 0xFFFF, &n))
        return desc->productId = static_cast<uint16_t>(n), true;
    // The limit of 1 also keeps a parsed class a valid index into the two counters of
    // parseEmulatorConfig.
    if (key == "class" && parseUnsigned(value, 1, &n))
        return desc->deviceClass = static_cast<int>(n), true;
    if (key == "serial" && value.size() <= 15)
        return desc->serial = value, true;
    if (key == "fw")
        return parseVersion(value, &desc->firmware);
    if (key == "rate" && parseUnsigned(value, 0xFFFFFFFFul, &n) && n > 0)
        return desc->sampleRate = static_cast<uint32_t>(n), true;
    if (key == "bits" && parseUnsigned(value, 255, &n))
        return desc->adcBits = static_cast<uint8_t>(n), true;
    double seconds = 0;
    // A day is far beyond any session; the bound keeps the clock arithmetic finite.
    if (key == "plug" && parseDouble(value, 0.0, 86400.0, &seconds))
        return desc->plugAfter = seconds, true;
    if (key == "unplug" && parseDouble(value, 0.0, 86400.0, &seconds))
        return desc->unplugAfter = seconds, true;
    if (key == "speed") {
        if (value == "super")
            desc->speed = Speed::Super;
        else if (value == "high")
            desc->speed = Speed::High;
        else if (value == "full")
            desc->speed = Speed::Full;
        else
            return false;
        return true;
    }
    // Device keys with a bad value arrive here too; applyStreamKey knows none of them and returns
    // false.
    return applyStreamKey(key, value, &desc->stream);
}

}  // namespace

bool parseEmulatorConfig(const std::string& text, std::vector<EmulatedDeviceSpec>* devices,
                         std::string* error)
{
    devices->clear();
    if (text == "1" || text == "default") {
        devices->push_back(EmulatedDeviceSpec{});
        return true;
    }
    if (text == "none")
        return true;
    // Every failure leaves through here: devices accepted before the bad one are dropped as well,
    // so a caller that goes on after false works with an empty list.
    auto refuse = [&](const std::string& why) {
        *error = why;
        devices->clear();
        return false;
    };
    size_t perClass[2] = {0, 0};
    // Empty entries are kept so that a stray ';' is caught: "rate=1000;" yields a second, empty
    // description, which is refused below.
    for (const std::string& description : split(text, ';', true)) {
        EmulatedDeviceSpec desc;
        const std::vector<std::string> items = split(description, ',');
        // An entry without a setting is a slip, not a request for the default.
        if (items.empty())
            return refuse("empty emulated device description \"" + description + "\"");
        for (const std::string& item : items) {
            const auto eq = item.find('=');
            // Cutting at the first '=' lets a value hold further ones. Without any, key is the
            // whole item and the test below refuses it.
            const std::string key = item.substr(0, eq);
            const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
            if (eq == std::string::npos || !applyKey(key, value, &desc))
                return refuse("bad emulated device setting \"" + item + "\"");
        }
        // packet=5120 with pacing=real is refused, 5121 passes. The test waits until here because
        // either setting can come first or be left at its default.
        if (desc.stream.paced && desc.stream.packetWords <= static_cast<int>(kUnsearchedPacketWords))
            return refuse("packet=" + std::to_string(desc.stream.packetWords) +
                          " cannot carry the loss marker under pacing=real (the host looks for it "
                          "only in packets of more than " +
                          std::to_string(kUnsearchedPacketWords) + " words); use pacing=none");
        // A parsed unplug is at least 0, so a negative one is the spec's initial value and skips
        // the check. plug=2,unplug=2 is refused; plug=2,unplug=3 passes.
        if (desc.unplugAfter >= 0 && desc.unplugAfter <= desc.plugAfter)
            return refuse("unplug=" + std::to_string(desc.unplugAfter) +
                          " is not after plug=" + std::to_string(desc.plugAfter));
        // Counting comes before the comparison, so the 255th device of a class passes and the
        // 256th is refused.
        if (++perClass[desc.deviceClass] > kMaxDevicesPerClass)
            return refuse("more than " + std::to_string(kMaxDevicesPerClass) +
                          " emulated devices in class " + std::to_string(desc.deviceClass));
        devices->push_back(desc);
    }
    // This happens when the text is empty, as split then returns no parts.
    if (devices->empty())
        return refuse("no emulated device described");
    return true;
}

}  // namespace ovusb
