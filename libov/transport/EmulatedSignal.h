// What the emulated detector's ADC and digital inputs produce: 16-bit words
// with the 14-bit code in bits 0-13, the sync input in bit 14 and the trigger
// input in bit 15. Every word is a function of its sample index alone, so the
// content does not depend on how the stream is cut into packets.
#ifndef OV_EMULATED_SIGNAL_H
#define OV_EMULATED_SIGNAL_H

#include <cstdint>
#include <vector>

namespace ovusb {

enum class SignalKind {
    Ramp,      // code = sample index mod 16384: shows which words arrived
    Sine,      // level + amplitude * sin(2 pi f t), plus seeded Gaussian noise
    Constant,  // level
};

// One digital input: a constant level, a square wave, or edges at chosen samples.
struct DigitalWave {
    bool level = false;           // the level without a wave; the level before the first edge
    uint64_t period = 0;          // square wave when above 0 ...
    uint64_t high = 0;            // ... high for the first `high` samples of each period,
    uint64_t phase = 0;           // sample i sitting at (i + phase) mod period
    std::vector<uint64_t> edges;  // without a period: the level toggles at these samples (ascending)

    bool at(uint64_t sample) const;
    // The first sample after `sample` at which the level may change (~0 for never).
    uint64_t nextChange(uint64_t sample) const;
    bool alwaysLow() const;
};

struct SignalSpec {
    SignalKind kind = SignalKind::Ramp;
    uint16_t level = 8192;      // the constant's code; the sine's mid level
    uint16_t amplitude = 4096;  // the sine's amplitude, in codes
    double frequency = 1e6;     // the sine's frequency, Hz
    double noise = 0.0;         // rms of the noise added to the sine, in codes
    uint32_t seed = 1;          // the noise's seed
    DigitalWave sync;           // bit 14
    DigitalWave trigger;        // bit 15
};

// ADC test patterns: the value of ADC register 0x0D latched by 0xFF := 1.
enum : uint8_t {
    kAdcPatternNormal = 0x00,
    kAdcPatternCheckerboard = 0x04,
    kAdcPatternPn9 = 0x06,
    kAdcPatternUser = 0x08,
};
// The checkerboard's two alternating codes (even samples first).
constexpr uint16_t kCheckerboardEven = 0x2AAA;
constexpr uint16_t kCheckerboardOdd = 0x1555;

class EmulatedSignal {
public:
    EmulatedSignal(const SignalSpec& desc, uint32_t sampleRate);

    // Writes the words of samples first .. first + n - 1. A test pattern other
    // than normal replaces the codes; the digital bits stay.
    void fill(uint16_t* out, uint64_t first, int n, uint8_t pattern = kAdcPatternNormal,
              uint16_t userCode = 0) const;

    const SignalSpec& desc() const { return spec_; }
    // The PN9 pattern's word for a sample.
    uint16_t pn9(uint64_t sample) const { return pn9_[sample % pn9_.size()]; }

private:
    void fillCodes(uint16_t* out, uint64_t first, int n) const;
    static void addBits(uint16_t* out, uint64_t first, int n, const DigitalWave& wave,
                        uint16_t bit);

    SignalSpec spec_;
    uint32_t phaseStep_ = 0;         // sine phase per sample, 2^32 per turn
    std::vector<int16_t> sine_;      // one turn, amplitude included
    std::vector<int16_t> noise_;     // Gaussian values, indexed by a hash of the sample
    std::vector<uint16_t> pn9_;      // 511 words of 14 bits of the PN9 sequence
};

}  // namespace ovusb

#endif
