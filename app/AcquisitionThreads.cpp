/*
 * Searches the whole object tree below each root for OVSource and RFFTer objects and counts those
 * whose isRunning() holds at that moment; null roots are skipped.
 */
#include "AcquisitionThreads.h"

#include "OVSource.h"
#include "RFFTer.h"

namespace AcquisitionThreads {

int stillRunning(const QList<QObject*>& roots)
{
    int running = 0;
    for (QObject* root : roots) {
        if (!root)
            continue;
        for (const OVSource* source : root->findChildren<OVSource*>())
            running += source->isRunning() ? 1 : 0;
        for (const RFFTer* fft : root->findChildren<RFFTer*>())
            running += fft->isRunning() ? 1 : 0;
    }
    return running;
}

}  // namespace AcquisitionThreads
