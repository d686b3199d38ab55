#ifndef TRIGGERER_H
#define TRIGGERER_H

#include <QObject>
#include <QThread>

#include <atomic>
#include <cstdint>

#include "RunFlag.h"

class RingBuffer;

/*
 * The level trigger. findTrigger() searches the watched buffer from its own
 * reader pointer for the first sample beyond the trigger level after more
 * than armtime samples in a row beyond the arming level, and gives that
 * sample's absolute position minus pretrig (-1 when none yet). Rising edge:
 * arm below triglow, fire above trighigh; falling edge: the other way. On a
 * byte buffer the levels are fixed so that an edge is a change of bit.
 *
 * The search runs on the caller's thread (the oscilloscope renderer's); the
 * settings come from the GUI thread and are exchanged atomically. The QThread
 * loop only idles.
 */
class Triggerer : public QThread {
    Q_OBJECT
    Q_PROPERTY(QObject* buff READ buff WRITE setBuff NOTIFY buffChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(uint buffp READ buffp WRITE setBuffp NOTIFY buffpChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(double trighigh READ trighigh WRITE setTrighigh NOTIFY trighighChanged)
    Q_PROPERTY(double triglow READ triglow WRITE setTriglow NOTIFY triglowChanged)
    Q_PROPERTY(qlonglong pretrig READ pretrig WRITE setPretrig NOTIFY pretrigChanged)
    Q_PROPERTY(bool risingedge READ risingedge WRITE setRisingedge NOTIFY risingedgeChanged)
    Q_PROPERTY(qlonglong armtime READ armtime WRITE setArmtime NOTIFY armtimeChanged)

public:
    enum State { Arming = 0, Armed = 1, Triggered = 2 };

    explicit Triggerer(QObject* parent = nullptr);
    ~Triggerer() override;

    /* The next trigger position, or -1. Only the searching thread calls it. */
    qint64 findTrigger();

    QObject* buff() const;
    void setBuff(QObject* buffer);
    bool running() const { return m_run.isRaised(); }
    void setRunning(bool running);
    uint buffp() const { return m_buffp.load(std::memory_order_relaxed); }
    void setBuffp(uint pid);
    bool enabled() const { return m_enabled.load(std::memory_order_relaxed); }
    void setEnabled(bool enabled);
    double trighigh() const { return m_trighigh.load(std::memory_order_relaxed); }
    void setTrighigh(double level);
    double triglow() const { return m_triglow.load(std::memory_order_relaxed); }
    void setTriglow(double level);
    qlonglong pretrig() const { return m_pretrig.load(std::memory_order_relaxed); }
    void setPretrig(qlonglong samples);
    bool risingedge() const { return m_risingedge.load(std::memory_order_relaxed); }
    void setRisingedge(bool rising);
    qlonglong armtime() const { return m_armtime.load(std::memory_order_relaxed); }
    void setArmtime(qlonglong samples);

    /* The search's own state (the searching thread's). */
    int state() const { return m_state; }
    qint64 count() const { return m_count; }

    Q_INVOKABLE void stop();
    Q_INVOKABLE void trigger();

signals:
    void buffChanged();
    void runningChanged();
    void buffpChanged();
    void enabledChanged();
    void trighighChanged();
    void triglowChanged();
    void pretrigChanged();
    void armtimeChanged();
    void risingedgeChanged();

protected:
    void run() override;

private:
    /* Puts the reader where the writer was when the trigger was enabled. */
    void seekToEnabling(RingBuffer* buffer, uint pid);
    template <typename T, bool Rising>
    qint64 search(RingBuffer* buffer, uint pid, T low, T high);
    template <typename T, bool Rising>
    int scanFrame(const T* samples, int n, T low, T high, qint64 armtime);

    std::atomic<RingBuffer*> m_buff{nullptr};
    std::atomic<uint> m_buffp{1};
    RunFlag m_run;
    std::atomic<int> m_force{0};
    std::atomic<bool> m_enabled{false};
    /* Set by enabling: the search moves its reader itself, on its own
     * thread, the next time it runs, to where the writer was at the enabling
     * (m_enabledAt, a sample position), so that what arrives in between is
     * searched too. */
    std::atomic<int> m_reseek{0};
    std::atomic<qint64> m_enabledAt{0};
    std::atomic<double> m_trighigh{0.02};
    std::atomic<double> m_triglow{0.01};
    std::atomic<qint64> m_pretrig{0};
    std::atomic<qint64> m_armtime{0};
    std::atomic<bool> m_risingedge{true};

    /* The search's own: touched only by the thread that calls findTrigger. */
    qint64 m_count = 0;
    int m_state = Arming;
    RingBuffer* m_searched = nullptr;
    uint m_searchedPointer = 0;
};

#endif // TRIGGERER_H
