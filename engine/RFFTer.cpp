/*
 * Runs a loop on its own thread that turns samples from one ring into spectra in another. Each
 * pass takes up a pending set-up, checks that sizes, types, rings and transform fit together, then
 * gathers, transforms and commits one frame. Setters on other threads only store atomics and raise
 * requests; the loop picks these up between frames, so a transform is never replaced while in use.
 * Stopping lowers the run flag, which the gathering loop also watches.
 */
#include "RFFTer.h"

#include <QDebug>
#include <QElapsedTimer>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "RingBuffer.h"

RFFTer::RFFTer(QObject* parent) : QThread(parent) {}

RFFTer::~RFFTer()
{
    // A subclass that owns what the transform uses must call this in its own destructor already:
    // by the time this one runs, the subclass part is gone while the thread could still be calling
    // into it.
    stopAndWait();
}

bool RFFTer::computeFT(void*)
{
    return false;
}

bool RFFTer::computeFTFrom(void* samples, void* frame)
{
    // Only ftsize values are copied, though the frame has room for ftsize + 2; the last two are
    // filled by the transform.
    if (!samples || !frame)
        return false;
    const size_t bytes = size_t(ftsize()) * (ftType() == Double ? sizeof(double) : sizeof(float));
    std::memcpy(frame, samples, bytes);
    return computeFT(frame);
}

void RFFTer::FreeDeleter::operator()(void* p) const
{
    // The scratch comes from std::aligned_alloc, which pairs with free() and not with delete.
    std::free(p);
}

bool RFFTer::hasFT(int, int) const
{
    // Without a subclass's transform, checkSettings() fails and the run ends.
    return false;
}

QString RFFTer::typeName(int type)
{
    switch (type) {
    case Float:
        return QStringLiteral("float");
    case Double:
        return QStringLiteral("double");
    default:
        return QStringLiteral("unknown");
    }
}

QObject* RFFTer::inbuff() const
{
    return m_inbuff.load();
}

void RFFTer::setInbuff(QObject* buffer)
{
    // An object of another class casts to null and so clears the buffer, just as passing null
    // does.
    RingBuffer* ring = qobject_cast<RingBuffer*>(buffer);
    if (ring == m_inbuff.load())
        return;
    m_inbuff.store(ring);
    emit inbuffChanged();
}

QObject* RFFTer::ftbuff() const
{
    return m_ftbuff.load();
}

void RFFTer::setFtbuff(QObject* buffer)
{
    RingBuffer* ring = qobject_cast<RingBuffer*>(buffer);
    if (ring == m_ftbuff.load())
        return;
    m_ftbuff.store(ring);
    emit ftbuffChanged();
}

void RFFTer::setFtsize(int n)
{
    if (n == ftsize())
        return;
    if (n % 2 != 0) {
        qCritical() << "odd FTs not supported";
        return;
    }
    if (n <= 0) {
        qCritical() << "ftsize must be positive:" << n;
        return;
    }
    const int frame = framesize();
    // Only reported here, since the frame size may be about to change too; a mismatch that remains
    // makes checkSettings() fail. For example, 1024 points in frames of 300 leave 124 over.
    if (frame != 0 && n % frame != 0)
        qCritical() << "ftsize not multiple of framesize (" << frame << ")";
    m_ftsize.store(n);
    requestSetup();
    emit ftsizeChanged();
}

void RFFTer::setRate(double rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    emit rateChanged();
}

void RFFTer::setFramesize(int framesize)
{
    if (framesize == this->framesize())
        return;
    m_framesize.store(framesize);
    emit framesizeChanged();
}

void RFFTer::setRunning(bool running)
{
    if (!running) {
        m_run.lower();
        return;
    }
    if (m_run.raise()) {
        /* A previous run may still be winding down after its loop. */
        wait();
        // QThread::start() does nothing on a thread that is still running, so without the wait
        // above this start could be lost.
        start();
    }
}

void RFFTer::setIndtype(const QString& type)
{
    // An unknown name gives 0 and is ignored. No set-up is requested, because samples are
    // converted to the FFT type while being gathered and the transform never sees the input type.
    const int code = type == QLatin1String("float") ? Float : type == QLatin1String("double") ? Double : 0;
    if (code == 0 || code == m_indtype.load())
        return;
    m_indtype.store(code);
    emit indtypeChanged();
}

void RFFTer::setFtdtype(const QString& type)
{
    const int code = type == QLatin1String("float") ? Float : type == QLatin1String("double") ? Double : 0;
    if (code == 0 || code == m_ftdtype.load())
        return;
    m_ftdtype.store(code);
    requestSetup();
    emit ftdtypeChanged();
}

