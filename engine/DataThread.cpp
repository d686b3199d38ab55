/*
 * Polls the ring buffer from the run thread: each pass checks the frame size, then requests a
 * frame, widens it, hands it over and commits it. The setters reach the loop through atomics. The
 * buffer is picked up once at the start of a run, while frame size and receiver are read again as
 * the loop goes, so those two can change in mid-run. The receiver is called on the run thread, not
 * on the thread that set it.
 */
#include "DataThread.h"

#include <QDebug>

#include <cstdint>
#include <cstring>

#include "Receptor.h"
#include "RingBuffer.h"

namespace {

// The frame must hold n samples of type T, and out must have room for n doubles; runLoop() picks T
// by the sample size alone.
template <typename T>
void widen(const void* frame, int n, double* out)
{
    const T* in = static_cast<const T*>(frame);
    for (int i = 0; i < n; ++i)
        out[i] = double(in[i]);
}

} // namespace

DataThread::DataThread(QObject* parent) : QThread(parent)
{
    qDebug() << "thread made";
}

DataThread::~DataThread()
{
    /* Qt aborts when a running QThread is destroyed. */
    stop();
    wait();
}

QObject* DataThread::inbuff() const
{
    return m_inbuff.load();
}

void DataThread::setInbuff(QObject* buffer)
{
    // Null or an object of another type gives a null ring, which clears the buffer. A run already
    // going keeps the buffer it started with.
    RingBuffer* ring = qobject_cast<RingBuffer*>(buffer);
    if (ring == m_inbuff.load())
        return;
    m_inbuff.store(ring);
    emit inbuffChanged();
}

QObject* DataThread::out() const
{
    return m_out.load() ? m_outObject : nullptr;
}

void DataThread::setOut(QObject* receiver)
{
    Receptor* receptor = dynamic_cast<Receptor*>(receiver);
    if (receptor == m_out.load())
        return;
    m_outObject = receptor ? receiver : nullptr;
    m_out.store(receptor);
    emit outChanged();
}

void DataThread::setFramesize(uint framesize)
{
    if (framesize == this->framesize())
        return;
    m_framesize.store(framesize);
    emit framesizeChanged();
}

void DataThread::stop()
{
    /* Kept until a run sees it, so that a stop before start() (whose
     * interruption flag start() clears) is not lost. */
    m_stopRequested.store(1);
    requestInterruption();
}

bool DataThread::keepRunning() const
{
    return !m_stopRequested.load(std::memory_order_relaxed) && !isInterruptionRequested();
}

void DataThread::run()
{
    qDebug() << "in thread";
    runLoop();
    /* The stop is spent: a later start() runs again. */
    m_stopRequested.store(0);
}

bool DataThread::frameFits(const RingBuffer& buffer, int n, int ss)
{
    const qint64 bytes = buffer.bsize();
    // Multiplied in 64 bits, so a large frame size cannot overflow int.
    const qint64 frameBytes = qint64(n) * ss;
    // The tests for n and ss come first and keep the modulo from dividing by zero. With 8192 bytes
    // and 4-byte samples, n = 1024 gives 4096 and fits; n = 1000 gives 4000, which leaves 192 over
    // and does not.
    const bool fits = n > 0 && ss > 0 && frameBytes <= bytes && bytes % frameBytes == 0;
    /* Said once per frame size and buffer size, not at every poll. */
    if (!fits && (!m_misfitReported || m_misfitFrame != n || m_misfitBytes != bytes)) {
        qWarning() << "DataThread: frames of" << n << "samples do not fit the buffer of"
                   << (ss > 0 ? bytes / ss : 0) << "samples; no frames are taken until they do";
    }
    m_misfitReported = !fits;
    m_misfitFrame = n;
    m_misfitBytes = bytes;
    return fits;
}

void DataThread::runLoop()
{
    RingBuffer* buffer = m_inbuff.load();
    if (!keepRunning()) {
        qDebug() << "stopped before it ran";
        return;
    }
    if (!buffer) {
        qWarning() << "No buffer set for thread";
        return;
    }
    // Lets each run report a misfit again, even one the previous run already reported.
    m_misfitReported = false;
    while (keepRunning()) {
        const int ss = buffer->samplesize();
        const int n = int(framesize());
        if (!frameFits(*buffer, n, ss)) {
            // Keeps polling instead of ending the run, as a later setFramesize() may make the
            // frames fit.
            msleep(1);
            continue;
        }
        const qint64 available = buffer->getByteSize(1) / ss;
        // With n = 1024, 2049 waiting samples drop one frame and 2048 drop none. The check is
        // repeated after each drop, so a long backlog shrinks frame by frame.
        if (available > 2 * qint64(n)) {
            /* Behind: drop one frame unread. */
            if (buffer->requestFrame(1, n, ss))
                buffer->commitFrame(1);
            else
                msleep(1);
            continue;
        }
        void* frame = buffer->requestFrame(1, n, ss);
        if (!frame) {
            msleep(1);
            continue;
        }
        // Loaded once per frame, so the null test and the call below use the same pointer.
        if (Receptor* receiver = m_out.load()) {
            m_frame.resize(n);
            switch (ss) {
            case 1:
                widen<uint8_t>(frame, n, m_frame.data());
                break;
            case 4:
                widen<float>(frame, n, m_frame.data());
                break;
            case 8:
                widen<double>(frame, n, m_frame.data());
                break;
            // Any other sample size, such as 2 bytes, still delivers a frame of n values, all
            // zero.
            default:
                std::memset(m_frame.data(), 0, sizeof(double) * size_t(n));
                break;
            }
            qint64 tag = 0;
            receiver->receiveFrame(m_frame, tag);
        }
        // Comes after the widening, which still reads from the frame. Without a receiver the frame
        // is committed all the same, so reading moves on.
        buffer->commitFrame(1);
    }
}
