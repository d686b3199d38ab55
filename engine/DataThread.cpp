#include "DataThread.h"

#include <QDebug>

#include <cstdint>
#include <cstring>

#include "Receptor.h"
#include "RingBuffer.h"

namespace {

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
    m_running.store(0);
    /* Also seen by a run that has not begun yet: start() clears it. */
    requestInterruption();
}

bool DataThread::keepRunning() const
{
    return m_running.load(std::memory_order_relaxed) && !isInterruptionRequested();
}

void DataThread::run()
{
    qDebug() << "in thread";
    RingBuffer* buffer = m_inbuff.load();
    if (!buffer) {
        qWarning() << "No buffer set for thread";
        return;
    }
    m_running.store(1);
    while (keepRunning()) {
        const int ss = buffer->samplesize();
        const int n = int(framesize());
        const qint64 available = ss > 0 ? buffer->getByteSize(1) / ss : 0;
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
            default:
                std::memset(m_frame.data(), 0, sizeof(double) * size_t(n));
                break;
            }
            qint64 tag = 0;
            receiver->receiveFrame(m_frame, tag);
        }
        buffer->commitFrame(1);
    }
}
