/*
 * Computes sample words from their absolute index: a 14-bit code in the low bits, sync in bit 14
 * and trigger in bit 15. The constructor builds the sine, noise and PN9 tables, and fill() then
 * writes either a test pattern or the signal's codes before adding the two digital waves. Filling
 * changes no state, so a stretch of samples comes out the same however it is cut into packets.
 */
#include "transport/EmulatedSignal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace ovusb {

namespace {

constexpr uint16_t kCodeMask = 0x3FFF;
constexpr int kSineBits = 12;  // 4096 table entries per turn
constexpr int kNoiseBits = 16;
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

// A cheap, well-mixed hash of a sample index: the noise must not depend on
// how the stream is cut into packets, so it is indexed, not drawn in order.
inline uint32_t noiseIndex(uint64_t sample, uint64_t seedMix)
{
    uint64_t x = (sample ^ seedMix) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    // The top 16 bits give an index from 0 to 65535, which is exactly the size of the noise table.
    return static_cast<uint32_t>(x >> (64 - kNoiseBits));
}

std::vector<uint16_t> makePn9()
{
    // x^9 + x^5 + 1, all ones at the start; 511 words of 14 bits each use the
    // 511-bit sequence exactly 14 times, so the words repeat every 511 samples.
    uint16_t state = 0x1FF;
    std::vector<uint16_t> words(511);
    for (uint16_t& word : words) {
        uint16_t w = 0;
        for (int b = 0; b < 14; ++b) {
            const uint16_t out = state & 1;
            const uint16_t feedback = ((state >> 0) ^ (state >> 4)) & 1;
            state = static_cast<uint16_t>((state >> 1) | (feedback << 8));
            // The first bit out becomes the highest of the word. From all ones the register gives
            // nine ones and then five zeros, so the first word is 0x3FE0.
            w = static_cast<uint16_t>((w << 1) | out);
        }
        word = w;
    }
    return words;
}

}  // namespace

bool DigitalWave::alwaysLow() const
{
    if (period > 0)
        return high == 0;
    return !level && edges.empty();
}

bool DigitalWave::at(uint64_t sample) const
{
    // The wave is high for the first part of each period. With period 100, high 10 and phase 0,
    // samples 0 to 9 are high and 10 to 99 low.
    if (period > 0)
        return (sample + phase) % period < high;
    // The edges must be in ascending order for this search. An edge takes effect at its own
    // sample: starting low with edges 10 and 20, sample 9 is low, 10 to 19 are high and 20 is low
    // again.
    const auto toggles = std::upper_bound(edges.begin(), edges.end(), sample) - edges.begin();
    return level != (toggles % 2 == 1);
}

uint64_t DigitalWave::nextChange(uint64_t sample) const
{
    if (period > 0) {
        // A wave that is all low or all high has no next change.
        if (high == 0 || high >= period)
            return kNever;
        const uint64_t pos = (sample + phase) % period;
        // The result is later than the sample asked about, which keeps the loop in addBits()
        // moving. With period 100, high 10 and phase 0, sample 3 gives 10 and sample 40 gives 100.
        return pos < high ? sample + (high - pos) : sample + (period - pos);
    }
    const auto it = std::upper_bound(edges.begin(), edges.end(), sample);
    return it == edges.end() ? kNever : *it;
}

EmulatedSignal::EmulatedSignal(const SignalSpec& desc, uint32_t sampleRate)
    : spec_(desc), pn9_(makePn9())
{
    if (spec_.kind == SignalKind::Sine) {
        const double rate = sampleRate > 0 ? sampleRate : 1.0;
        // Whole turns per sample cannot be seen, so only the fraction is kept. At 80 MHz, a 20 MHz
        // sine makes 0.25 turn per sample, a step of 1073741824 out of 2^32.
        const double turns = std::fmod(spec_.frequency / rate, 1.0);
        phaseStep_ = static_cast<uint32_t>(std::llround(turns * 4294967296.0));
        sine_.resize(1u << kSineBits);
        for (size_t i = 0; i < sine_.size(); ++i)
            sine_[i] = static_cast<int16_t>(std::lround(
                spec_.amplitude * std::sin(2.0 * M_PI * static_cast<double>(i) / sine_.size())));
        if (spec_.noise > 0) {
            // Seeded from the spec, so equal specs give equal noise. The table exists only for a
            // sine; ramp and constant signals carry no noise.
            std::mt19937 engine(spec_.seed);
            std::normal_distribution<double> gauss(0.0, spec_.noise);
            noise_.resize(1u << kNoiseBits);
            for (int16_t& v : noise_)
                v = static_cast<int16_t>(std::clamp(std::lround(gauss(engine)), -16383L, 16383L));
        }
    }
}

