// Control requests used inside the library.
#ifndef OV_REQUESTS_H
#define OV_REQUESTS_H

#include "ov.h"

// An IN request that must answer exactly `length` bytes: a short reply is a
// failure (32 "USB input error"), never a partly stale record.
int ov_in_request_exact(ov_device* dev, uint8_t request, uint16_t value, uint16_t index,
                        void* data, uint16_t length);

#endif
