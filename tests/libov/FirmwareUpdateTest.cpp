/*
 * Drives the firmware update calls against an emulated detector and checks the states, the
 * requests sent and the flash contents. A test opens a detector, passes an image to ovdev_fwu_init
 * through begin, then calls ovdev_fwu_run once per step: unlock, write the blocks from 1 up, read
 * them back, and last write and read back block 0, the header. With the header last, an update
 * that fails before that step leaves the factory header in place. Faults are injected only once
 * the update has reached the step they should hit, and the control log then shows how often that
 * step tried.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EmulatorFixture.h"
#include "FirmwareUnlock.h"

using ovusb::ControlFault;
using ovusb::ControlRecord;
using ovusb::Direction;
using ovusb::EmulatedFlash;
using ovusb::FaultKind;

namespace {

// Bytes per flash block. One request carries one block, whose number travels in the request's
// value field.
constexpr int kBlock = 256;

// A boot image of `size` bytes whose length field says `length`; every block
// has its own bytes, so a block written to the wrong place shows.
std::vector<uint8_t> makeImage(uint32_t size, uint32_t length)
{
    std::vector<uint8_t> image(size);
    // The first term repeats every 256 bytes, so the second tells the blocks apart: block 1 starts
    // with 14 and block 2 with 27. As 13 is odd, two generated blocks fewer than 256 apart never
    // hold the same bytes.
    for (uint32_t i = 0; i < size; ++i)
        image[i] = static_cast<uint8_t>(i * 7 + (i >> 8) * 13 + 1);
    // The length is stored low byte first from offset 4, so 1024 becomes 00 04 00 00. The refusal
    // rows below edit single bytes of this header by index.
    const uint8_t header[] = {'C',
                              'Y',
                              0x10,
                              0xB0,
                              static_cast<uint8_t>(length),
                              static_cast<uint8_t>(length >> 8),
                              static_cast<uint8_t>(length >> 16),
                              static_cast<uint8_t>(length >> 24)};
    // The minimum keeps the copy inside an image shorter than the 8 header bytes.
    std::memcpy(image.data(), header, std::min<size_t>(size, sizeof header));
    return image;
}

// The usual valid image, whose length field equals its real size.
std::vector<uint8_t> makeImage(uint32_t size)
{
    return makeImage(size, size);
}

// What one ovdev_fwu_run call must return and leave in the context. While writing or verifying,
// index is the block to handle next and last is the image size divided by 256, rounded down: 3 for
// 1000 bytes, 4 for 1024. Both are 0 once finalizing starts or the update has ended.
struct Step {
    int result;
    int state;
    const char* status;
    int index;
    int last;
};

}  // namespace

// Keeps the contexts that begin makes until TearDown, so they are ended even when an ASSERT leaves
// a test early. openDetector replaces the backend and the detector but not the member dev: the
// test has to assign the returned handle to dev before it calls begin, which reads it.
class FirmwareUpdate : public EmulatorFixture {
protected:
    void TearDown() override
    {
        // A context holds the device pointer, so the contexts end before the base fixture tears
        // down.
        for (ovdev_fwu_context* c : contexts)
            ovdev_fwu_end(c);
        EmulatorFixture::TearDown();
    }

    // A fresh detector, alone on a fresh backend, so that it is the one opened.
    ov_device* openDetector(uint16_t productId = OV_PID_DETECTOR, uint16_t vendorId = OV_VID)
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
        ovusb::EmulatedDeviceSpec desc;
        desc.productId = productId;
        desc.vendorId = vendorId;
        detector = plug(desc);
        ov_device* dev = open();
        // Requests made while opening must not count, since the tests compare exact request lists
        // and totals.
        detector->clearControlLog();
        return dev;
    }

    // The context keeps the pointer to the image instead of a copy, so the vector passed in must
    // live, unresized, for as long as the update is run.
    ovdev_fwu_context* begin(const std::vector<uint8_t>& image)
    {
        ovdev_fwu_context* c =
            ovdev_fwu_init(dev, image.data(), static_cast<uint32_t>(image.size()));
        // Init gives null for a refused image, and that must not enter the list.
        if (c)
            contexts.push_back(c);
        return c;
    }

    // Runs steps while they succeed and the state is not the one wanted.
    static void runUntilState(ovdev_fwu_context* c, int state)
    {
        // The cap stops a state that never arrives from hanging the test; the longest update here
        // takes 1603 calls. A failing step returns without a report, so the caller has to notice
        // that the state was not reached.
        for (int calls = 0; c->state != state && calls < 5000; ++calls)
            if (ovdev_fwu_run(c) != 0)
                return;
    }

    // Runs the update as a caller does: until a step gives something other than 0.
    static std::vector<int> runToEnd(ovdev_fwu_context* c)
    {
        // The last element is the result that stopped the loop: 1 for a finished update, otherwise
        // an error code. A read error that could be retried also stops it, although the context
        // could go on.
        std::vector<int> results;
        do
            results.push_back(ovdev_fwu_run(c));
        while (results.back() == 0 && results.size() < 5000);
        return results;
    }

    // The flash's first blocks, as many as the image covers.
    std::vector<uint8_t> flashOf(size_t size) const
    {
        std::vector<uint8_t> contents;
        // Counts a partly filled block as a whole one: 1000 bytes give blocks 0 to 3, so 1024
        // bytes come back. Compare such a result with padded, not with the bare image.
        for (size_t n = 0; n * kBlock < size; ++n) {
            const auto block = detector->flash().block(static_cast<int>(n));
            contents.insert(contents.end(), block.begin(), block.end());
        }
        return contents;
    }

    // What the flash must hold after the update: the image, erased-flash fill after it.
    static std::vector<uint8_t> padded(std::vector<uint8_t> image)
    {
        // Rounds the size up to whole blocks: (1000 + 255) / 256 is 4, so 1000 bytes grow to 1024,
        // while 1024 stays 1024.
        image.resize((image.size() + kBlock - 1) / kBlock * kBlock, 0xFF);
        return image;
    }

    // Block requests in the order sent, since the log was last cleared. Refused and failed ones
    // are included, which lets tests count attempts.
    std::vector<ControlRecord> firmwareRequests() const
    {
        std::vector<ControlRecord> requests;
        for (const auto& r : detector->controlLog())
            if (r.request == OV_REQ_FIRMWARE_BLOCK)
                requests.push_back(r);
        return requests;
    }

    // The step has already run when this is entered, because its result is an argument; the
    // context fields read here are those it left behind. The call number only labels a failure.
    void expectStep(const ovdev_fwu_context* c, const Step& step, int result, int call)
    {
        SCOPED_TRACE("call " + std::to_string(call));
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(c->state, step.state);
        EXPECT_STREQ(c->status, step.status);
        EXPECT_EQ(c->index, step.index);
        EXPECT_EQ(c->last, step.last);
    }

    // Empty until openDetector first runs.
    std::shared_ptr<ovusb::EmulatedDetector> detector;
    ov_device* dev = nullptr;
    std::vector<ovdev_fwu_context*> contexts;
};

TEST_F(FirmwareUpdate, InitRefusesWhatItCannotWrite)
{
    const std::vector<uint8_t> bytes = makeImage(1024);
    // Each row breaks one condition and leaves the others intact where it can. Setting byte 4 to 1
    // makes the length 1025, one more than the 1024 bytes given. Setting bytes 5 and 4 to 0 and
    // 255 makes length and size agree at 255, so only the one-block minimum is left to refuse it.
    // 205056 is 801 whole blocks, the smallest size that counts as too large.
    const struct {
        const char* name;
        bool nullHandle;
        uint16_t productId;
        // Edits a copy of the valid image; an empty function leaves it as it is.
        std::function<void(std::vector<uint8_t>&)> change;
        uint32_t size;  // 0: the image's own size
        bool nullImage;
        int code;
        const char* message;
    } rows[] = {
        {"null handle", true, OV_PID_DETECTOR, {}, 0, false, 50, "invalid device"},
        {"bootloader", false, OV_PID_BOOTLOADER, {}, 0, false, 50, "unsupported device"},
        {"other device", false, OV_PID_OTHER, {}, 0, false, 50, "unsupported device"},
        {"205056 bytes", false, OV_PID_DETECTOR, {}, 205056, false, 54,
         "image too large, must be less than 200 KB"},
        {"huge size", false, OV_PID_DETECTOR, {}, 0xFFFFFFFFu, false, 54,
         "image too large, must be less than 200 KB"},
        {"11 bytes", false, OV_PID_DETECTOR, {}, 11, false, 48, "invalid image"},
        {"CZ", false, OV_PID_DETECTOR, [](auto& i) { i[1] = 'Z'; }, 0, false, 48, "invalid image"},
        {"type 0xB1", false, OV_PID_DETECTOR, [](auto& i) { i[3] = 0xB1; }, 0, false, 48,
         "invalid image"},
        {"shorter than its length", false, OV_PID_DETECTOR, [](auto& i) { i[4] = 1; }, 0, false,
         48, "invalid image"},
        {"shorter than a block", false, OV_PID_DETECTOR, [](auto& i) { i[5] = 0; i[4] = 255; },
         255, false, 48, "invalid image"},
        {"null image", false, OV_PID_DETECTOR, {}, 0, true, 48, "invalid image"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const uint16_t vendorId = row.productId == OV_PID_OTHER ? OV_VID_OTHER : OV_VID;
        dev = row.nullHandle ? nullptr : openDetector(row.productId, vendorId);
        ASSERT_EQ(dev == nullptr, row.nullHandle);
        std::vector<uint8_t> image = bytes;
        if (row.change)
            row.change(image);
        const uint32_t size = row.size ? row.size : static_cast<uint32_t>(image.size());
        // The buffer grows to match a size larger than the image, except for the huge one. There
        // init gets 1024 real bytes with a false size, so it must refuse the size before it reads
        // that far.
        if (size > image.size() && size != 0xFFFFFFFFu)
            image.resize(size);
        // Removes an error left by opening or by an earlier row, so the code checked below comes
        // from init.
        ov_clear_errors();
        ovdev_fwu_context* c = ovdev_fwu_init(dev, row.nullImage ? nullptr : image.data(), size);
        EXPECT_EQ(c, nullptr);
        // Ending the null context must be harmless; it comes before the error checks, so it must
        // not change the last error either.
        ovdev_fwu_end(c);
        EXPECT_EQ(ov_get_error(), row.code);
        EXPECT_STREQ(ov_get_error_string(), row.message);
        // The null handle row comes first, when no detector has been opened yet.
        if (detector) {
            EXPECT_TRUE(firmwareRequests().empty());
        }
    }
}

TEST_F(FirmwareUpdate, InitAcceptsImagesUpToTheSizeLimit)
{
    dev = openDetector();
    // One block is the least that is accepted. The largest is 205055 bytes, since the limit counts
    // whole blocks: 205055 / 256 is still 800, one byte more makes 801.
    for (uint32_t size : {256u, 1000u, 204800u + 255u}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> image = makeImage(size);
        ovdev_fwu_init(nullptr, image.data(), size);  // leaves an error for init to reset
        ovdev_fwu_context* c = begin(image);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(ov_get_error(), 0);
        EXPECT_STREQ(ov_get_error_string(), "success");
        EXPECT_EQ(c->device, dev);
        EXPECT_EQ(c->image, image.data());
        EXPECT_EQ(c->size, static_cast<int32_t>(size));
        EXPECT_EQ(c->blocksize, 256);
        EXPECT_EQ(c->state, OVDEV_FWU_UNLOCK);
        EXPECT_STREQ(c->status, "Update initialized");
        EXPECT_EQ(c->index, 0);
        EXPECT_EQ(c->last, 0);
        EXPECT_EQ(c->fails, 0);
        // The number of failed verifications that ends the update; with 1, the first mismatch is
        // final. A caller may raise it after init.
        EXPECT_EQ(c->allowed, 1);
    }
    // An image longer than its length field is written whole.
    std::vector<uint8_t> longer = makeImage(1024, 600);
    // Only a length field above the real size is refused; 600 in a 1024-byte image passes.
    EXPECT_NE(begin(longer), nullptr);
    EXPECT_TRUE(firmwareRequests().empty());
}

// Follows each call of an update whose size is a multiple of 256. Here last is 4 although the
// final block is 3, so writing and verifying each end with a call that sends no request and only
// changes the state. That gives 1 unlock, 4 writing, 4 verifying and 1 finalizing call, and the
// eleventh reports the end.
TEST_F(FirmwareUpdate, A1024ByteImageTakesElevenCalls)
{
    dev = openDetector();
    const std::vector<uint8_t> image = makeImage(1024);
    ovdev_fwu_context* c = begin(image);
    ASSERT_NE(c, nullptr);
    const Step steps[] = {
        {0, 1, "Writing firmware", 1, 4},    // unlock
        {0, 1, "Writing firmware", 2, 4},    // block 1
        {0, 1, "Writing firmware", 3, 4},    // block 2
        {0, 1, "Writing firmware", 4, 4},    // block 3
        {0, 2, "Verifying firmware", 1, 4},  // every block written
        {0, 2, "Verifying firmware", 2, 4},  // block 1 verified
        {0, 2, "Verifying firmware", 3, 4},
        {0, 2, "Verifying firmware", 4, 4},
        {0, 3, "Finalizing", 0, 0},  // nothing left to verify
        {0, 4, "Finished", 0, 0},    // header written and read back
        {1, 4, "Finished", 0, 0},
    };
    int call = 0;
    for (const Step& step : steps) {
        ++call;
        // True for the tenth call only, and checked before that call runs.
        if (step.state == 4 && step.result == 0) {
            // The old header stays until the finalize step.
            EXPECT_EQ(detector->flash().block(0), EmulatedFlash::factoryHeader());
            EXPECT_EQ(detector->flash().state(), EmulatedFlash::State::Unlocked);
        }
        expectStep(c, step, ovdev_fwu_run(c), call);
    }
    EXPECT_EQ(flashOf(image.size()), image);
    EXPECT_EQ(detector->flash().state(), EmulatedFlash::State::HeaderWritten);

    // Request shapes: 0xBD, index 0, 256 bytes; the header is the last write.
    const struct {
        // Ten requests for eleven calls: unlocking and finalizing send two each, writing and
        // verifying three each, and the two phase changes and the final call none.
        Direction dir;
        uint16_t block;
    } expected[] = {
        {Direction::Out, 0}, {Direction::In, 0}, {Direction::Out, 1}, {Direction::Out, 2},
        {Direction::Out, 3}, {Direction::In, 1}, {Direction::In, 2},  {Direction::In, 3},
        {Direction::Out, 0}, {Direction::In, 0},
    };
    const auto log = detector->controlLog();
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i));
        EXPECT_EQ(log[i].request, 0xBD);
        EXPECT_EQ(log[i].dir, expected[i].dir);
        EXPECT_EQ(log[i].value, expected[i].block);
        EXPECT_EQ(log[i].index, 0);
        EXPECT_EQ(log[i].length, 256);
        EXPECT_TRUE(log[i].ok);
        // Block 0 is left out because its two writes carry different data: request 0 the unlock
        // block, request 8 the image header. Both are compared further down.
        if (expected[i].dir == Direction::Out && expected[i].block > 0) {
            const auto from = image.begin() + expected[i].block * kBlock;
            EXPECT_EQ(log[i].data, std::vector<uint8_t>(from, from + kBlock));
        }
    }
    // The unlock block holds the unlock value, low byte first, then four fixed bytes, then zeros
    // up to 256.
    std::vector<uint8_t> unlockBlock(kBlock, 0);
    for (int i = 0; i < 4; ++i)
        unlockBlock[i] = static_cast<uint8_t>(OV_FLASH_UNLOCK_VALUE >> (8 * i));
    const uint8_t ids[] = {0x7F, 0x00, 0x9D, 0x2E};
    std::memcpy(unlockBlock.data() + 4, ids, sizeof ids);
    EXPECT_EQ(log[0].data, unlockBlock);
    EXPECT_EQ(log[8].data, std::vector<uint8_t>(image.begin(), image.begin() + kBlock));
}

// With a partial last block, last is 3 and is a real block. Its write already moves on to
// verifying and its check to finalizing, so the two calls without requests fall away and nine are
// enough.
TEST_F(FirmwareUpdate, A1000ByteImageEndsInAPartialBlock)
{
    dev = openDetector();
    const std::vector<uint8_t> image = makeImage(1000);
    ovdev_fwu_context* c = begin(image);
    ASSERT_NE(c, nullptr);
    const Step steps[] = {
        {0, 1, "Writing firmware", 1, 3},    // unlock
        {0, 1, "Writing firmware", 2, 3},    // block 1
        {0, 1, "Writing firmware", 3, 3},    // block 2
        {0, 2, "Verifying firmware", 1, 3},  // block 3, 232 image bytes
        {0, 2, "Verifying firmware", 2, 3},
        {0, 2, "Verifying firmware", 3, 3},
        {0, 3, "Finalizing", 0, 0},  // block 3 compared on its 232 bytes
        {0, 4, "Finished", 0, 0},
        {1, 4, "Finished", 0, 0},
    };
    int call = 0;
    for (const Step& step : steps)
        expectStep(c, step, ovdev_fwu_run(c), ++call);

    // The tail of block 3 is erased-flash fill, on the wire and in the flash.
    std::vector<uint8_t> block3(image.begin() + 768, image.end());
    // The image leaves 1000 - 768 = 232 bytes for block 3, so 24 fill bytes follow.
    block3.resize(kBlock, 0xFF);
    EXPECT_EQ(detector->flash().block(3), block3);
    const auto requests = firmwareRequests();
    // Unlock block, its echo, then blocks 1, 2 and 3: the write of block 3 is the fifth request.
    ASSERT_GE(requests.size(), 5u);
    EXPECT_EQ(requests[4].value, 3);
    EXPECT_EQ(requests[4].data, block3);
}

// One detector takes all these images in turn, so an update must also work on a flash that already
// holds an earlier one.
TEST_F(FirmwareUpdate, TheFlashHoldsTheImageAfterwards)
{
    dev = openDetector();
    const struct {
        uint32_t size;
        // Twice the whole blocks in the size, plus 3: 1000 bytes give 2 * 3 + 3 = 9 and 204800
        // give 2 * 800 + 3 = 1603. 255 bytes more do not change the count, because the partial
        // block takes the place of the calls without requests.
        size_t calls;  // including the final call that gives 1
    } rows[] = {
        {256, 5}, {1000, 9}, {1024, 11}, {204800, 1603}, {204800 + 255, 1603},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const std::vector<uint8_t> image = makeImage(row.size);
        ovdev_fwu_context* c = begin(image);
        ASSERT_NE(c, nullptr);
        const std::vector<int> results = runToEnd(c);
        EXPECT_EQ(results.size(), row.calls);
        EXPECT_EQ(results.back(), 1);
        EXPECT_STREQ(c->status, "Finished");
        EXPECT_EQ(flashOf(image.size()), padded(image));
        const auto requests = firmwareRequests();
        ASSERT_GE(requests.size(), 2u);
        // The very last request is the read that checks the header, so the write is the one before
        // it.
        EXPECT_EQ(requests[requests.size() - 2].dir, Direction::Out);
        EXPECT_EQ(requests[requests.size() - 2].value, 0);  // the header last
        detector->clearControlLog();
    }
}

// Unlocking writes the unlock block and reads it back, up to ten times within one call. Ten wrong
// echoes make 20 requests and end the update; after nine the tenth attempt succeeds, also at 20.
// Three timeouts cost four attempts, hence 8. A refused write is not repeated and ends the update
// after a single request.
TEST_F(FirmwareUpdate, UnlockFailures)
{
    const struct {
        const char* name;
        std::function<void(ovusb::EmulatedDetector&)> fault;
        int result;
        int state;
        const char* status;
        size_t requests;
    } rows[] = {
        {"echo differs 10 times", [](auto& d) { d.flash().mismatchEchoes(10); }, 54, 4,
         "update initialization failed", 20},
        {"echo differs 9 times", [](auto& d) { d.flash().mismatchEchoes(9); }, 0, 1,
         "Writing firmware", 20},
        {"echo always short",
         [](auto& d) { d.injectFault({0xBD, Direction::In, FaultKind::ShortReply, 255, -1}); },
         54, 4, "update initialization failed", 20},
        {"echo times out 3 times",
         [](auto& d) { d.injectFault({0xBD, Direction::In, FaultKind::Timeout, 0, 3}); }, 0, 1,
         "Writing firmware", 8},
        {"unlock block refused",
         [](auto& d) { d.injectFault({0xBD, Direction::Out, FaultKind::Stall, 0, 1}); }, 54, 4,
         "write failed", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dev = openDetector();
        const std::vector<uint8_t> image = makeImage(1024);
        ovdev_fwu_context* c = begin(image);
        ASSERT_NE(c, nullptr);
        // Init sends no block requests, so the fault meets the first unlock attempt.
        row.fault(*detector);
        EXPECT_EQ(ovdev_fwu_run(c), row.result);
        EXPECT_EQ(c->state, row.state);
        EXPECT_STREQ(c->status, row.status);
        EXPECT_EQ(firmwareRequests().size(), row.requests);
        if (row.result != 0) {
            EXPECT_EQ(ov_get_error(), 54);
            EXPECT_STREQ(ov_get_error_string(), row.status);
            EXPECT_EQ(c->index, 0);
            EXPECT_EQ(c->last, 0);
            // A failed update stays ended: another call gives 1, the same result as after success.
            // Callers have to take the failure from the first nonzero result or from the status.
            EXPECT_EQ(ovdev_fwu_run(c), 1);
            EXPECT_EQ(detector->flash().block(0), EmulatedFlash::factoryHeader());
        }
    }
}

// Block writes are not retried, unlike block reads: one refusal ends the update with the old
// header still in place.
TEST_F(FirmwareUpdate, AFailedBlockWriteEndsTheUpdate)
{
    dev = openDetector();
    const std::vector<uint8_t> image = makeImage(1024);
    ovdev_fwu_context* c = begin(image);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(ovdev_fwu_run(c), 0);  // unlock
    ASSERT_EQ(ovdev_fwu_run(c), 0);  // block 1
    detector->injectFault({0xBD, Direction::Out, FaultKind::Stall, 0, 1});
    EXPECT_EQ(ovdev_fwu_run(c), 54);  // block 2
    EXPECT_EQ(ov_get_error(), 54);
    EXPECT_STREQ(ov_get_error_string(), "write failed");
    EXPECT_EQ(c->state, OVDEV_FWU_ENDED);
    EXPECT_STREQ(c->status, "write failed");
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(c->last, 0);
    EXPECT_EQ(ovdev_fwu_run(c), 1);
    // Unlock block, echo, block 1 and the refused block 2.
    EXPECT_EQ(firmwareRequests().size(), 4u);  // nothing after the failed write
    EXPECT_EQ(detector->flash().block(0), EmulatedFlash::factoryHeader());
}

// A failed read gives 32 but keeps state and index, so the caller can simply call again and the
// same block is read. Nine failures in a row are tolerated; the tenth ends the update with 54.
TEST_F(FirmwareUpdate, AFailedBlockReadIsRetriedAFewTimes)
{
    const struct {
        const char* name;
        ControlFault fault;
        int failedCalls;  // calls that give 32 before the next outcome
        int outcome;      // 1: the update finishes; 54: it ends with "read failed"
    } rows[] = {
        {"stall once", {0xBD, Direction::In, FaultKind::Stall, 0, 1}, 1, 1},
        {"short 9 times", {0xBD, Direction::In, FaultKind::ShortReply, 100, 9}, 9, 1},
        {"stall always", {0xBD, Direction::In, FaultKind::Stall, 0, -1}, 9, 54},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dev = openDetector();
        const std::vector<uint8_t> image = makeImage(1024);
        ovdev_fwu_context* c = begin(image);
        ASSERT_NE(c, nullptr);
        runUntilState(c, OVDEV_FWU_VERIFY);
        ASSERT_EQ(ovdev_fwu_run(c), 0);  // block 1 verified
        // Set only now, because an input fault set earlier would strike the unlock echo or block
        // 1.
        detector->injectFault(row.fault);
        detector->clearControlLog();
        for (int i = 0; i < row.failedCalls; ++i) {
            EXPECT_EQ(ovdev_fwu_run(c), 32);
            EXPECT_STREQ(ov_get_error_string(), "USB input error");
            EXPECT_EQ(c->state, OVDEV_FWU_VERIFY);
            EXPECT_STREQ(c->status, "Verifying firmware");
            EXPECT_EQ(c->index, 2);
        }
        // The log was cleared after block 1 passed, so only reads of block 2 may be in it.
        for (const auto& r : firmwareRequests())
            EXPECT_EQ(r.value, 2);  // the same block every time
        if (row.outcome == 54) {
            EXPECT_EQ(ovdev_fwu_run(c), 54);
            EXPECT_STREQ(ov_get_error_string(), "read failed");
            EXPECT_STREQ(c->status, "read failed");
            EXPECT_EQ(c->state, OVDEV_FWU_ENDED);
            EXPECT_EQ(ovdev_fwu_run(c), 1);
            EXPECT_EQ(detector->flash().block(0), EmulatedFlash::factoryHeader());
        } else {
            EXPECT_EQ(runToEnd(c).back(), 1);
            EXPECT_STREQ(c->status, "Finished");
            EXPECT_EQ(flashOf(image.size()), image);
        }
    }
}

// A mismatch adds one to fails. While fails is below allowed, the call still gives 0 and writing
// starts over from block 1; once they are equal, the update ends. With a bad cell and three tries,
// block 1 is therefore written three times although block 2 is the bad one.
TEST_F(FirmwareUpdate, VerificationFailures)
{
    const struct {
        const char* name;
        uint32_t size;
        uint16_t block;
        // In the 1000-byte image only offsets 0 to 231 of block 3 are image bytes. A fault at 231
        // is found, one at 240 lies in the fill and is not compared.
        int offset;
        int badWrites;  // -1: every write of the block
        int allowed;
        const char* status;
        int fails;
        int writesOfBlock1;
    } rows[] = {
        {"one bad write", 1024, 2, 0, 1, 1, "verification failed", 1, 1},
        {"one bad write, retry allowed", 1024, 2, 0, 1, 2, "Finished", 1, 2},
        {"bad cell, three tries", 1024, 2, 17, -1, 3, "verification failed", 3, 3},
        {"bad fill byte after the image", 1000, 3, 240, -1, 1, "Finished", 0, 1},
        {"bad last image byte", 1000, 3, 231, -1, 1, "verification failed", 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dev = openDetector();
        const std::vector<uint8_t> image = makeImage(row.size);
        ovdev_fwu_context* c = begin(image);
        ASSERT_NE(c, nullptr);
        // Must be set before the first mismatch, which is when it is compared with fails.
        c->allowed = row.allowed;
        detector->flash().corruptWrites(row.block, row.offset, row.badWrites);
        const std::vector<int> results = runToEnd(c);
        const bool finished = std::string(row.status) == "Finished";
        EXPECT_EQ(results.back(), finished ? 1 : 54);
        EXPECT_STREQ(c->status, row.status);
        EXPECT_EQ(c->fails, row.fails);
        int writes = 0;
        for (const auto& r : firmwareRequests())
            writes += r.dir == Direction::Out && r.value == 1;
        EXPECT_EQ(writes, row.writesOfBlock1);  // everything is written again after a failure
        if (finished) {
            EXPECT_EQ(detector->flash().state(), EmulatedFlash::State::HeaderWritten);
        } else {
            EXPECT_EQ(ov_get_error(), 54);
            EXPECT_STREQ(ov_get_error_string(), "verification failed");
            EXPECT_EQ(c->index, 0);
            EXPECT_EQ(c->last, 0);
            EXPECT_EQ(ovdev_fwu_run(c), 1);
            EXPECT_EQ(detector->flash().block(0), EmulatedFlash::factoryHeader());
        }
    }
}

// Finalizing writes the header and reads it back, up to ten times within one call. Unlike
// unlocking, a refused write does not end it: the read still follows and the pair is tried again,
// so requests strictly alternate. Two failed reads cost three attempts, or 6 requests. The state
// is ended afterwards in either case, so only result and status tell success from failure.
TEST_F(FirmwareUpdate, FinalizeFailures)
{
    const struct {
        const char* name;
        std::function<void(ovusb::EmulatedDetector&)> fault;
        int result;
        const char* status;
        size_t requests;  // in the finalize step
    } rows[] = {
        {"header never reads back equal", [](auto& d) { d.flash().mismatchHeaderReads(-1); }, 54,
         "update finalization failed", 20},
        {"header reads back equal at the 10th try",
         [](auto& d) { d.flash().mismatchHeaderReads(9); }, 0, "Finished", 20},
        {"header write always refused",
         [](auto& d) { d.injectFault({0xBD, Direction::Out, FaultKind::Stall, 0, -1}); }, 54,
         "update finalization failed", 20},
        {"header read fails twice",
         [](auto& d) { d.injectFault({0xBD, Direction::In, FaultKind::Stall, 0, 2}); }, 0,
         "Finished", 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dev = openDetector();
        const std::vector<uint8_t> image = makeImage(1024);
        ovdev_fwu_context* c = begin(image);
        ASSERT_NE(c, nullptr);
        runUntilState(c, OVDEV_FWU_FINALIZE);
        // runUntilState gives no sign of an early failure, so the state is checked before the
        // faults go in. Set sooner, they would hit the unlock step instead.
        ASSERT_EQ(c->state, OVDEV_FWU_FINALIZE);
        row.fault(*detector);
        detector->clearControlLog();
        EXPECT_EQ(ovdev_fwu_run(c), row.result);
        EXPECT_EQ(c->state, OVDEV_FWU_ENDED);
        EXPECT_STREQ(c->status, row.status);
        EXPECT_EQ(c->index, 0);
        EXPECT_EQ(c->last, 0);
        const auto requests = firmwareRequests();
        EXPECT_EQ(requests.size(), row.requests);
        for (size_t i = 0; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].dir, i % 2 ? Direction::In : Direction::Out);
            EXPECT_EQ(requests[i].value, 0);
        }
        if (row.result != 0) {
            EXPECT_EQ(ov_get_error(), 54);
            EXPECT_STREQ(ov_get_error_string(), "update finalization failed");
        }
        EXPECT_EQ(ovdev_fwu_run(c), 1);
    }
}

TEST_F(FirmwareUpdate, StatesOutsideTheStepsAndNullContexts)
{
    dev = openDetector();
    const std::vector<uint8_t> image = makeImage(1024);
    ovdev_fwu_context* c = begin(image);
    ASSERT_NE(c, nullptr);
    // The values just outside the states 0 to 4. Such a state must give an error without any
    // request to the device.
    for (int state : {-1, 5}) {
        c->state = state;
        ov_clear_errors();
        EXPECT_EQ(ovdev_fwu_run(c), -1);
        EXPECT_EQ(ov_get_error(), -1);
        EXPECT_STREQ(ov_get_error_string(), "general error");
    }
    EXPECT_TRUE(firmwareRequests().empty());
    // A null context is an invalid parameter for a run, but ending one succeeds.
    EXPECT_EQ(ovdev_fwu_run(nullptr), 48);
    EXPECT_EQ(ovdev_fwu_end(nullptr), 0);
}
