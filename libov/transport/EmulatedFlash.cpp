/*
 * Keeps the flash blocks and the lock state behind the firmware block request. An unlock block
 * written to block 0 opens the flash and arms an echo, ordinary writes then store blocks, and a
 * write of block 0 moves the state to HeaderWritten. Reads return the echo or the stored block.
 * One mutex guards the contents, the state and the injected faults.
 */
#include "transport/EmulatedFlash.h"

#include <cstring>

#include "FirmwareUnlock.h"
#include "ov.h"

namespace ovusb {

static_assert(EmulatedFlash::kBlockSize == OV_FLASH_BLOCK_SIZE, "one block size on both sides");

namespace {

constexpr uint8_t kErased = 0xFF;

}  // namespace

EmulatedFlash::EmulatedFlash()
    : blocks_(kBlocks, std::vector<uint8_t>(kBlockSize, kErased))
{
    blocks_[0] = factoryHeader();
}

std::vector<uint8_t> EmulatedFlash::factoryHeader()
{
    // A plausible boot image header of a 256-byte image, distinct from
    // anything a test writes.
    std::vector<uint8_t> header(kBlockSize, 0);
    const uint8_t start[] = {'C', 'Y', 0x1C, 0xB0, 0x00, 0x01, 0x00, 0x00};
    std::memcpy(header.data(), start, sizeof start);
    // The filler differs from byte to byte: byte 8 is 0xAD and byte 255 is 0x5A.
    for (int i = sizeof start; i < kBlockSize; ++i)
        header[i] = static_cast<uint8_t>(0xA5 ^ i);
    return header;
}

bool EmulatedFlash::isUnlockBlock(const uint8_t* data)
{
    // The unlock value, then the bootloader's product id 0x007F and vendor id
    // 0x2E9D, all little-endian; written out byte by byte so that the library's
    // encoding is checked rather than repeated.
    const uint8_t ids[] = {0x7F, 0x00, 0x9D, 0x2E};
    // Byte i must equal bits 8i to 8i+7 of the unlock value. Only the first eight bytes of the
    // block decide; the rest are not looked at.
    for (int i = 0; i < 4; ++i)
        if (data[i] != static_cast<uint8_t>(OV_FLASH_UNLOCK_VALUE >> (8 * i)))
            return false;
    return std::memcmp(data + 4, ids, sizeof ids) == 0;
}

bool EmulatedFlash::take(int& times)
{
    // Zero means the fault is off, a positive count is used up one call at a time, and a negative
    // one never runs out.
    if (times == 0)
        return false;
    if (times > 0)
        --times;
    return true;
}

bool EmulatedFlash::write(uint16_t block, const uint8_t* data, uint16_t length)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!data || length != kBlockSize || block >= kBlocks)
        return false;
    // Tested before the lock state, since this is the one write that a locked flash accepts. The
    // block is not stored, so the header stays as it was.
    if (block == 0 && isUnlockBlock(data)) {
        // Unlocks (again, when an earlier echo did not satisfy the host) and
        // answers the next read of block 0 with the echo.
        state_ = State::Unlocked;
        echo_.emplace(data, data + kBlockSize);
        if (take(echoMismatches_))
            (*echo_)[0] ^= 0xFF;
        return true;
    }
    if (state_ == State::Locked)
        return false;
    // The first ordinary write to any block ends the echo; from then on a read of block 0 shows
    // the stored header.
    echo_.reset();
    std::vector<uint8_t>& stored = blocks_[block];
    stored.assign(data, data + kBlockSize);
    auto corruption = corruptions_.find(block);
    // The inverted byte is stored, so every read shows it until the block is written again. With
    // times 1, the first write goes bad and a retry succeeds.
    if (corruption != corruptions_.end() && take(corruption->second.times))
        stored[corruption->second.offset] ^= 0xFF;
    if (block == 0)
        state_ = State::HeaderWritten;
    return true;
}

bool EmulatedFlash::read(uint16_t block, uint8_t* data, uint16_t length, int* transferred)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!data || length != kBlockSize || block >= kBlocks || state_ == State::Locked)
        return false;
    if (block == 0 && echo_) {
        std::memcpy(data, echo_->data(), kBlockSize);
    } else {
        std::memcpy(data, blocks_[block].data(), kBlockSize);
        // The count is tested last, so echoes and reads before a header write do not spend it.
        // Only the answer is altered; the stored header stays intact.
        if (block == 0 && state_ == State::HeaderWritten && take(headerReadMismatches_))
            data[kBlockSize - 1] ^= 0xFF;
    }
    *transferred = kBlockSize;
    return true;
}

void EmulatedFlash::lock()
{
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = State::Locked;
    echo_.reset();
}

EmulatedFlash::State EmulatedFlash::state() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

std::vector<uint8_t> EmulatedFlash::block(int n) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Reads past the lock and the injected read faults, and gives an empty vector for a block out
    // of range.
    return n >= 0 && n < kBlocks ? blocks_[n] : std::vector<uint8_t>{};
}

void EmulatedFlash::mismatchEchoes(int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    echoMismatches_ = times;
}

void EmulatedFlash::corruptWrites(uint16_t block, int offset, int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A block or offset out of range is ignored. A second call for the same block replaces the
    // first.
    if (block < kBlocks && offset >= 0 && offset < kBlockSize)
        corruptions_[block] = Corruption{offset, times};
}

void EmulatedFlash::mismatchHeaderReads(int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    headerReadMismatches_ = times;
}

}  // namespace ovusb
