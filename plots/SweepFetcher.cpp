#include "SweepFetcher.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "RingBuffer.h"
#include "Triggerer.h"

namespace {

inline float toStored(uint8_t v) { return float(v); }
inline float toStored(float v) { return v; }
inline float toStored(double v) { return float(v); }

} // namespace

SweepFetcher::Shape SweepFetcher::fitStore(qint64 sweepsize, qint64 kept, qint64 maxTexels)
{
    qint64 slotCount = kept + 1;
    /* Compared by division: the product can pass 64 bits. */
    if (sweepsize > maxTexels / slotCount)
        slotCount = maxTexels / sweepsize;
    if (slotCount < 2) {
        slotCount = 2;
        sweepsize = maxTexels / 2;
    }
    return {sweepsize, slotCount};
}

void SweepFetcher::resize(qint64 sweepsize, int slotCount)
{
    m_sweepsize = std::max<qint64>(sweepsize, 0);
    m_nslots = std::max(slotCount, 0);
    m_sweephead = 0;
    m_sweepfill = 0;
    m_wrapped = false;
    m_nfilled = 0;
    m_fresh = true;
}

void SweepFetcher::resetFill()
{
    m_sweephead = 0;
    m_wrapped = false;
    dropSweep();
}

void SweepFetcher::setInput(RingBuffer* ring, uint pointerId)
{
    if (ring == m_ring && pointerId == m_pointerId)
        return;
    m_ring = ring;
    m_pointerId = pointerId;
    m_warnedSamplesize = 0;
    m_warnedPointer = false;
    dropSweep();
}

void SweepFetcher::dropSweep()
{
    m_sweepfill = 0;
    m_startOffset = 0;
    m_fresh = true;
}

void SweepFetcher::updateFilled()
{
    m_nfilled = m_wrapped ? m_nslots - 1 : std::max(m_sweephead - 1, 0);
}

SweepFetcher::Result SweepFetcher::fetch(Store& store)
{
    if (!m_ring || m_nslots <= 0 || m_sweepsize <= 0 || m_ring->framesize() <= 0)
        return {};
    if (m_pointerId == 0 || m_pointerId >= m_ring->npointers()) {
        /* Pointer 0 is the writer's: reading there would move the writer. */
        if (!m_warnedPointer) {
            qWarning() << "oscilloscope: no reader pointer" << m_pointerId << "on its buffer of"
                       << m_ring->npointers() << "pointers";
            m_warnedPointer = true;
        }
        return {};
    }
    const int samplesize = m_ring->samplesize();
    switch (samplesize) {
    case 1:
        return fetchAs<uint8_t>(store);
    case 4:
        return fetchAs<float>(store);
    case 8:
        return fetchAs<double>(store);
    default:
        /* Once per ring and size, not at every frame. */
        if (samplesize != m_warnedSamplesize) {
            qWarning() << "unknown sample type of in buffer";
            m_warnedSamplesize = samplesize;
        }
        return {};
    }
}

template <typename T>
SweepFetcher::Result SweepFetcher::fetchAs(Store& store)
{
    Result result;
    if (!m_fresh && m_sweepfill < m_sweepsize && m_ring->getAbsolutePosition(m_pointerId) != m_readerAt) {
        /* The ring was reset or resized under the sweep: what follows is
         * not the continuation of what is in the slot. */
        dropSweep();
    }
    if (m_fresh) {
        startSweep<T>(store, false, result);
    } else if (m_sweepfill < m_sweepsize) {
        copy<T>(store, result);
        return result;
    } else {
        startSweep<T>(store, true, result);
    }
    updateFilled();
    return result;
}

template <typename T>
bool SweepFetcher::startSweep(Store& store, bool advance, Result& result)
{
    RingBuffer* ring = m_ring;
    const uint pid = m_pointerId;
    const int fs = ring->framesize();
    int offset = 0;
    if (m_triggerer && m_triggerer->enabled()) {
        const qint64 p = m_triggerer->findTrigger();
        if (p <= 0)
            return false;
        offset = int(p % fs);
        ring->seekTo(pid, p - offset);
        if (ring->getAbsolutePosition(pid) % fs != 0)
            qWarning() << "buffer not at abs pos";
        if (ring->isLapped(pid)) {
            /* The trigger lies before the oldest sample still held: wait
             * for the next one rather than copy overwritten samples. */
            return false;
        }
    } else {
        const qint64 available = ring->getByteSize(pid) / ring->samplesize();
        if (ring->isLapped(pid) || available > m_sweepsize) {
            /* One sweep behind the writer, on the frame grid; never further
             * back than the ring still holds. */
            const qint64 keep = m_sweepsize - m_sweepsize % fs;
            if (keep < ring->size())
                ring->seekFromHead(pid, -keep);
            if (ring->isLapped(pid))
                ring->skipToNewest(pid, keep, fs);
        }
    }
    if (advance) {
        if (++m_sweephead >= m_nslots) {
            m_sweephead = 0;
            m_wrapped = true;
        }
    }
    m_sweepfill = 0;
    m_startOffset = offset;
    m_fresh = false;
    copy<T>(store, result);
    return true;
}

template <typename T>
void SweepFetcher::copy(Store& store, Result& result)
{
    RingBuffer* ring = m_ring;
    const uint pid = m_pointerId;
    const int fs = ring->framesize();
    const qint64 available = ring->getByteSize(pid) / ring->samplesize() - m_startOffset;
    m_readerAt = ring->getAbsolutePosition(pid);
    if (available <= 0)
        return;
    const qint64 m = std::min(m_sweepsize - m_sweepfill, available);
    const qint64 first = qint64(m_sweephead) * m_sweepsize + m_sweepfill;
    float* out = store.map(first, m);
    if (!out) {
        qCritical() << "could not map gl buffer";
        qCritical() << "start: " << first * qint64(sizeof(float));
        qCritical() << "length: " << m * qint64(sizeof(float));
        store.unmap();
        return;
    }
    qint64 copied = 0;
    bool lapped = false;
    while (m_sweepfill < m_sweepsize && copied < m) {
        const auto* frame = static_cast<const T*>(ring->requestFrame(pid, fs, int(sizeof(T))));
        if (!frame)
            break;
        if (ring->samplesize() != int(sizeof(T))) {
            /* The ring changed type since the fetch looked: held, it no
             * longer can, and the next fetch reads it as it now is. */
            ring->releaseFrame(pid);
            break;
        }
        const int end = int(std::min<qint64>(fs, m_startOffset + m_sweepsize - m_sweepfill));
        const int n = end - m_startOffset;
        if (copied + n > m) {
            /* Committed by the writer after the range was mapped: next frame. */
            ring->releaseFrame(pid);
            break;
        }
        for (int i = 0; i < n; ++i)
            out[copied + i] = toStored(frame[m_startOffset + i]);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (ring->isLapped(pid)) {
            /* The writer came round over the frame while it was copied. */
            ring->releaseFrame(pid);
            lapped = true;
            break;
        }
        ring->commitFrame(pid);
        copied += n;
        m_sweepfill += n;
        m_startOffset = 0;
    }
    store.unmap();
    m_readerAt = ring->getAbsolutePosition(pid);
    if (lapped) {
        dropSweep();
        return;
    }
    result.completed = m_sweepfill == m_sweepsize;
}
