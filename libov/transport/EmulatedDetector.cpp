/*
 * Plays the device end of the vendor control transfers. control() takes the detector's mutex,
 * applies the unplugged state and any injected fault, passes what is left to dispatch(), and logs
 * the transfer whether it succeeded or not. dispatch() and resetState() work on the pins, ports
 * and registers without locking, so outside the constructor they need the mutex held; the public
 * accessors take it themselves. The flash has a lock of its own that is taken inside this one, so
 * code holding the flash's lock must not call back into the detector.
 */
#include "transport/EmulatedDetector.h"

#include <algorithm>
#include <cstring>

namespace ovusb {

namespace {

// Answer of request 0xCD for a pin that the model does not have.
constexpr uint8_t kPinInvalid = 0x80;

// ADC registers: writing 1 to the transfer register latches the test-pattern
// register and the user pattern's two bytes (the code sits in bits 2-15).
constexpr uint8_t kAdcTransferRegister = 0xFF;
constexpr uint8_t kAdcTestRegister = 0x0D;
constexpr uint8_t kAdcUserLow = 0x19;
constexpr uint8_t kAdcUserHigh = 0x1A;

}  // namespace

void EmulatedDetector::defaultCalibration(bool balanced, float pairs[12])
{
    // Microwatts per code, a different value in every pair so that tests can
    // tell which pair was picked. A balanced detector reads 0 at mid-scale.
    for (int i = 0; i < 6; ++i) {
        const float scale = 0.0625f * static_cast<float>(i + 1);
        pairs[2 * i] = scale;
        // The second value of a pair is an offset added to code times scale. Pair 0 of a balanced
        // detector is 0.0625 and -512, so code 8192 gives 512 - 512 = 0; pair 5 is 0.375 and
        // -3072. A single detector's offsets run from -0.25 to -1.5.
        pairs[2 * i + 1] = balanced ? -8192.0f * scale : -0.25f * static_cast<float>(i + 1);
    }
}

EmulatedDetector::EmulatedDetector(const EmulatedDeviceSpec& desc)
    : spec_(desc), stream_(std::make_unique<EmulatedStream>(desc.stream, desc.sampleRate))
{
    info_.fwversion = desc.firmware;
    std::memset(info_.serial, 0, sizeof info_.serial);
    // A serial shorter than the field is padded with zeros by the memset above; a longer one is
    // cut and then has no terminating zero.
    std::memcpy(info_.serial, desc.serial.data(), std::min(desc.serial.size(), sizeof info_.serial));
    info_.adcbits = desc.adcBits;
    info_.samplerate = desc.sampleRate;
    // The serial must be in place by now: balanced() reads the model letter from it, and both the
    // calibration and the pins set up by resetState() depend on that letter.
    defaultCalibration(balanced(), info_.calibration);
    resetState();
    // The hook locks the mutex itself, and the mutex is not recursive, so the stream must not run
    // it inside a call made with that mutex held. The captured pointer stays valid because the
    // detector owns the stream.
    stream_->setUnplugHook([this] {
        std::lock_guard<std::mutex> lock(mutex_);
        unplugged_ = true;
    });
}

bool EmulatedDetector::balanced() const
{
    // The letter after "QRD80-" decides the model. It is read from the information block each
    // time, so setInfoBlock() can turn one model into the other while the detector is in use.
    return info_.serial[6] == 'D';
}

bool EmulatedDetector::pinExists(int pin) const
{
    // A balanced detector has no gain switch but has the two auxiliary
    // connector selects; a single detector the other way round.
    switch (pin) {
    case OV_PIN_HIGHGAIN: return !balanced();
    case OV_PIN_ANTIALIAS:
    case OV_PIN_POWERDOWN:
    case OV_PIN_ADCCLOCK: return true;
    case OV_PIN_P1_SELECT:
    case OV_PIN_P2_SELECT: return balanced();
    default: return false;
    }
}

void EmulatedDetector::resetState()
{
    // Only what the host has set up goes back to power-up values. Port input levels, refused
    // modes, faults, the log and the counters survive, so a test can prepare them before it makes
    // the host reset the device.
    pins_.clear();
    for (int pin : {OV_PIN_HIGHGAIN, OV_PIN_ANTIALIAS, OV_PIN_POWERDOWN, OV_PIN_ADCCLOCK,
                    OV_PIN_P1_SELECT, OV_PIN_P2_SELECT})
        if (pinExists(pin))
            pins_[pin] = 0;
    // Gain on at power-up; the auxiliary connectors are sync/trigger inputs
    // (select pins wired inverted: 1 on the wire means "input").
    if (pinExists(OV_PIN_HIGHGAIN))
        pins_[OV_PIN_HIGHGAIN] = 1;
    if (balanced()) {
        pins_[OV_PIN_P1_SELECT] = 1;
        pins_[OV_PIN_P2_SELECT] = 1;
    }
    ports_.fill(ov_port_config{});
    registers_.clear();
    // The stream keeps its own copy of the latched pattern, so clearing the registers alone would
    // leave an old test pattern running.
    stream_->setTestPattern(kAdcPatternNormal, 0);
}

bool EmulatedDetector::control(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                               uint8_t* data, uint16_t length, int* transferred)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int moved = 0;
    // OUT bytes are recorded before the outcome is known, so the log also shows what a refused
    // request tried to send.
    ControlRecord record{dir, request, value, index, length, {}, false};
    if (dir == Direction::Out && data)
        record.data.assign(data, data + length);