void RFFTer::stop()
{
    m_run.lower();
}

double RFFTer::getTime() const
{
    // Nanoseconds to seconds, for the latest transform alone, without the time spent gathering.
    return double(m_ftTime.load()) * 1e-9;
}

bool RFFTer::join(int ms)
{
    // A negative time waits without limit.
    return wait(ms < 0 ? ULONG_MAX : (unsigned long)ms);
}

void RFFTer::stopAndWait()
{
    m_run.lower();
    wait();
}

void RFFTer::requestSetup()
{
    if (isRunning()) {
        /* The transform in use stays until the thread is between frames. */
        m_setupPending.store(1);
        return;
    }
    // Cleared before the set-up, not after: setupFT() may call deferSetup(), and clearing later
    // would lose that request.
    m_setupPending.store(0);
    setupFT();
}

RFFTer::Settings RFFTer::checkSettings(int n, int frame, int inType, int ftType)
{
    RingBuffer* in = m_inbuff.load();
    RingBuffer* ft = m_ftbuff.load();
    const qint64 inBytes = inType == Double ? 8 : 4;
    const qint64 ftBytes = ftType == Double ? 8 : 4;
    // Testing for a positive frame first also keeps the remainder from dividing by zero.
    if (frame <= 0 || n % frame != 0) {
        qCritical() << "rffter: ftsize" << n << "is not a whole number of frames of" << frame;
        return Settings::Fail;
    }
    // Each ring must hold a whole number of frames. With 1024 float points in frames of 256, input
    // frames take 1024 bytes and FFT frames 1026 * 4 = 4104 bytes, so an FFT ring of 41040 bytes
    // fits exactly ten.
    QString waitFor;
    if (in->reshaping() || ft->reshaping())
        waitFor = QStringLiteral("a buffer to be reshaped");
    else if (in->samplesize() != inBytes || in->bsize() <= 0 || in->bsize() % (frame * inBytes) != 0)
        waitFor = QStringLiteral("input frames of %1 samples of %2 bytes to fit the sample buffer").arg(frame).arg(inBytes);
    else if (ft->samplesize() != ftBytes || ft->bsize() <= 0 || ft->bsize() % ((n + 2) * ftBytes) != 0)
        waitFor = QStringLiteral("FFT frames of %1 values of %2 bytes to fit the FFT ring").arg(n + 2).arg(ftBytes);
    else if (!hasFT(n, ftType)) {
        // A missing transform is worth waiting for only while a set-up is pending; otherwise
        // nothing would bring one.
        if (!m_setupPending.load()) {
            qCritical() << "rffter: no transform set up for" << n << "points";
            return Settings::Fail;
        }
        waitFor = QStringLiteral("the transform of %1 points to be set up").arg(n);
    }
    if (waitFor.isEmpty()) {
        if (!m_waitingFor.isEmpty())
            qDebug() << "rffter: settings agree again";
        m_waitingFor.clear();
        return Settings::Agree;
    }
    /* A change held up by a reader, or FFTW's planner busy with a
     * measurement: said once, then waited for frame by frame. */
    if (waitFor != m_waitingFor)
        qWarning().noquote() << "rffter: waiting for" << waitFor;
    m_waitingFor = waitFor;
    return Settings::Wait;
}

void RFFTer::run()
{
    if (!m_inbuff.load()) {
        qWarning() << "No in buffer set for thread";
        // The flag was raised before the thread started, so a run that cannot begin has to give it
        // up and signal, or the property would go on showing a running thread.
        m_run.abandon();
        emit runningChanged();
        return;
    }
    if (!m_ftbuff.load()) {
        qWarning() << "No ft buffer set for thread";
        m_run.abandon();
        emit runningChanged();
        return;
    }
    m_waitingFor.clear();
    if (m_setupPending.exchange(0))
        setupFT();
    // Only a failure ends the run here; settings that must still be waited for pass, and the loop
    // does the waiting.
    if (checkSettings(ftsize(), framesize(), inType(), ftType()) == Settings::Fail) {
        m_run.abandon();
        emit runningChanged();
        return;
    }
    emit runningChanged();
    qDebug() << "rffter start";
    // While finishRun() returns true, the same thread goes back to work instead of ending.
    do {
        while (m_run.isRaised())
            processFrame();
    } while (m_run.finishRun());
    emit runningChanged();
    qDebug() << "rffter stop";
}

