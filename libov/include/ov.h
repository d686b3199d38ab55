/*
 * libov: device library of the Orvantec QRD80 optical power detectors.
 *
 * Plain C interface. Every operation on a device takes the handle first;
 * int results are 0 for success or an error code (OV_ERR_*), which is also
 * stored as the process-wide last error. Getters return their value or a
 * sentinel. The library starts no thread and takes no lock; the last error
 * is shared by all threads and is always read as a whole pair: after one of
 * ov_get_error and ov_get_error_string, the other gives the matching half,
 * even when another thread has failed in between.
 */
#ifndef OV_H
#define OV_H

#include <stddef.h>
#include <stdint.h>

#if defined(OV_BUILDING_LIBRARY)
#define OV_API __attribute__((visibility("default")))
#else
#define OV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Error codes. 33 and 51 exist in the table, but no operation sets them. */
enum {
    OV_OK = 0,
    OV_ERR_USB = 32,
    OV_ERR_TIMEOUT = 33,
    OV_ERR_USB_SPEED = 34,
    OV_ERR_INVALID_PARAMETERS = 48,
    OV_ERR_OUT_OF_MEMORY = 49,
    OV_ERR_INVALID_DEVICE = 50,
    OV_ERR_CHECKSUM = 51,
    OV_ERR_BAD_SETTINGS = 52,
    OV_ERR_NOT_IMPLEMENTED = 53,
    OV_ERR_FIRMWARE = 54,
    OV_ERR_GENERAL = -1
};

/* USB identities. */
enum {
    OV_VID = 0x2E9D,
    OV_PID_DETECTOR = 0x0080,
    OV_PID_BOOTLOADER = 0x007F,
    OV_VID_OTHER = 0x04B4,
    OV_PID_OTHER = 0x0070
};

/* Vendor request codes; every request is vendor type, device recipient. */
enum {
    OV_REQ_PING = 0x00,
    OV_REQ_RESET = 0x21,
    OV_REQ_DEVINFO = 0x30,
    OV_REQ_BOOTLOADER_PROBE = 0xA0,
    OV_REQ_RESET_EP = 0xB0,
    OV_REQ_FIRMWARE_BLOCK = 0xBD,
    OV_REQ_ADC_REGISTER = 0xC0,
    OV_REQ_PORT_CONFIG = 0xC8,
    OV_REQ_PORT_LEVEL = 0xC9,
    OV_REQ_SET_PIN = 0xCC,
    OV_REQ_READ_PIN = 0xCD
};

#define OV_REQUEST_TIMEOUT_MS 1000

/* Pins (detector switches). */
enum {
    OV_PIN_HIGHGAIN = 0,
    OV_PIN_ANTIALIAS = 1,
    OV_PIN_POWERDOWN = 2,
    OV_PIN_ADCCLOCK = 3,
    OV_PIN_P1_SELECT = 8,
    OV_PIN_P2_SELECT = 9
};

/* Digital ports. */
enum { NPORTS = 7 };
enum {
    PORT_MODE_DIGITAL_IN = 0,
    PORT_MODE_DIGITAL_OUT = 1,
    PORT_MODE_STREAM_IN = 2,
    PORT_MODE_ANALOG_OUT = 3,
    PORT_MODE_PWM = 4,
    PORT_MODE_PULSE = 5
};

/* ov_get_value selectors. */
enum {
    OV_VALUE_SERIAL = 0,
    OV_VALUE_PRODUCT = 1,
    OV_VALUE_FWVERSION = 2,
    OV_VALUE_SAMPLERATE = 3,
    OV_VALUE_ADCBITS = 4,
    OV_VALUE_USBVID = 32,
    OV_VALUE_USBPID = 33,
    OV_VALUE_CALIBRATION1 = 48,
    OV_VALUE_CALIBRATION2 = 49,
    OV_VALUE_CALIBRATION3 = 50,
    OV_VALUE_CALIBRATION4 = 51
};

typedef struct ov_device ov_device;

typedef struct ov_version_triple {
    uint8_t major;
    uint8_t minor;
    uint8_t patch;
} ov_version_triple;

/* Information block as the detector sends it (vendor request 0x30). */
typedef struct ov_fw_devinfo {
    uint8_t reserved;
    ov_version_triple fwversion;
    char serial[15]; /* not necessarily zero-terminated */
    uint8_t adcbits;
    uint32_t samplerate;
    float calibration[12]; /* six pairs of (scale, offset), microwatts per code */
} ov_fw_devinfo;

