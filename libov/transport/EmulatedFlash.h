// The emulated detector's firmware flash behind vendor request 0xBD: blocks of
// 256 bytes, block 0 being the header that decides what boots. The flash is
// locked until the host sends the unlock block, which the device echoes back;
// after that it stores and returns blocks, and a write of block 0 puts a new
// header in place. Faults that a plain stalled or short request cannot show
// (a differing echo, a bad flash cell, a header that does not read back) are
// injected here; stalls and short replies go through the detector's faults.
#ifndef OV_EMULATED_FLASH_H
#define OV_EMULATED_FLASH_H

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace ovusb {

class EmulatedFlash {
public:
    // Block 0 and the 800 blocks of the largest image that the library accepts.
    static constexpr int kBlocks = 801;
    static constexpr int kBlockSize = 256;

    enum class State { Locked, Unlocked, HeaderWritten };

    EmulatedFlash();

    // The device side of request 0xBD; false refuses (stalls) the request.
    bool write(uint16_t block, const uint8_t* data, uint16_t length);
    bool read(uint16_t block, uint8_t* data, uint16_t length, int* transferred);
    // A device reset locks the flash again; its contents stay.
    void lock();

    // Test controls.
    State state() const;
    std::vector<uint8_t> block(int n) const;
    // The header that the flash holds before any update.
    static std::vector<uint8_t> factoryHeader();
    // The next `times` unlock echoes differ from the unlock block.
    void mismatchEchoes(int times);
    // The next `times` writes of a block store it with the byte at `offset`
    // inverted, as a bad flash cell would (-1: every write).
    void corruptWrites(uint16_t block, int offset, int times);
    // The next `times` reads of a written header answer with one byte
    // inverted (-1: every read).
    void mismatchHeaderReads(int times);

private:
    struct Corruption {
        int offset;
        int times;
    };
    static bool isUnlockBlock(const uint8_t* data);
    static bool take(int& times);

    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> blocks_;
    State state_ = State::Locked;
    std::optional<std::vector<uint8_t>> echo_;  // armed by an unlock block
    int echoMismatches_ = 0;
    int headerReadMismatches_ = 0;
    std::map<uint16_t, Corruption> corruptions_;
};

}  // namespace ovusb

#endif