    bool ok = false;
    // The first matching fault that is not used up wins. With two stalls queued for one request,
    // times 1 and then 2, the first transfer spends the first fault and the next two spend the
    // second. A negative count is never lowered, so such a fault hides later ones that match the
    // same transfers.
    auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const ControlFault& f) {
        return f.request == request && (!f.dir || *f.dir == dir) && f.times != 0;
    });
    // Tested before the faults, so transfers to an unplugged device do not use up their counts.
    if (unplugged_) {
        ok = false;
    } else if (fault != faults_.end() && fault->kind != FaultKind::ShortReply) {
        // A stalled or timed-out request never reaches dispatch(), so it leaves pins, ports,
        // registers and flash as they were.
        if (fault->times > 0)
            --fault->times;
        ok = false;
    } else if (dir == Direction::In) {
        // Answer into a scratch block first: a short reply must leave the rest
        // of the host's buffer untouched.
        std::vector<uint8_t> answer(length);
        ok = dispatch(dir, request, value, index, answer.data(), length, &moved);
        // A short reply is spent only on a request that would have succeeded. The minimum means it
        // can cut an answer but not lengthen it: a one-byte level read with shortLength 4 still
        // moves 1 byte.
        if (ok && fault != faults_.end()) {
            if (fault->times > 0)
                --fault->times;
            moved = std::min<int>(moved, fault->shortLength);
        }
        if (ok && data) {
            std::memcpy(data, answer.data(), moved);
            record.data.assign(answer.begin(), answer.begin() + moved);
        }
    } else {
        // OUT data goes straight to dispatch(). A ShortReply fault matching an OUT request also
        // ends up here, where it changes nothing and keeps its count.
        ok = dispatch(dir, request, value, index, data, length, &moved);
    }
    if (!ok)
        moved = 0;
    record.ok = ok;
    log_.push_back(std::move(record));
    if (transferred)
        *transferred = moved;
    return ok;
}