void RFFTer::processFrame()
{
    const int n = ftsize();
    const int frame = framesize();
    const int in = inType();
    const int ft = ftType();
    if (m_setupPending.exchange(0))
        setupFT();
    switch (checkSettings(n, frame, in, ft)) {
    case Settings::Fail:
        m_run.lower();
        return;
    case Settings::Wait:
        // A short sleep instead of a blocking wait, so that a stop is noticed within about a
        // millisecond.
        msleep(1);
        return;
    case Settings::Agree:
        break;
    }
    if (in == Float && ft == Float)
        processFrame<float, float>(n, frame);
    else if (in == Float && ft == Double)
        processFrame<float, double>(n, frame);
    else if (in == Double && ft == Float)
        processFrame<double, float>(n, frame);
    else
        processFrame<double, double>(n, frame);
}

namespace {

/* Copies a frame of samples into the scratch, converting the type; in fixed
 * blocks so the compiler vectorises the conversions at -O2. */
template <typename Tin, typename Tft>
void gatherFrame(const Tin* from, Tft* to, int count)
{
    if constexpr (std::is_same_v<Tin, Tft>) {
        std::memcpy(to, from, sizeof(Tft) * size_t(count));
    } else {
        // A count of 40 is converted as two blocks of 16, and the second loop does the last 8.
        int i = 0;
        for (; i + 16 <= count; i += 16)
            for (int j = 0; j < 16; ++j)
                to[i + j] = Tft(from[i + j]);
        for (; i < count; ++i)
            to[i] = Tft(from[i]);
    }
}

} // namespace

template <typename Tin, typename Tft>
void RFFTer::processFrame(int n, int frame)
{
    RingBuffer* in = m_inbuff.load(std::memory_order_relaxed);
    RingBuffer* ft = m_ftbuff.load(std::memory_order_relaxed);
    /* Gathered into an aligned scratch, so the transform always reads
     * aligned samples and writes the ring's frame (whatever its alignment)
     * out of place. Allocated only when the size or type grows. */
    const size_t need = (size_t(n) * sizeof(Tft) + 63) / 64 * 64;
    // The size was rounded up to a multiple of 64 to suit aligned_alloc: 1000 floats need 4000
    // bytes and get 4032.
    if (need > m_gatherBytes) {
        m_gather.reset(static_cast<char*>(std::aligned_alloc(64, need)));
        // After a failure the old scratch is gone too, so the size drops to 0 and the next run
        // allocates again.
        m_gatherBytes = m_gather ? need : 0;
        if (!m_gather) {
            qCritical() << "rffter: no memory for a frame of" << n << "points; stopping";
            m_run.lower();
            return;
        }
    }
    auto* gather = reinterpret_cast<Tft*>(m_gather.get());
    // Claimed before any input is read, so no samples are consumed while the FFT ring has no room
    // for their spectrum.
    auto* out = static_cast<Tft*>(ft->requestFrame(0, n + 2, int(sizeof(Tft))));
    if (!out) {
        msleep(1);  // the spectrum has not taken the earlier frames
        return;
    }
    int filled = 0;
    while (filled < n && m_run.isRaised()) {
        const auto* samples = static_cast<const Tin*>(in->requestFrame(1, frame, int(sizeof(Tin))));
        if (!samples) {
            msleep(1);
            continue;
        }
        gatherFrame(samples, gather + filled, frame);
        /* The writer never waits for this reader: if it has come round to
         * what was just copied, the copy may mix two laps. Start the FFT
         * frame again from the newest whole frames. */
        std::atomic_thread_fence(std::memory_order_acquire);
        // The check must follow the copy, and the fence keeps the copy's reads ahead of it. With
        // 4096 points in frames of 1024, a lap found in the third frame takes filled from 2048
        // back to 0.
        if (in->isLapped(1)) {
            in->releaseFrame(1);
            in->skipToNewest(1, n, frame);
            filled = 0;
            continue;
        }
        in->commitFrame(1);
        filled += frame;
    }
    if (filled < n) {
        /* Stopped while gathering: the frames copied so far are lost. */
        ft->releaseFrame(0);
        return;
    }
    QElapsedTimer timer;
    timer.start();
    if (!computeFTFrom(gather, out)) {
        /* Never hand raw samples on as a spectrum. */
        ft->releaseFrame(0);
        qCritical() << "rffter: the transform failed for" << n << "points; stopping";
        m_run.lower();
        return;
    }
    m_ftTime.store(uint64_t(timer.nsecsElapsed()));
    ft->commitFrame(0);
    // The frame is already committed, so changing plans here cannot affect it.
    refineFT();
}
