// Real detectors through libusb-1.0. Linux has no driver interface classes:
// the accepted USB ids form the first class, in a stable order (bus, then port
// path), and the second class is empty.
#ifndef OV_LIBUSB_BACKEND_H
#define OV_LIBUSB_BACKEND_H

#include <memory>

#include "transport/Transport.h"

struct libusb_context;

namespace ovusb {

class LibusbContext;

class LibusbBackend : public Backend {
public:
    LibusbBackend();

    int count(int deviceClass) override;
    std::unique_ptr<Device> open(int deviceClass, int index, Access access) override;

private:
    std::shared_ptr<LibusbContext> context_;  // null when libusb could not start
};

}  // namespace ovusb

#endif
