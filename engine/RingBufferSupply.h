#ifndef RINGBUFFERSUPPLY_H
#define RINGBUFFERSUPPLY_H

#include <QDebug>

#include <atomic>
#include <cstdint>

#include "RingBuffer.h"
#include "ov_stream.h"

/* Splits n digital bytes (bit 0 sync, bit 1 trigger) in place: sync keeps
 * bit 0 and trig gets bit 1. On local restrict pointers, in whole blocks
 * of 32: a byte store may alias anything, and the compiler's cheap cost
 * model at -O2 vectorises no loop that needs a check or a remainder; the
 * tail goes one by one. */
inline void splitSyncTrigger(int n, uint8_t* __restrict sync, uint8_t* __restrict trig)
{
    int i = 0;
    for (; i + 32 <= n; i += 32)
        for (int j = 0; j < 32; ++j) {
            const uint8_t bits = sync[i + j];
            trig[i + j] = uint8_t((bits >> 1) & 1);
            sync[i + j] = uint8_t(bits & 1);
        }
    for (; i < n; ++i) {
        const uint8_t bits = sync[i];
        trig[i] = uint8_t((bits >> 1) & 1);
        sync[i] = uint8_t(bits & 1);
    }
}

/*
 * The stream's output supply for one acquisition run: frames of the sample
 * buffer to fill, the sync byte buffer for each sample's two digital bits,
 * which commit splits into sync (bit 0) and trigger (bit 1) bytes, and the
 * data-loss count. The three buffers are committed together, so absolute
 * positions on one apply to the others. Lives on the source thread's stack;
 * owns nothing. Every call comes on the source thread and none allocates,
 * locks or logs unless a frame cannot be had. It hears of a frame that a
 * run will never commit (OVStreamSupplyRelease) and gives it back, and it
 * tells a run that waits for the detector of a stop (OVStreamSupplyStop),
 * so that the source thread ends promptly at any sample rate.
 */
template <typename T>
class RingBufferSupply : public OVStreamSupply<T>, public OVStreamSupplyRelease, public OVStreamSupplyStop {
public:
    /* running is the source's keep-streaming flag, read by every commit. */
    RingBufferSupply(RingBuffer* out, RingBuffer* sync, RingBuffer* trig, int framesize,
                     const std::atomic<uint8_t>* running)
        : m_framesize(framesize), m_out(out), m_sync(sync), m_trig(trig), m_running(running)
    {
    }

    ~RingBufferSupply() override { release(); }

    RingBufferSupply(const RingBufferSupply&) = delete;
    RingBufferSupply& operator=(const RingBufferSupply&) = delete;

    T* get_buffer(int* n) override
    {
        *n = m_framesize;
        void* frame = m_out ? m_out->requestFrame(m_outPointer, m_framesize, int(sizeof(T))) : nullptr;
        if (!frame) {
            qDebug() << "RingBufferSupply got bad frame";
            return nullptr;
        }
        m_outHeld = true;
        return static_cast<T*>(frame);
    }

    uint8_t* get_digital_buffer(int n) override
    {
        /* Without the sample frame the run is over: reserving bytes now would
         * only put the byte buffers out of step with the samples. */
        if (!m_sync || n <= 0 || !m_outHeld)
            return nullptr;
        m_syncFrame = static_cast<uint8_t*>(m_sync->requestFrame(m_digitalPointer, n, 1));
        if (!m_syncFrame) {
            qDebug() << "unable to get bbuffer frame";
            return nullptr;
        }
        if (m_trig) {
            m_trigFrame = static_cast<uint8_t*>(m_trig->requestFrame(m_digitalPointer, n, 1));
            if (!m_trigFrame) {
                /* Both byte buffers or neither: they must stay in step. */
                qDebug() << "unable to get tdata frame";
                m_sync->releaseFrame(m_digitalPointer);
                m_syncFrame = nullptr;
                return nullptr;
            }
        }
        m_digitalLength = n;
        return m_syncFrame;
    }

    int commit(int n, int lost) override
    {
        if (lost && m_out)
            m_out->countDataLoss();
        if (m_outHeld) {
            m_out->commitFrame(m_outPointer);
            m_outHeld = false;
        }
        if (m_trigFrame) {
            splitSyncTrigger(n < m_digitalLength ? n : m_digitalLength, m_syncFrame, m_trigFrame);
            m_trigFrame = nullptr;
            m_trig->commitFrame(m_digitalPointer);
        }
        if (m_syncFrame) {
            m_syncFrame = nullptr;
            m_sync->commitFrame(m_digitalPointer);
        }
        return m_running && m_running->load(std::memory_order_relaxed) ? 1 : 0;
    }

    /* Asked while the run waits for the detector: the running flag cleared. */
    bool stop_requested() override
    {
        return !(m_running && m_running->load(std::memory_order_relaxed));
    }

    /* The run ended holding frames it will never commit: give them back,
     * so that the next run starts at the same positions in all buffers. */
    void release() override
    {
        if (m_outHeld) {
            m_out->releaseFrame(m_outPointer);
            m_outHeld = false;
        }
        if (m_trigFrame) {
            m_trig->releaseFrame(m_digitalPointer);
            m_trigFrame = nullptr;
        }
        if (m_syncFrame) {
            m_sync->releaseFrame(m_digitalPointer);
            m_syncFrame = nullptr;
        }
    }

private:
    int m_framesize;
    RingBuffer* m_out;
    const uint m_outPointer = 0;
    RingBuffer* m_sync;
    RingBuffer* m_trig;
    uint8_t* m_syncFrame = nullptr;
    uint8_t* m_trigFrame = nullptr;
    const uint m_digitalPointer = 0;
    const std::atomic<uint8_t>* m_running;
    bool m_outHeld = false;
    int m_digitalLength = 0;
};

#endif // RINGBUFFERSUPPLY_H
