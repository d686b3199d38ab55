/*
 * Measures how far a reader trails the writer, with no regard to the other readers.
 */
#include "MultiReadBuffer.h"

#include <QDebug>

MultiReadBuffer::MultiReadBuffer(int samplesize, QObject* parent)
    : RingBuffer(samplesize, parent)
{
}

qlonglong MultiReadBuffer::getByteSize(uint pid) const
{
    if (pid == 0)
        return bsize();
    const uint n = npointers();
    if (pid >= n) {
        qWarning() << "invalid pointer " << pid << " >= " << n;
        return -1;
    }
    // Not clamped: a lapped reader gets more than the buffer holds.
    return pointer(0).position.load(std::memory_order_acquire)
        - pointer(pid).position.load(std::memory_order_relaxed);
}
