#ifndef RUNFLAG_H
#define RUNFLAG_H

#include <QMutex>

#include <atomic>

/*
 * The keep-running flag of a worker thread, raised by whoever starts the
 * thread, so that a stop right after a start is never lost and a start
 * during the previous run's wind-down is honoured. The loop reads the flag
 * without a lock; the lock is taken only when a run begins or ends.
 *
 *   GUI thread:    if (flag.raise()) { thread.wait(); thread.start(); }
 *                  flag.lower();
 *   worker thread: do { while (flag.isRaised()) work(); } while (flag.finishRun());
 */
class RunFlag {
public:
    /* Raises the flag. True when no run is active: the caller then waits for
     * the thread's previous run to finish and starts it. */
    bool raise();
    void lower() { m_raised.store(0, std::memory_order_seq_cst); }
    bool isRaised() const { return m_raised.load(std::memory_order_relaxed) != 0; }
    /* At the end of the loop: true when the flag was raised again meanwhile
     * (the loop goes on), false when the run is over. */
    bool finishRun();
    /* The run ends at once without having worked (bad settings). */
    void abandon();

private:
    std::atomic<int> m_raised{0};
    QMutex m_lock;
    bool m_active = false;
};

#endif // RUNFLAG_H