/* One entry of the device list. */
typedef struct ov_device_info {
    char product[32];
    char serial[15];
    char serial_end; /* always 0 */
    uint32_t samplerate;
    uint8_t adcbits;
    ov_version_triple fwversion;
} ov_device_info;

typedef struct ov_calibration {
    double scale;
    double offset;
} ov_calibration;

#pragma pack(push, 1)
typedef struct ov_port_config {
    uint8_t mode;
    uint8_t level;
    uint32_t period;
    uint32_t high; /* high time (PWM) or pulse length (pulse) */
} ov_port_config;
#pragma pack(pop)

typedef struct ovdev_fwu_context {
    ov_device* device;
    const uint8_t* image; /* not copied: the caller keeps it alive */
    int32_t size;
    int32_t blocksize;
    int32_t state;
    const char* status;
    int32_t index;
    int32_t last;
    int32_t fails;
    int32_t allowed;
} ovdev_fwu_context;

/* Firmware-update states. */
enum {
    OVDEV_FWU_UNLOCK = 0,
    OVDEV_FWU_WRITE = 1,
    OVDEV_FWU_VERIFY = 2,
    OVDEV_FWU_FINALIZE = 3,
    OVDEV_FWU_ENDED = 4
};

/* Data callback of the continuous transfer: the packet's words (valid only
 * during the call), their count, 1 when marked packets were dropped since the
 * previous call, and the caller's pointer. Return 0 to stop streaming. */
typedef int (*ov_transfer_callback)(uint16_t* words, int count, int data_lost, void* user);

#ifdef __cplusplus
static_assert(sizeof(ov_version_triple) == 3, "ov_version_triple is 3 bytes");
static_assert(sizeof(ov_fw_devinfo) == 72, "ov_fw_devinfo is 72 bytes");
static_assert(offsetof(ov_fw_devinfo, serial) == 4, "serial at byte 4");
static_assert(offsetof(ov_fw_devinfo, adcbits) == 19, "ADC bits at byte 19");
static_assert(offsetof(ov_fw_devinfo, samplerate) == 20, "rate at byte 20");
static_assert(offsetof(ov_fw_devinfo, calibration) == 24, "pairs from byte 24");
static_assert(sizeof(ov_device_info) == 56, "ov_device_info is 56 bytes");
static_assert(offsetof(ov_device_info, serial) == 32, "serial at byte 32");
static_assert(offsetof(ov_device_info, serial_end) == 47, "terminator at byte 47");
static_assert(offsetof(ov_device_info, samplerate) == 48, "rate at byte 48");
static_assert(offsetof(ov_device_info, adcbits) == 52, "ADC bits at byte 52");
static_assert(offsetof(ov_device_info, fwversion) == 53, "firmware at byte 53");
static_assert(sizeof(ov_calibration) == 16, "ov_calibration is 16 bytes");
static_assert(sizeof(ov_port_config) == 10, "ov_port_config is 10 bytes");
static_assert(offsetof(ov_port_config, period) == 2, "period at byte 2");
static_assert(offsetof(ov_port_config, high) == 6, "high time at byte 6");
#endif

/* +infinity: the bad values of floating-point getters. */
OV_API extern const float OV_BAD_FLOAT;
OV_API extern const double OV_BAD_DOUBLE;

/* Library, version and last error. */
OV_API int ov_init(void);
OV_API void ov_exit(void);
OV_API ov_version_triple ov_version(void);
OV_API int ov_version_intify(ov_version_triple version);
OV_API int ov_get_error(void);
OV_API const char* ov_get_error_string(void);
OV_API void ov_clear_errors(void);

/* Devices and identity. */
OV_API ov_device_info* ov_list_devices(int* count);
OV_API void ov_free_device_list(ov_device_info* list);
OV_API ov_device* ov_open_device(void);
OV_API ov_device* ov_open_from_serial(const char* text);
OV_API int ov_close_device(ov_device* dev);
OV_API int ov_is_okay(ov_device* dev);
OV_API ov_device_info ov_get_device_info(ov_device* dev);
OV_API int ov_get_usb_speed(ov_device* dev);
OV_API uint16_t ov_get_usbvid(ov_device* dev);
OV_API uint16_t ov_get_usbpid(ov_device* dev);
OV_API int ovdev_is_cybootloader(ov_device* dev);
OV_API int ovdev_write_product(ov_device* dev, char product[32]);
OV_API char* ovdev_get_product(ov_device* dev);
OV_API ov_fw_devinfo* ovdev_get_fw_devinfo(ov_device* dev);

