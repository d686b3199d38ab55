#ifndef MULTIREADBUFFER_H
#define MULTIREADBUFFER_H

#include "RingBuffer.h"

/*
 * A ring buffer whose writer never waits: every reader trails only the
 * writer. A reader that falls a buffer or more behind reads data that has
 * been overwritten; readers that care check isLapped() and move on with
 * skipToNewest() or seekFromHead().
 */
class MultiReadBuffer : public RingBuffer {
    Q_OBJECT

public:
    explicit MultiReadBuffer(int samplesize = 4, QObject* parent = nullptr);

    Q_INVOKABLE qlonglong getByteSize(uint pid) const override;
};

#endif // MULTIREADBUFFER_H
