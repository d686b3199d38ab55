// The USB identities the library works with: the detector, its bootloader,
// and the one other accepted device. Every other device is skipped.
#ifndef OV_ACCEPTED_IDS_H
#define OV_ACCEPTED_IDS_H

#include <cstdint>

#include "ov.h"

inline bool ov_accepted_ids(uint16_t vid, uint16_t pid)
{
    return (vid == OV_VID && (pid == OV_PID_DETECTOR || pid == OV_PID_BOOTLOADER)) ||
           (vid == OV_VID_OTHER && pid == OV_PID_OTHER);
}

#endif