/* Information block, calibration and responsivity. */
OV_API const char* ov_get_serial(ov_device* dev);
OV_API const char* ov_get_product(ov_device* dev);
OV_API ov_version_triple ov_get_fwversion(ov_device* dev);
OV_API int ov_get_fwversion_int(ov_device* dev);
OV_API uint32_t ov_get_samplerate(ov_device* dev);
OV_API uint8_t ov_get_adcbits(ov_device* dev);
OV_API int ov_get_value(ov_device* dev, int selector, void* out);
OV_API int ovdev_is_balanced(ov_device* dev);
OV_API int ov_get_peak_responsivity(ov_device* dev);
OV_API ov_calibration ov_get_calibration(ov_device* dev, int type);
OV_API ov_calibration ov_get_rel_calibration(ov_device* dev, int type, double wavelength);
OV_API double ov_get_rel_responsivity(ov_device* dev, double wavelength);

/* Vendor requests, pins, ports and ADC test patterns. */
OV_API int ov_in_request(ov_device* dev, uint8_t request, uint16_t value, uint16_t index,
                         void* data, uint16_t length, int timeout_ms);
OV_API int ov_out_request(ov_device* dev, uint8_t request, uint16_t value, uint16_t index,
                          void* data, uint16_t length, int timeout_ms);
OV_API int ov_reset_device(ov_device* dev);
OV_API int ov_resetep(ov_device* dev);
OV_API int ov_read_pin(ov_device* dev, int pin);
OV_API int ov_set_pin(ov_device* dev, int pin, int level);
OV_API int ov_read_highgain(ov_device* dev);
OV_API int ov_read_antialias(ov_device* dev);
OV_API int ov_read_powerdown(ov_device* dev);
OV_API int ov_read_adcclock(ov_device* dev);
OV_API int ov_read_p1_select(ov_device* dev);
OV_API int ov_read_p2_select(ov_device* dev);
OV_API int ov_set_highgain(ov_device* dev, int level);
OV_API int ov_set_antialias(ov_device* dev, int level);
OV_API int ov_set_powerdown(ov_device* dev, int level);
OV_API int ov_set_adcclock(ov_device* dev, int level);
OV_API int ov_set_p1_select(ov_device* dev, int level);
OV_API int ov_set_p2_select(ov_device* dev, int level);
OV_API int ov_port_drive(ov_device* dev, unsigned port, int level);
OV_API int ov_port_pwm(ov_device* dev, unsigned port, uint32_t high, uint32_t period);
OV_API int ov_port_pulse(ov_device* dev, unsigned port, uint32_t length);
OV_API int ov_port_read(ov_device* dev, unsigned port);
OV_API int ov_port_read_config(ov_device* dev, unsigned port, ov_port_config* config);
OV_API int ov_port_set_config(ov_device* dev, unsigned port, const ov_port_config* config);
OV_API int ov_test_normal(ov_device* dev);
OV_API int ov_test_checkerboard(ov_device* dev);
OV_API int ov_test_pn9(ov_device* dev);
OV_API int ov_test_user(ov_device* dev, uint16_t pattern);

/* Streaming and captures. */
OV_API int ov_start_continuous_transfer(ov_device* dev, ov_transfer_callback callback, void* user);
OV_API int ov_get_raw_data(ov_device* dev, uint64_t count, uint16_t* buffer);
OV_API int ov_get_processed_data(ov_device* dev, uint64_t count, int decimation, int calibrate,
                                 void* buffer);
OV_API int ov_get_raw_data_triggered(ov_device* dev, uint64_t count, uint16_t* buffer, int mode,
                                     uint64_t holdoff);
OV_API int ov_get_raw_data_triggered_repeat(ov_device* dev, uint64_t count, uint16_t* buffer,
                                            int mode, uint64_t holdoff,
                                            uint64_t samples_per_trigger);

/* Firmware update. */
OV_API ovdev_fwu_context* ovdev_fwu_init(ov_device* dev, const uint8_t* image, uint32_t size);
OV_API int ovdev_fwu_run(ovdev_fwu_context* context);
OV_API int ovdev_fwu_end(ovdev_fwu_context* context);

#ifdef __cplusplus
}
#endif

#endif /* OV_H */
