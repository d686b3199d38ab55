// The emulated detector's flash as the host sees it through request 0xBD.
#include <gtest/gtest.h>

#include <vector>

#include "FirmwareUnlock.h"
#include "transport/EmulatedDetector.h"

using ovusb::Direction;
using ovusb::EmulatedDetector;
using ovusb::EmulatedFlash;

namespace {

// Blocks move whole: the tests below expect an 8-byte write and a 255-byte read to be refused.
constexpr uint16_t kBlock = 256;

// Builds the block that unlocks the flash: the unlock value in bytes 0 to 3, lowest byte first,
// two ids of two bytes each in bytes 4 to 7, and zeros up to the full block. For i = 2 the shift
// is 16, which picks the value's third byte.
std::vector<uint8_t> unlockBlock()
{
    std::vector<uint8_t> block(kBlock, 0);
    for (int i = 0; i < 4; ++i)
        block[i] = static_cast<uint8_t>(OV_FLASH_UNLOCK_VALUE >> (8 * i));
    block[4] = 0x7F;
    block[5] = 0x00;
    block[6] = 0x9D;
    block[7] = 0x2E;
    return block;
}

// Counts up from the seed and wraps at 256, so pattern(3) runs from 3 to 255 and ends with 0, 1,
// 2. Two different seeds differ at every position, so a mixed-up block cannot pass for another.
std::vector<uint8_t> pattern(uint8_t seed)
{
    std::vector<uint8_t> block(kBlock);
    for (int i = 0; i < kBlock; ++i)
        block[i] = static_cast<uint8_t>(seed + i);
    return block;
}

bool send(EmulatedDetector& d, uint16_t block, std::vector<uint8_t> data)
{
    return d.control(Direction::Out, OV_REQ_FIRMWARE_BLOCK, block, 0, data.data(),
                     static_cast<uint16_t>(data.size()), nullptr);
}

// The block read, or an empty vector when the device refuses.
std::vector<uint8_t> receive(EmulatedDetector& d, uint16_t block, uint16_t length = kBlock)
{
    std::vector<uint8_t> data(length);
    int moved = 0;
    if (!d.control(Direction::In, OV_REQ_FIRMWARE_BLOCK, block, 0, data.data(), length, &moved))
        return {};
    // Cut to the bytes really moved, so a short reply fails a comparison instead of being padded
    // with zeros.
    data.resize(moved);
    return data;
}

}  // namespace

TEST(EmulatedFlash, LockedFlashTakesOnlyTheUnlockBlock)
{
    std::vector<uint8_t> wrongValue = unlockBlock();
    // A single flipped bit must be enough for a refusal.
    wrongValue[0] ^= 1;
    std::vector<uint8_t> idsSwapped = unlockBlock();
    std::swap(idsSwapped[4], idsSwapped[6]);
    std::swap(idsSwapped[5], idsSwapped[7]);
    std::vector<uint8_t> shortUnlock = unlockBlock();
    // Value and ids are all still there; only the length is wrong.
    shortUnlock.resize(8);
    const struct {
        const char* name;
        uint16_t block;
        std::vector<uint8_t> data;
    } refused[] = {
        {"a block", 1, pattern(1)},
        {"a header", 0, pattern(2)},
        {"a wrong unlock value", 0, wrongValue},
        {"the ids in the wrong order", 0, idsSwapped},
        {"a short unlock block", 0, shortUnlock},
    };
    // One detector serves all rows, so a refused block must not bring the next one any closer to
    // unlocking either.
    EmulatedDetector d;
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(send(d, row.block, row.data));
        EXPECT_EQ(d.flash().state(), EmulatedFlash::State::Locked);
    }
    EXPECT_TRUE(receive(d, 0).empty());
    EXPECT_TRUE(receive(d, 1).empty());
    // Looks into the flash directly, because the host cannot read it while locked. Block 1 is
    // still erased, all 0xFF, and the header is untouched.
    EXPECT_EQ(d.flash().block(1), std::vector<uint8_t>(kBlock, 0xFF));
    EXPECT_EQ(d.flash().block(0), EmulatedFlash::factoryHeader());
}

