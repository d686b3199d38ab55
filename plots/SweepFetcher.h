#ifndef SWEEPFETCHER_H
#define SWEEPFETCHER_H

#include <QtGlobal>

class RingBuffer;
class Triggerer;

/*
 * The oscilloscope's sweep bookkeeping and its fetch from a ring buffer,
 * without any GL: the renderer hands it a Store that maps a range of the GPU
 * sweep store, the tests a plain array.
 *
 * The store holds nslots sweeps of sweepsize floats; slot sweephead is the
 * sweep being filled (up to sweepfill), the slots before it (modulo nslots)
 * the older ones. Each fetch continues the current sweep, or, once it is
 * complete, starts the next one at the next trigger position (trigger
 * enabled) or at the newest data (free run).
 *
 * A sweep is only ever made of samples read in one go from one reader: after
 * a fill reset, a resize, a new input, a reset or resize of the ring under
 * the reader, or a reader that the writer has lapped, the sweep in progress
 * is dropped and the next one starts afresh in the same slot.
 */
class SweepFetcher {
public:
    /* Write access to a range of the sweep store, counted in floats. */
    class Store {
    public:
        virtual ~Store() = default;
        /* count floats from float first, or null when they cannot be had. */
        virtual float* map(qint64 first, qint64 count) = 0;
        virtual void unmap() = 0;
    };

    struct Result {
        /* True when this fetch completed the sweep in slot sweephead(). */
        bool completed = false;
    };

    /* The store that fits a buffer texture of at most maxTexels floats for
     * kept sweeps plus the one being filled: fewer slots when they do not
     * fit, and at least two, of maxTexels / 2 samples when even one slot
     * does not fit beside the current one. */
    struct Shape {
        qint64 sweepsize;
        qint64 slotCount;
    };
    static Shape fitStore(qint64 sweepsize, qint64 kept, qint64 maxTexels);

    /* A store of slotCount sweeps of sweepsize samples, all empty. */
    void resize(qint64 sweepsize, int slotCount);
    /* Restarts at slot 0; older slots keep their samples until overwritten. */
    void resetFill();
    /* The ring and reader pointer read from; a change drops the sweep in
     * progress. */
    void setInput(RingBuffer* ring, uint pointerId);
    void setTriggerer(Triggerer* triggerer) { m_triggerer = triggerer; }

    /* One drawn frame's work; see the class comment. */
    Result fetch(Store& store);

    qint64 sweepsize() const { return m_sweepsize; }
    int nslots() const { return m_nslots; }
    int sweephead() const { return m_sweephead; }
    qint64 sweepfill() const { return m_sweepfill; }
    bool wrapped() const { return m_wrapped; }
    int nfilled() const { return m_nfilled; }
    int startOffset() const { return m_startOffset; }
    /* True while the current slot waits for a fresh start. */
    bool awaitingStart() const { return m_fresh; }
    RingBuffer* ring() const { return m_ring; }
    uint pointerId() const { return m_pointerId; }

private:
    template <typename T>
    Result fetchAs(Store& store);
    template <typename T>
    bool startSweep(Store& store, bool advance, Result& result);
    template <typename T>
    void copy(Store& store, Result& result);
    void dropSweep();
    void updateFilled();

    RingBuffer* m_ring = nullptr;
    uint m_pointerId = 1;
    Triggerer* m_triggerer = nullptr;
    qint64 m_sweepsize = 0;
    int m_nslots = 0;
    int m_sweephead = 0;
    qint64 m_sweepfill = 0;
    bool m_wrapped = false;
    int m_nfilled = 0;
    int m_startOffset = 0;
    /* The current slot holds no sweep in progress: the next fetch starts
     * one there without moving on. */
    bool m_fresh = true;
    /* Where this fetcher left its reader: anything else means someone reset
     * or resized the ring under it. */
    qint64 m_readerAt = -1;
    int m_warnedSamplesize = 0;
    bool m_warnedPointer = false;
};

#endif // SWEEPFETCHER_H
