// The acquisition threads of the program's scene: the device source's and
// the FFT thread's. At the end of the program the scene, and the buffers
// they write and read with it, must not be torn down while one still runs.
#ifndef ACQUISITIONTHREADS_H
#define ACQUISITIONTHREADS_H

#include <QList>
#include <QObject>

namespace AcquisitionThreads {

// How many of them, below these objects, still run.
int stillRunning(const QList<QObject*>& roots);

}  // namespace AcquisitionThreads

#endif // ACQUISITIONTHREADS_H