TEST(EmulatedFlash, UnlockWriteReadAndHeader)
{
    EmulatedDetector d;
    ASSERT_TRUE(send(d, 0, unlockBlock()));
    EXPECT_EQ(d.flash().state(), EmulatedFlash::State::Unlocked);
    // After unlocking, block 0 reads back the unlock block, not the stored header.
    EXPECT_EQ(receive(d, 0), unlockBlock());
    EXPECT_EQ(receive(d, 0), unlockBlock());  // the echo holds until the next write

    ASSERT_TRUE(send(d, 800, pattern(3)));
    EXPECT_EQ(receive(d, 800), pattern(3));
    // The write to block 800 ended the echo. The factory header shows again, so the unlock block
    // was never stored.
    EXPECT_EQ(receive(d, 0), EmulatedFlash::factoryHeader());
    // Block 800 is accepted and 801 refused, for writing and for reading.
    EXPECT_FALSE(send(d, 801, pattern(3)));
    EXPECT_TRUE(receive(d, 801).empty());
    EXPECT_TRUE(receive(d, 800, 255).empty());

    // Once unlocked, an ordinary block sent to block 0 is stored as the header and moves the state
    // on.
    ASSERT_TRUE(send(d, 0, pattern(4)));
    EXPECT_EQ(d.flash().state(), EmulatedFlash::State::HeaderWritten);
    EXPECT_EQ(receive(d, 0), pattern(4));

    // A device reset locks the flash again; what it holds stays.
    EXPECT_TRUE(d.control(Direction::Out, OV_REQ_RESET, 0, 0, nullptr, 0, nullptr));
    EXPECT_EQ(d.flash().state(), EmulatedFlash::State::Locked);
    EXPECT_FALSE(send(d, 1, pattern(5)));
    // Checked directly again, as the reset has closed the flash to host reads.
    EXPECT_EQ(d.flash().block(800), pattern(3));
    EXPECT_EQ(d.flash().block(0), pattern(4));
}

TEST(EmulatedFlash, InjectedFlashFaults)
{
    EmulatedDetector d;
    // Attempts 0 and 1 read a wrong echo and attempt 2 the right one. The unlock block is accepted
    // each time, even when the flash is already unlocked.
    d.flash().mismatchEchoes(2);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(send(d, 0, unlockBlock()));
        EXPECT_EQ(receive(d, 0) == unlockBlock(), attempt == 2) << attempt;
    }
    // Inverts byte 10 of block 7 for one write: pattern(6) has 0x10 there, so 0xEF is read back.
    // Sending the block again then stores it correctly.
    d.flash().corruptWrites(7, 10, 1);
    ASSERT_TRUE(send(d, 7, pattern(6)));
    std::vector<uint8_t> bad = pattern(6);
    bad[10] ^= 0xFF;
    EXPECT_EQ(receive(d, 7), bad);
    ASSERT_TRUE(send(d, 7, pattern(6)));
    EXPECT_EQ(receive(d, 7), pattern(6));

    d.flash().mismatchHeaderReads(1);
    ASSERT_TRUE(send(d, 0, pattern(8)));
    EXPECT_NE(receive(d, 0), pattern(8));
    EXPECT_EQ(receive(d, 0), pattern(8));
    EXPECT_EQ(d.flash().block(0), pattern(8));  // the flash holds it; only the read differed
}

TEST(EmulatedFlash, TheBootloaderRefusesFirmwareBlocks)
{
    // Only the product id differs from a detector, so the refusals below depend on that alone.
    ovusb::EmulatedDeviceSpec desc;
    desc.productId = OV_PID_BOOTLOADER;
    EmulatedDetector d(desc);
    EXPECT_FALSE(send(d, 0, unlockBlock()));
    EXPECT_TRUE(receive(d, 0).empty());
    EXPECT_EQ(d.flash().state(), EmulatedFlash::State::Locked);
}
