#ifndef DATATHREAD_H
#define DATATHREAD_H

#include <QObject>
#include <QThread>
#include <QVector>

#include <atomic>

class Receptor;
class RingBuffer;

/*
 * Consumes a ring buffer at reader pointer 1, frame by frame, dropping a
 * frame whenever more than two are waiting, and hands each frame it takes
 * (as doubles) to an optional receiver. Started with QThread::start();
 * stop() ends it (a stop before the start ends the next run at once), and
 * destroying a running one stops and waits first.
 */
class DataThread : public QThread {
    Q_OBJECT
    Q_PROPERTY(QObject* inbuff READ inbuff WRITE setInbuff NOTIFY inbuffChanged)
    Q_PROPERTY(QObject* out READ out WRITE setOut NOTIFY outChanged)
    Q_PROPERTY(uint framesize READ framesize WRITE setFramesize NOTIFY framesizeChanged)

public:
    explicit DataThread(QObject* parent = nullptr);
    ~DataThread() override;

    QObject* inbuff() const;
    void setInbuff(QObject* buffer);
    QObject* out() const;
    void setOut(QObject* receiver);
    uint framesize() const { return m_framesize.load(std::memory_order_relaxed); }
    void setFramesize(uint framesize);

    Q_INVOKABLE void stop();

signals:
    void inbuffChanged();
    void outChanged();
    void framesizeChanged();

protected:
    void run() override;

private:
    bool keepRunning() const;
    void runLoop();
    /* False, said once, for frames of n samples that the buffer cannot be cut
     * into (none, larger than the store, or not dividing it). */
    bool frameFits(const RingBuffer& buffer, int n, int ss);

    std::atomic<RingBuffer*> m_inbuff{nullptr};
    std::atomic<int> m_stopRequested{0};
    /* The frame and buffer size last said not to fit (run thread only). */
    bool m_misfitReported = false;
    int m_misfitFrame = 0;
    qint64 m_misfitBytes = 0;
    std::atomic<Receptor*> m_out{nullptr};
    QObject* m_outObject = nullptr;
    std::atomic<uint> m_framesize{1024};
    QVector<double> m_frame;  /* reused: no allocation per frame */
};

#endif // DATATHREAD_H
