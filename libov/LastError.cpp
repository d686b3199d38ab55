#include "LastError.h"

#include <atomic>
#include <cstdint>
#include <thread>

#include "ov.h"

namespace {

// The pair is published under a sequence count (odd while a writer stores
// it), so a reader never takes the code of one failure with the text of
// another. Writers are rare (failures and resets) and hold the count for two
// stores only; readers never wait on anything but a writer in those stores.
std::atomic<uint32_t> sequence{0};
std::atomic<int> lastCode{0};
std::atomic<const char*> lastMessage{""};

struct Snapshot {
    uint32_t sequence;
    int code;
    const char* message;
};

Snapshot readPair()
{
    for (;;) {
        const uint32_t before = sequence.load();
        if (before & 1u) {
            std::this_thread::yield();
            continue;
        }
        const int code = lastCode.load();
        const char* message = lastMessage.load();
        if (sequence.load() == before)
            return {before, code, message};
    }
}

// The two getters are separate calls: a thread that has read one half of a
// pair gets the other half of that same pair next, even when another thread
// has failed in between. Either getter called again starts a new pair.
enum class Pending { None, Code, Message };
thread_local Snapshot readerPair{0, 0, ""};
thread_local Pending readerPending = Pending::None;

}  // namespace

const char* ov_error_text(int code)
{
    switch (code) {
    case OV_OK: return "success";
    case OV_ERR_USB: return "generic usb error";
    case OV_ERR_TIMEOUT: return "timeout while communicating with the device";
    case OV_ERR_USB_SPEED: return "usb connection speed error";
    case OV_ERR_INVALID_PARAMETERS: return "invalid parameters passed";
    case OV_ERR_OUT_OF_MEMORY: return "could not allocate memory";
    case OV_ERR_INVALID_DEVICE: return "invalid device";
    case OV_ERR_CHECKSUM: return "bad checksum or signature";
    case OV_ERR_BAD_SETTINGS: return "settings stored on the device are not configured correctly";
    case OV_ERR_NOT_IMPLEMENTED: return "A required feature is currently not implemented";
    case OV_ERR_FIRMWARE: return "error occured in firmware on the device";
    case OV_ERR_GENERAL: return "general error";
    default: return "unknown error";
    }
}

int ov_set_error(int code)
{
    return ov_set_error_message(code, ov_error_text(code));
}

int ov_set_error_message(int code, const char* text)
{
    uint32_t current = sequence.load();
    for (;;) {
        if (current & 1u) {
            std::this_thread::yield();
            current = sequence.load();
            continue;
        }
        if (sequence.compare_exchange_weak(current, current + 1))
            break;
    }
    lastCode.store(code);
    lastMessage.store(text);
    sequence.store(current + 2);
    // This thread's own failure is what it reads next, not an older half pair.
    readerPending = Pending::None;
    return code;
}

int ov_reset_error()
{
    return ov_set_error_message(OV_OK, "success");
}

extern "C" {

int ov_get_error(void)
{
    if (readerPending == Pending::Code) {
        readerPending = Pending::None;
        return readerPair.code;
    }
    readerPair = readPair();
    readerPending = Pending::Message;
    return readerPair.code;
}

const char* ov_get_error_string(void)
{
    if (readerPending == Pending::Message) {
        readerPending = Pending::None;
        return readerPair.message;
    }
    readerPair = readPair();
    readerPending = Pending::Code;
    return readerPair.message;
}

void ov_clear_errors(void)
{
    ov_set_error_message(OV_OK, "");
}

}  // extern "C"
