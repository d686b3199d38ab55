#ifndef RINGFRAMES_H
#define RINGFRAMES_H

#include "RingBuffer.h"

#include <QObject>

/* The ring buffer an item's input names, or null when it is none: any other
 * object means "no input". */
inline RingBuffer* asRingBuffer(QObject* input)
{
    return qobject_cast<RingBuffer*>(input);
}

/* Whether pid is a reader pointer of ring (pointer 0 is the writer's). */
inline bool isReaderPointer(const RingBuffer& ring, int pid)
{
    return pid >= 1 && uint(pid) < ring.npointers();
}

/*
 * Hands take(const void* frame, int samples) every whole frame of
 * frameSamples samples of sampleBytes bytes that is available at reader pid
 * when the call starts, oldest first, committing each after take(). Data the
 * writer adds meanwhile waits for the next call, so a fast writer cannot keep
 * the reader here. Gives the number of frames read.
 */
template <typename Take>
int readAvailableFrames(RingBuffer& ring, uint pid, int frameSamples, int sampleBytes, Take take)
{
    if (frameSamples <= 0 || sampleBytes <= 0)
        return 0;
    const qint64 frameBytes = qint64(frameSamples) * sampleBytes;
    const qint64 frames = ring.getByteSize(pid) / frameBytes;
    int read = 0;
    for (; read < frames; ++read) {
        const void* frame = ring.requestFrame(pid, frameSamples, sampleBytes);
        if (!frame)
            break;
        take(frame, frameSamples);
        ring.commitFrame(pid);
    }
    return read;
}

#endif // RINGFRAMES_H
