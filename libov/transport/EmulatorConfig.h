// The emulated detectors that the environment describes.
//
// TESSIVANE_EMULATOR selects the emulated detector instead of USB:
//   "1" or "default"  one balanced 1550-nm FC detector, 80 MS/s, firmware 1.0.2, SuperSpeed
//   "none"            the emulator with no device attached
//   otherwise         devices separated by ';', each a ','-separated list of key=value:
//     kind=detector|bootloader|other|foreign   (sets the USB ids; default detector)
//     vid=0x2E9D pid=0x0080                     (explicit ids instead of kind)
//     class=0|1  serial=QRD80-D2345-IC7  fw=1.0.2  rate=80000000  bits=14
//     speed=super|high|full
//   and for the sample stream:
//     signal=ramp|sine|constant  level=0..16383  amplitude=0..8192  freq=Hz  noise=rms  seed=N
//     sync=low|high|PERIOD/HIGH[/PHASE]  trig=...   (square waves in samples)
//     pacing=real|none  packet=WORDS   (1 to 24576; above 5120 when paced, so that a
//                                       packet can carry the loss marker)
//   rate is at least 1; an empty entry is refused; at most 255 devices per class
//   (the listing counts them in 8 bits).
// Nothing else is read: no file, no command.
#ifndef OV_EMULATOR_CONFIG_H
#define OV_EMULATOR_CONFIG_H

#include <string>
#include <vector>

#include "transport/EmulatedDetector.h"

namespace ovusb {

// Parses a description; false with a message in *error when it is malformed.
bool parseEmulatorConfig(const std::string& text, std::vector<EmulatedDeviceSpec>* devices,
                         std::string* error);

}  // namespace ovusb

#endif