bool EmulatedDetector::dispatch(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                                uint8_t* data, uint16_t length, int* transferred)
{
    const bool in = dir == Direction::In;
    // With any other product id the device plays the bootloader: it answers the bootloader probe
    // and refuses the information block and the firmware blocks.
    const bool detector = spec_.productId == OV_PID_DETECTOR;
    switch (request) {
    case OV_REQ_PING:
        return in;
    case OV_REQ_RESET:
        if (in)
            return false;
        ++resets_;
        resetState();
        flash_.lock();
        return true;
    case OV_REQ_DEVINFO: {
        if (!in || !detector || !data)
            return false;
        // A host that asks for less than the whole block gets its leading bytes, and the count
        // says how many.
        const int n = std::min<int>(length, sizeof info_);
        std::memcpy(data, &info_, n);
        *transferred = n;
        return true;
    }
    case OV_REQ_BOOTLOADER_PROBE:
        // Only the bootloader answers its probe.
        if (!in || detector || !data || length < 1)
            return false;
        data[0] = 1;
        *transferred = 1;
        return true;
    case OV_REQ_RESET_EP:
        if (in)
            return false;
        ++endpointResets_;
        return true;
    case OV_REQ_FIRMWARE_BLOCK:
        // Only the detector's firmware takes blocks; the bootloader refuses them.
        if (!detector)
            return false;
        return in ? flash_.read(value, data, length, transferred)
                  : flash_.write(value, data, length);
    case OV_REQ_ADC_REGISTER:
        if (in)
            return false;
        // A write is only stored here; the stream sees it once the transfer register is written.
        registers_[static_cast<uint8_t>(index)] = static_cast<uint8_t>(value);
        if (index == kAdcTransferRegister && value == 1) {
            // With 0x80 in the high register and 0x04 in the low one, the pair is 0x8004 and the
            // code 0x2001. A register not written since the last reset counts as 0, and reading it
            // here adds it to the map that adcRegisters() returns.
            const uint16_t user =
                static_cast<uint16_t>((registers_[kAdcUserHigh] << 8) | registers_[kAdcUserLow]);
            stream_->setTestPattern(registers_[kAdcTestRegister], static_cast<uint16_t>(user >> 2));
        }
        return true;
    case OV_REQ_PORT_CONFIG: {
        // A longer buffer is accepted, but only the size of one record is read or written.
        if (value >= NPORTS || !data || length < sizeof(ov_port_config))
            return false;
        if (in) {
            std::memcpy(data, &ports_[value], sizeof(ov_port_config));
            *transferred = sizeof(ov_port_config);
            return true;
        }
        ov_port_config record;
        std::memcpy(&record, data, sizeof record);
        // A refused mode still reports a full transfer, so the host can learn of the refusal only
        // by reading the record back.
        if (!refusedModes_[value].count(record.mode))
            ports_[value] = record;
        *transferred = sizeof(ov_port_config);
        return true;
    }
    case OV_REQ_PORT_LEVEL:
        if (!in || value >= NPORTS || !data || length < 1)
            return false;
        data[0] = portInputs_[value];
        *transferred = 1;
        return true;
    case OV_REQ_SET_PIN:
        // Setting a pin that the model lacks fails the request, whereas reading one below succeeds
        // and answers with the invalid mark.
        if (in || !pinExists(index))
            return false;
        // Any nonzero value counts as 1, so a write of 5 reads back as 1.
        pins_[index] = value ? 1 : 0;
        return true;
    case OV_REQ_READ_PIN:
        if (!in || !data || length < 1)
            return false;
        data[0] = pinExists(index) ? pins_[index] : kPinInvalid;
        *transferred = 1;
        return true;
    default:
        return false;
    }
}

void EmulatedDetector::injectFault(const ControlFault& fault)
{
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.push_back(fault);
}

void EmulatedDetector::clearFaults()
{
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
}

std::vector<ControlRecord> EmulatedDetector::controlLog() const
{
    // The log is copied under the lock, so the caller can walk through it while transfers go on.
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

void EmulatedDetector::clearControlLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

void EmulatedDetector::unplug()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        unplugged_ = true;
    }
    // Called after the lock is released, because the hook given to the stream takes the same
    // mutex.
    stream_->unplug();
}

bool EmulatedDetector::unplugged() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return unplugged_;
}

ov_fw_devinfo EmulatedDetector::infoBlock() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return info_;
}

void EmulatedDetector::setInfoBlock(const ov_fw_devinfo& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Pin levels are not rebuilt here. After a change of model letter, a pin that the new model
    // gains reads 0 until a write, setPin() or a reset gives it a level.
    info_ = info;
}

void EmulatedDetector::setPin(int pin, uint8_t level)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The level is stored as given, even for a pin that the model lacks. pin() then returns it,
    // while the host's read request still answers with the invalid mark.
    pins_[pin] = level;
}

uint8_t EmulatedDetector::pin(int pin) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pins_.find(pin);
    return it == pins_.end() ? kPinInvalid : it->second;
}

void EmulatedDetector::setPortInput(unsigned port, uint8_t level)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (port < NPORTS)
        portInputs_[port] = level;
}

ov_port_config EmulatedDetector::portConfig(unsigned port) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A port out of range gives an empty record instead of an error.
    return port < NPORTS ? ports_[port] : ov_port_config{};
}

void EmulatedDetector::refusePortMode(unsigned port, uint8_t mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (port < NPORTS)
        refusedModes_[port].insert(mode);
}

std::map<uint8_t, uint8_t> EmulatedDetector::adcRegisters() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return registers_;
}

int EmulatedDetector::resetCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return resets_;
}

int EmulatedDetector::endpointResetCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return endpointResets_;
}

}  // namespace ovusb
