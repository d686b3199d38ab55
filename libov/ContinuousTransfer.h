// The isochronous streaming loop, for the library's own callers that must be
// able to stop it promptly from another thread.
#ifndef OV_CONTINUOUS_TRANSFER_H
#define OV_CONTINUOUS_TRANSFER_H

#include "ov.h"

namespace ovtransfer {

// Asked on the streaming thread while it waits for the detector; nonzero
// when the run is to end.
using StopPoll = int (*)(void* user);

// Waits for the detector are cut into slices of this many milliseconds when
// the loop has a stop poll: a stop is seen within about one slice.
constexpr unsigned kStopSliceMs = 20;

// ov_start_continuous_transfer, with a stop poll (or none: exactly that
// function). With one, the loop asks it between the slices of every wait
// for a transfer (the slices add up to the same 1500 ms), and a stop, asked
// by the poll or by the callback's 0, cancels the transfers in flight before
// they are drained: at a slow rate the drain would otherwise wait for
// transfers that take seconds to fill. Nothing of a cancelled transfer was
// ever to be delivered, so a stop loses no data the callback would have had.
int startContinuousTransfer(ov_device* dev, ov_transfer_callback callback, void* user,
                            StopPoll stop);

}  // namespace ovtransfer

#endif
