// Firmware update: a new Cypress boot image goes into the detector's flash in
// steps that the caller drives (unlock, one block written, one block verified,
// the header block), so that a user interface can show progress in between.
// The header block goes last: until it is written, the detector keeps booting
// its old firmware, so an update that fails on the way leaves it usable.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

#include "DeviceHandle.h"
#include "FirmwareUnlock.h"
#include "LastError.h"
#include "Requests.h"

namespace {

constexpr int kBlockSize = OV_FLASH_BLOCK_SIZE;
// Whole blocks of an image above this many bytes do not fit the flash.
constexpr uint32_t kMaxImageBlocksBytes = 204800;
constexpr uint32_t kMinHeaderSize = 12;
constexpr uint8_t kImageTypeBoot = 0xB0;
// Tries of the unlock and finalize exchanges, and failed reads of one block
// before the verification gives up, so that no step can keep a caller busy for ever.
constexpr int kUnlockTries = 10;
constexpr int kFinalizeTries = 10;
constexpr int kBlockReadTries = 10;
// Fills the last, partial block behind the image's end: the value of erased
// flash, so the tail reads as if nothing had been written there.
constexpr uint8_t kFillByte = 0xFF;

// The caller's context, with what the steps keep for themselves behind it. The
// block buffers live here, so that no step needs to allocate.
struct FirmwareUpdate {
    ovdev_fwu_context context;
    int blockReadFailures;  // failed reads of the block being verified
    uint8_t sent[kBlockSize];
    uint8_t answer[kBlockSize];
};
static_assert(std::is_standard_layout<FirmwareUpdate>::value &&
                  offsetof(FirmwareUpdate, context) == 0,
              "the caller's context pointer is the update's address");

FirmwareUpdate* updateOf(ovdev_fwu_context* context)
{
    return reinterpret_cast<FirmwareUpdate*>(context);
}

uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A Cypress boot image: "CY", the boot image type and a length that the
// image reaches. It must also hold at least the header block, which the update
// sends whole: a shorter one would send bytes from beyond the caller's image.
bool validImage(const uint8_t* image, uint32_t size)
{
    if (!image || size < kMinHeaderSize)
        return false;  // no header
    if (image[0] != 'C' || image[1] != 'Y')
        return false;  // bad signature
    if (image[3] != kImageTypeBoot)
        return false;  // bad mode
    if (size < readLe32(image + 4))
        return false;  // image too small for its own length field
    return size >= static_cast<uint32_t>(kBlockSize);
}

int wholeBlocks(const ovdev_fwu_context& c)
{
    return c.size / kBlockSize;
}

// Ends the update as failed: the last error and the status say why.
int fail(ovdev_fwu_context& c, const char* status)
{
    c.state = OVDEV_FWU_ENDED;
    c.status = status;
    c.index = 0;
    c.last = 0;
    return ov_set_error_message(OV_ERR_FIRMWARE, status);
}

void startWriting(ovdev_fwu_context& c)
{
    c.state = OVDEV_FWU_WRITE;
    c.status = "Writing firmware";
    c.index = 1;
    c.last = wholeBlocks(c);
}

void startVerifying(ovdev_fwu_context& c)
{
    c.state = OVDEV_FWU_VERIFY;
    c.status = "Verifying firmware";
    c.index = 1;
    c.last = wholeBlocks(c);
}

void startFinalizing(ovdev_fwu_context& c)
{
    c.state = OVDEV_FWU_FINALIZE;
    c.status = "Finalizing";
    c.index = 0;
    c.last = 0;
}

int sendBlock(ovdev_fwu_context& c, uint16_t block, uint8_t* data)
{
    return ov_out_request(c.device, OV_REQ_FIRMWARE_BLOCK, block, 0, data, kBlockSize,
                          OV_REQUEST_TIMEOUT_MS);
}

// A short answer is a failure too: its stale tail must never pass for flash contents.
int readBlock(ovdev_fwu_context& c, uint16_t block, uint8_t* data)
{
    return ov_in_request_exact(c.device, OV_REQ_FIRMWARE_BLOCK, block, 0, data, kBlockSize);
}

// The bootloader accepts flash writes once it has echoed this block: the
// unlock value, then its own product and vendor ids.
int unlock(FirmwareUpdate& u)
{
    ovdev_fwu_context& c = u.context;
    uint8_t* block = u.sent;
    std::memset(block, 0, kBlockSize);
    for (int i = 0; i < 4; ++i)
        block[i] = static_cast<uint8_t>(OV_FLASH_UNLOCK_VALUE >> (8 * i));
    block[4] = OV_PID_BOOTLOADER & 0xFF;
    block[5] = OV_PID_BOOTLOADER >> 8;
    block[6] = OV_VID & 0xFF;
    block[7] = OV_VID >> 8;

    for (int attempt = 0; attempt < kUnlockTries; ++attempt) {
        if (sendBlock(c, 0, block) != OV_OK)
            return fail(c, "write failed");
        if (readBlock(c, 0, u.answer) == OV_OK && std::memcmp(u.answer, block, kBlockSize) == 0) {
            startWriting(c);
            return OV_OK;
        }
    }
    return fail(c, "update initialization failed");
}

int writeBlock(FirmwareUpdate& u)
{
    ovdev_fwu_context& c = u.context;
    const int tail = c.size - c.last * kBlockSize;
    if (c.index == c.last && tail <= 0) {
        startVerifying(c);  // an image of whole blocks: all of them are written
        return OV_OK;
    }
    const long offset = static_cast<long>(c.index) * kBlockSize;
    const long available = std::clamp<long>(c.size - offset, 0, kBlockSize);
    std::memcpy(u.sent, c.image + offset, static_cast<size_t>(available));
    std::memset(u.sent + available, kFillByte, static_cast<size_t>(kBlockSize - available));
    // A block that did not reach the flash would fail its verification anyway;
    // stopping here keeps the old firmware and says what went wrong.
    if (sendBlock(c, static_cast<uint16_t>(c.index), u.sent) != OV_OK)
        return fail(c, "write failed");
    ++c.index;
    if (c.index > c.last)
        startVerifying(c);
    return OV_OK;
}

int verifyBlock(FirmwareUpdate& u)
{
    ovdev_fwu_context& c = u.context;
    const int length = c.index == c.last ? c.size - c.last * kBlockSize : kBlockSize;
    if (length <= 0) {
        startFinalizing(c);
        return OV_OK;
    }
    const int rc = readBlock(c, static_cast<uint16_t>(c.index), u.answer);
    if (rc != OV_OK) {
        // The same block is read again at the next call, but not for ever.
        if (++u.blockReadFailures >= kBlockReadTries)
            return fail(c, "read failed");
        return rc;
    }
    u.blockReadFailures = 0;
    const long offset = static_cast<long>(c.index) * kBlockSize;
    if (std::memcmp(u.answer, c.image + offset, static_cast<size_t>(length)) == 0) {
        ++c.index;
        if (c.index > c.last)
            startFinalizing(c);
        return OV_OK;
    }
    ++c.fails;
    if (c.fails < c.allowed) {
        startWriting(c);  // everything is written again from block 1
        return OV_OK;
    }
    return fail(c, "verification failed");
}

// Writing the header block makes the new firmware the one that boots.
int finalize(FirmwareUpdate& u)
{
    ovdev_fwu_context& c = u.context;
    std::memcpy(u.sent, c.image, kBlockSize);
    bool confirmed = false;
    for (int attempt = 0; attempt < kFinalizeTries && !confirmed; ++attempt) {
        const bool sent = sendBlock(c, 0, u.sent) == OV_OK;
        const bool read = readBlock(c, 0, u.answer) == OV_OK;
        confirmed = sent && read && std::memcmp(u.answer, u.sent, kBlockSize) == 0;
    }
    if (!confirmed)
        return fail(c, "update finalization failed");
    c.state = OVDEV_FWU_ENDED;
    c.status = "Finished";
    c.index = 0;
    c.last = 0;
    return OV_OK;
}

}  // namespace

