#ifndef RFFTER_H
#define RFFTER_H

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>

#include "RunFlag.h"

class RingBuffer;

/*
 * The FFT thread: reads the sample buffer at reader pointer 1 in frames of
 * framesize, gathers ftsize samples into an aligned scratch, transforms
 * them into a frame of the FFT ring (pointer 0) and commits it. A frame holds ftsize + 2
 * values: the samples, then ftsize / 2 + 1 interleaved complex bins of the
 * unscaled forward transform. Subclasses supply the transform.
 */
class RFFTer : public QThread {
    Q_OBJECT
    Q_PROPERTY(QObject* inbuff READ inbuff WRITE setInbuff NOTIFY inbuffChanged)
    Q_PROPERTY(QObject* ftbuff READ ftbuff WRITE setFtbuff NOTIFY ftbuffChanged)
    Q_PROPERTY(int ftsize READ ftsize WRITE setFtsize NOTIFY ftsizeChanged)
    Q_PROPERTY(int rftsize READ rftsize NOTIFY ftsizeChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(int framesize READ framesize WRITE setFramesize NOTIFY framesizeChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QString indtype READ indtype WRITE setIndtype NOTIFY indtypeChanged)
    Q_PROPERTY(QString ftdtype READ ftdtype WRITE setFtdtype NOTIFY ftdtypeChanged)

public:
    enum Type { Float = 1, Double = 2 };

    explicit RFFTer(QObject* parent = nullptr);
    ~RFFTer() override;

    /* The transform, planned once per size and type, never per frame. */
    virtual void setupFT() {}
    virtual void freeFT() {}
    /* Transforms one FFT frame in place; false when there is no usable
     * transform for the current size and type. */
    virtual bool computeFT(void* frame);
    /* Transforms ftsize samples from a 64-byte aligned scratch (which it may
     * overwrite) into an FFT frame. The default copies them into the frame
     * and transforms it in place. */
    virtual bool computeFTFrom(void* samples, void* frame);
    /* Called on the FFT thread after each committed frame: the transform may
     * take up a better plan here. */
    virtual void refineFT() {}
    /* True when the transform fits frames of n points of type. */
    virtual bool hasFT(int n, int type) const;

    QObject* inbuff() const;
    void setInbuff(QObject* buffer);
    QObject* ftbuff() const;
    void setFtbuff(QObject* buffer);
    int ftsize() const { return m_ftsize.load(std::memory_order_relaxed); }
    void setFtsize(int n);
    int rftsize() const { return ftsize() / 2 + 1; }
    double rate() const { return m_rate; }
    void setRate(double rate);
    int framesize() const { return m_framesize.load(std::memory_order_relaxed); }
    void setFramesize(int framesize);
    bool running() const { return m_run.isRaised(); }
    void setRunning(bool running);
    QString indtype() const { return typeName(m_indtype.load()); }
    void setIndtype(const QString& type);
    QString ftdtype() const { return typeName(m_ftdtype.load()); }
    void setFtdtype(const QString& type);
    int ftType() const { return m_ftdtype.load(std::memory_order_relaxed); }
    int inType() const { return m_indtype.load(std::memory_order_relaxed); }

    Q_INVOKABLE void stop();
    Q_INVOKABLE double getTime() const;
    /* Waits up to ms for the thread to end; true when it has ended. */
    Q_INVOKABLE bool join(int ms = 1000);

signals:
    void inbuffChanged();
    void ftbuffChanged();
    void ftsizeChanged();
    void rateChanged();
    void framesizeChanged();
    void runningChanged();
    void indtypeChanged();
    void ftdtypeChanged();

protected:
    void run() override;
    /* Stops the loop and waits for the thread; for destructors (Qt aborts
     * on destroying a running QThread). */
    void stopAndWait();
    /* Has the FFT thread set the transform up before its next frame (for a
     * set-up that could not be made where it was asked for). */
    void deferSetup() { m_setupPending.store(1); }

private:
    static QString typeName(int type);
    /* Sets the transform up now, or, while the thread runs, has the thread
     * do it between two frames. */
    void requestSetup();
    enum class Settings { Agree, Wait, Fail };
    /* Checks the settings before a frame. Rings that do not fit the frames
     * yet (a reshape still waiting for a reader, or not yet asked for) and a
     * transform still being set up are waited for, with one message until
     * they agree; settings the thread can never run with fail, with one
     * critical message. */
    Settings checkSettings(int n, int frame, int inType, int ftType);
    void processFrame();
    template <typename Tin, typename Tft>
    void processFrame(int n, int frame);

    std::atomic<RingBuffer*> m_inbuff{nullptr};
    std::atomic<int> m_indtype{Float};
    std::atomic<RingBuffer*> m_ftbuff{nullptr};
    std::atomic<int> m_ftdtype{Float};
    RunFlag m_run;
    std::atomic<int> m_ftsize{1024};
    std::atomic<int> m_framesize{0};
    double m_rate = 0.0;
    std::atomic<uint64_t> m_ftTime{0};
    std::atomic<int> m_setupPending{0};
    /* The FFT thread's own: why it waits was said (until the settings agree). */
    QString m_waitingFor;
    /* The FFT thread's 64-byte aligned scratch that frames are gathered in. */
    struct FreeDeleter {
        void operator()(void* p) const;
    };
    std::unique_ptr<char, FreeDeleter> m_gather;
    size_t m_gatherBytes = 0;
};

#endif // RFFTER_H
