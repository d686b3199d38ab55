#ifndef RINGBUFFER_H
#define RINGBUFFER_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

/*
 * A fixed store of samples that one writer (pointer 0) fills and readers
 * (pointers 1 and up) consume, in whole frames and without locks. A frame is
 * reserved with requestFrame, worked on in place, then either committed
 * (the pointer advances) or released (it stays).
 *
 * Each pointer publishes one absolute byte count since the last reset, so a
 * position and its lap are always read together: lap = count / bsize and the
 * place in the store = count mod bsize.
 *
 * In a RingBuffer each reader trails the pointer before it and the writer may
 * lead the last reader by at most one buffer (see MultiReadBuffer for the
 * other rule).
 *
 * A change of size, type or pointers (a reshape) comes from the GUI thread
 * while readers on other threads may hold frames. It is never made under a
 * held frame and never dropped: once asked for, no frame is handed out until
 * it is made, which is at once when no frame is held, otherwise as soon as
 * the last one is given back. Until then the buffer keeps its old shape, and
 * its properties say so.
 */
class QTimer;

class RingBuffer : public QObject {
    Q_OBJECT
    Q_PROPERTY(qlonglong bsize READ bsize WRITE writeBsize NOTIFY bsizeChanged)
    Q_PROPERTY(qlonglong size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(int samplesize READ samplesize WRITE setSamplesize NOTIFY samplesizeChanged)
    Q_PROPERTY(QString dtype READ dtype WRITE setDtype NOTIFY samplesizeChanged)
    Q_PROPERTY(uint npointers READ npointers WRITE setNpointers NOTIFY npointersChanged)
    Q_PROPERTY(int framesize READ framesize WRITE setFramesize NOTIFY framesizeChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(qulonglong datalossCount READ datalossCount NOTIFY datalossCountChanged)
    /* Why the last save() failed, in words; empty after one that succeeded. */
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    explicit RingBuffer(int samplesize = 4, QObject* parent = nullptr);
    ~RingBuffer() override;

    /* The frame of n samples (of samplesize bytes; 0 means the buffer's own)
     * at pointer pid, reserved; null when it is not available yet. */
    virtual void* requestFrame(uint pid, int n, int samplesize = 0);
    /* Advances pid over its reserved frame; gives the reservation in bytes. */
    int commitFrame(uint pid);
    /* Drops pid's reservation without moving it; gives it in bytes. */
    int releaseFrame(uint pid);
    /* Bytes available to pid under this class's rule; -1 for a bad id. */
    Q_INVOKABLE virtual qlonglong getByteSize(uint pid) const;

    Q_INVOKABLE qlonglong getSize(uint pid) const;
    Q_INVOKABLE int getOverflow(uint pid) const;
    Q_INVOKABLE void resetOverflows();
    Q_INVOKABLE int fill() const;
    Q_INVOKABLE void reset();
    Q_INVOKABLE qlonglong getAbsolutePosition(uint pid) const;
    /* Writes the samples held, oldest first; false when the file did not
     * get them all (saveError then says what failed). */
    Q_INVOKABLE bool save(QUrl url);
    /* As save(), for a file saved beside one the user chose: its name may
     * hold only a plain file, which is replaced; a link (that someone may
     * have put there to carry the save elsewhere), a pipe or a folder is
     * refused. */
    Q_INVOKABLE bool saveBeside(QUrl url);

    /* Puts pid offset samples from the writer's position (negative: behind). */
    void seekFromHead(uint pid, qint64 offset);
    /* Puts pid at absolute sample position pos; a negative pos counts back
     * from the writer's position. */
    void seekTo(uint pid, qint64 pos);

    /* True when the writer may already have overwritten (or be writing) the
     * data at reader pid's position: it leads by more than a buffer less its
     * own reserved frame. Only a MultiReadBuffer reader can get there. */
    bool isLapped(uint pid) const;
    /* Moves a lapped reader forward to the newest data: keep samples behind
     * the writer, on the grid of frames of frameSamples, but never onto data
     * the writer may overwrite. Gives true when the reader moved. */
    bool skipToNewest(uint pid, qint64 keepSamples, int frameSamples);

    /* The writer side's data-loss report: raises pointer 0's overflow count
     * and emits datalossCountChanged on the calling thread. */
    void countDataLoss();

    /* Store size in bytes (0 removes the store); the store is emptied. Gives
     * false when the size cannot be had (reshapeFailed then says why); true
     * when it is made, or will be once the frames held are given back. */
    bool setBsize(qint64 bytes);
    void setSize(qlonglong samples);
    void setNpointers(uint n);

    qlonglong bsize() const { return m_bsize.load(std::memory_order_relaxed); }
    qlonglong size() const;
    int samplesize() const { return m_samplesize.load(std::memory_order_relaxed); }
    void setSamplesize(int samplesize);
    QString dtype() const;
    void setDtype(const QString& dtype);
    uint npointers() const { return m_npointers.load(std::memory_order_acquire); }
    int framesize() const { return m_framesize.load(std::memory_order_relaxed); }
    void setFramesize(int framesize);
    double rate() const;
    void setRate(double rate);
    qulonglong datalossCount() const;
    QString saveError() const { return m_saveError; }
    /* True while a reshape is asked for and not yet made: no frame is handed
     * out meanwhile. Any thread. */
    bool reshaping() const { return m_reshaping.load(std::memory_order_acquire) != 0; }

    /* Inspection of a pointer (tests and diagnostics). */
    qint64 absoluteBytePosition(uint pid) const;
    qint64 lapCount(uint pid) const;
    qint64 storeOffset(uint pid) const;
    int reservation(uint pid) const;
    bool filled() const { return m_filled.load(std::memory_order_relaxed) != 0; }
    const char* storeStart() const { return m_store.load(std::memory_order_acquire); }

signals:
    void sizeChanged();
    void bsizeChanged();
    void samplesizeChanged();
    void npointersChanged();
    void framesizeChanged();
    void rateChanged();
    void datalossCountChanged();
    void saveErrorChanged();
    /* A change of size or type could not be made (no memory for the new
     * store); the buffer keeps its shape. */
    void reshapeFailed(const QString& message);

protected:
    /* One pointer's state on a cache line of its own, so that threads moving
     * different pointers never share a line. */
    struct alignas(64) Pointer {
        std::atomic<qint64> position{0};  /* absolute bytes since reset */
        /* bytes of the reserved frame; -1 while a reader without a frame
         * moves (a reshape waits for either) */
        std::atomic<int> reserved{0};
        std::atomic<int> overflows{0};
        /* position plus the frame reserved there, as one value: what the
         * writer may be overwriting, read whole by the lap checks. */
        std::atomic<qint64> front{0};

        void moveTo(qint64 bytes, std::memory_order order = std::memory_order_release)
        {
            position.store(bytes, order);
            front.store(bytes, order);
        }
    };

    const Pointer& pointer(uint pid) const { return m_pointers.load(std::memory_order_acquire)[pid]; }
    Pointer& pointer(uint pid) { return m_pointers.load(std::memory_order_acquire)[pid]; }

    /* Moves reader pid by move(Pointer&). A reader that holds no frame holds
     * the pointer while it moves, so that no reshape interleaves; during a
     * reshape nothing moves (the reshape puts every pointer at the start).
     * Gives false when it did not move. */
    template <typename Move>
    bool moveReader(uint pid, Move move);

private:
    void writeBsize(qlonglong bytes);
    void setSaveError(const QString& error);
    /* creation: how the file takes its name (an ArrayFile::Creation). */
    bool saveAs(const QUrl& url, int creation);
    qint64 writerFront() const;

    struct Shape {
        qint64 bytes;
        int samplesize;
        uint npointers;
        bool operator==(const Shape& o) const
        {
            return bytes == o.bytes && samplesize == o.samplesize && npointers == o.npointers;
        }
        bool operator!=(const Shape& o) const { return !(*this == o); }
    };
    Shape currentShape() const;
    /* The shape asked for last: the one waiting to be made, or the current. */
    Shape targetShape() const;
    /* Asks for a new shape (GUI thread); see the class comment. */
    bool reshape(const Shape& want);
    /* The first pointer that holds a frame (or is moving), or -1. */
    int heldPointer() const;
    /* Makes the waiting shape; no frame may be held. */
    void applyShape();
    /* Timer tick while a reshape waits: made once no frame is held. */
    void retryReshape();

    /* Read-mostly settings, on their own line apart from the pointers. */
    alignas(64) std::atomic<char*> m_store{nullptr};
    std::atomic<qint64> m_bsize{0};
    std::atomic<int> m_samplesize;
    std::atomic<int> m_framesize{256};
    std::atomic<uint> m_npointers{0};
    std::atomic<Pointer*> m_pointers{nullptr};
    std::atomic<int> m_reshaping{0};
    std::atomic<int> m_reshapeReported{0};  /* a request during this reshape was told */
    std::atomic<int> m_filled{0};
    std::atomic<double> m_rate{0.0};

    uint m_capacity = 0;  /* entries of the pointer array */
    QString m_saveError;  /* GUI thread only */
    /* The reshape asked for and not made yet (GUI thread only): its shape
     * and the store made for it beforehand, so that a failure shows when it
     * is asked for and nothing is allocated while readers wait. */
    bool m_pending = false;
    Shape m_pendingShape{0, 0, 0};
    char* m_pendingStore = nullptr;
    QTimer* m_reshapeTimer = nullptr;
    QElapsedTimer m_pendingSince;
    /* Pointer arrays outgrown by setNpointers; kept until destruction so that
     * a thread still looking at one never reads freed memory. */
    std::vector<std::unique_ptr<Pointer[]>> m_pointerArrays;
};

#endif // RINGBUFFER_H