void EmulatedSignal::fill(uint16_t* out, uint64_t first, int n, uint8_t pattern,
                          uint16_t userCode) const
{
    if (n <= 0)
        return;
    // A test pattern replaces the codes but not the sync and trigger bits, which are added
    // afterwards. A pattern value without a case here gives the normal signal.
    switch (pattern) {
    case kAdcPatternCheckerboard:
        for (int i = 0; i < n; ++i)
            out[i] = ((first + i) & 1) ? kCheckerboardOdd : kCheckerboardEven;
        break;
    case kAdcPatternPn9:
        for (int i = 0; i < n; ++i)
            out[i] = pn9(first + i);
        break;
    case kAdcPatternUser:
        std::fill(out, out + n, static_cast<uint16_t>(userCode & kCodeMask));
        break;
    default:
        fillCodes(out, first, n);
        break;
    }
    addBits(out, first, n, spec_.sync, 1u << 14);
    addBits(out, first, n, spec_.trigger, 1u << 15);
}

void EmulatedSignal::fillCodes(uint16_t* out, uint64_t first, int n) const
{
    switch (spec_.kind) {
    case SignalKind::Ramp: {
        // 16-bit arithmetic wraps, and the mask keeps 14 bits: a loop the
        // compiler turns into vector code.
        const uint16_t start = static_cast<uint16_t>(first);
        // Cutting the index to 16 bits does no harm, because 65536 is a multiple of 16384: sample
        // 16383 gives 16383 and the next one gives 0.
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<uint16_t>(start + i) & kCodeMask;
        break;
    }
    case SignalKind::Constant:
        std::fill(out, out + n, static_cast<uint16_t>(spec_.level & kCodeMask));
        break;
    case SignalKind::Sine: {
        // Dropping the high bits of the product removes only whole turns, so a packet starts at
        // the phase that stepping from sample 0 would have reached.
        uint32_t phase = static_cast<uint32_t>(first * phaseStep_);
        const uint64_t seedMix = static_cast<uint64_t>(spec_.seed) * 0xD1B54A32D192ED03ull;
        const bool noisy = !noise_.empty();
        for (int i = 0; i < n; ++i) {
            // The top 12 bits of the phase pick the table entry: phase 0x40000000 gives entry
            // 1024, a quarter turn, where the sine peaks.
            int v = spec_.level + sine_[phase >> (32 - kSineBits)];
            if (noisy)
                v += noise_[noiseIndex(first + i, seedMix)];
            // Values beyond the range clip at 0 or 16383; wrapping would spill into the sync and
            // trigger bits.
            out[i] = static_cast<uint16_t>(std::clamp(v, 0, static_cast<int>(kCodeMask)));
            phase += phaseStep_;
        }
        break;
    }
    }
}

void EmulatedSignal::addBits(uint16_t* out, uint64_t first, int n, const DigitalWave& wave,
                             uint16_t bit)
{
    if (wave.alwaysLow())
        return;
    // Whole runs between level changes, not a test per word.
    const uint64_t end = first + static_cast<uint64_t>(n);
    uint64_t pos = first;
    // For first 95 and n 20, with period 100, high 10 and phase 0, the runs are 95 to 99 low, 100
    // to 109 high and 110 to 114 low, so words 5 to 14 get the bit.
    while (pos < end) {
        const bool high = wave.at(pos);
        const uint64_t next = std::min(wave.nextChange(pos), end);
        if (high)
            for (uint64_t i = pos; i < next; ++i)
                out[i - first] |= bit;
        pos = next;
    }
}

}  // namespace ovusb