extern "C" {

ovdev_fwu_context* ovdev_fwu_init(ov_device* dev, const uint8_t* image, uint32_t size)
{
    ov_reset_error();
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return nullptr;
    }
    if (dev->usb->productId() != OV_PID_DETECTOR) {
        ov_set_error_message(OV_ERR_INVALID_DEVICE, "unsupported device");
        return nullptr;
    }
    if ((size & ~0xFFu) > kMaxImageBlocksBytes) {
        ov_set_error_message(OV_ERR_FIRMWARE, "image too large, must be less than 200 KB");
        return nullptr;
    }
    if (!validImage(image, size)) {
        ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid image");
        return nullptr;
    }
    auto* u = new (std::nothrow) FirmwareUpdate{};
    if (!u) {
        ov_set_error(OV_ERR_OUT_OF_MEMORY);
        return nullptr;
    }
    ovdev_fwu_context& c = u->context;
    c.device = dev;
    c.image = image;
    c.size = static_cast<int32_t>(size);  // at most 204800 + 255 after the size check
    c.blocksize = kBlockSize;
    c.state = OVDEV_FWU_UNLOCK;
    c.status = "Update initialized";
    c.index = 0;
    c.last = 0;
    c.fails = 0;
    c.allowed = 1;
    return &c;
}

int ovdev_fwu_run(ovdev_fwu_context* context)
{
    if (!context)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    FirmwareUpdate& u = *updateOf(context);
    switch (context->state) {
    case OVDEV_FWU_UNLOCK: return unlock(u);
    case OVDEV_FWU_WRITE: return writeBlock(u);
    case OVDEV_FWU_VERIFY: return verifyBlock(u);
    case OVDEV_FWU_FINALIZE: return finalize(u);
    case OVDEV_FWU_ENDED: return 1;
    default: return ov_set_error(OV_ERR_GENERAL);
    }
}

int ovdev_fwu_end(ovdev_fwu_context* context)
{
    delete updateOf(context);
    return 0;
}

}  // extern "C"
