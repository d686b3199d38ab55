#include "LastError.h"

#include "ov.h"

namespace {
int lastCode = 0;
const char* lastMessage = "";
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
    lastCode = code;
    lastMessage = text;
    return code;
}

int ov_reset_error()
{
    return ov_set_error_message(OV_OK, "success");
}

extern "C" {

int ov_get_error(void)
{
    return lastCode;
}

const char* ov_get_error_string(void)
{
    return lastMessage;
}

void ov_clear_errors(void)
{
    ov_set_error_message(OV_OK, "");
}

}  // extern "C"
