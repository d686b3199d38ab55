// What the detector's flash expects before it takes firmware blocks, shared by
// the update and the emulated detector so that both agree on one definition.
#ifndef OV_FIRMWARE_UNLOCK_H
#define OV_FIRMWARE_UNLOCK_H

#include <cstdint>

// The flash-unlock value that the bootloader fixes: the first four bytes
// (little-endian) of the unlock block, which the device echoes back when it
// accepts them. It only guards against stray writes; it is not a secret.
constexpr uint32_t OV_FLASH_UNLOCK_VALUE = 0x5A17C0DEu;

// Firmware moves in blocks of this many bytes; block 0 is the image header.
constexpr int OV_FLASH_BLOCK_SIZE = 256;

#endif
