#include "RingBuffer.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "ArrayFile.h"

namespace {

constexpr size_t kStoreAlignment = 64;
/* How long the GUI thread waits for a reader to give back the frame it holds
 * (the render thread keeps drawing while the GUI thread reshapes a buffer);
 * past it, the reshape is made later, once the frame comes back. */
constexpr auto kReshapeWait = std::chrono::milliseconds(250);
/* How often a waiting reshape looks again whether the frames are back. */
constexpr int kReshapeRetryMs = 1;
/* A reservation that marks a reader moving its pointer without a frame. */
constexpr int kMoving = -1;

/* Floor division and modulo for a positive divisor. */
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b) < 0)
        --q;
    return q;
}

qint64 floorMod(qint64 a, qint64 b)
{
    qint64 r = a % b;
    if (r < 0)
        r += b;
    return r;
}

char* allocateStore(qint64 bytes)
{
    const size_t rounded = (static_cast<size_t>(bytes) + kStoreAlignment - 1) / kStoreAlignment * kStoreAlignment;
    char* store = static_cast<char*>(std::aligned_alloc(kStoreAlignment, rounded));
    // Touch every page now, on the thread that resizes: the writer's first
    // lap through fresh pages would otherwise pay a page fault every few
    // microseconds at the detector's rate and fall behind it.
    if (store)
        std::memset(store, 0, rounded);
    return store;
}

} // namespace

RingBuffer::RingBuffer(int samplesize, QObject* parent)
    : QObject(parent), m_samplesize(samplesize)
{
    m_reshapeTimer = new QTimer(this);
    m_reshapeTimer->setInterval(kReshapeRetryMs);
    m_reshapeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_reshapeTimer, &QTimer::timeout, this, &RingBuffer::retryReshape);
    m_pointerArrays.emplace_back(new Pointer[1]);
    m_capacity = 1;
    m_pointers.store(m_pointerArrays.back().get(), std::memory_order_release);
    m_npointers.store(1, std::memory_order_release);
    emit npointersChanged();
    setSize(4 * framesize());
}

RingBuffer::~RingBuffer()
{
    std::free(m_pendingStore);
    std::free(m_store.load());
}

void* RingBuffer::requestFrame(uint pid, int n, int samplesize)
{
    if (samplesize == 0)
        samplesize = this->samplesize();
    if (pid >= npointers()) {
        qCritical() << "invalid pid " << pid;
        return nullptr;
    }
    Pointer& p = pointer(pid);
    if (p.reserved.load(std::memory_order_relaxed) > 0) {
        qWarning() << " requesting new frame while frame is already > 0";
        return nullptr;
    }
    const qint64 frameBytes = qint64(n) * samplesize;
    if (frameBytes <= 0) {
        qCritical() << "ringbuffer: empty frame requested at pointer" << pid << ":" << n
                    << "samples of" << samplesize << "bytes";
        return nullptr;
    }
    /* A buffer without a store has nothing to give, silently (see setBsize). */
    if ((bsize() > 0 && frameBytes > bsize()) || frameBytes > INT_MAX) {
        qCritical() << "ringbuffer: frame of" << n << "samples of" << samplesize
                    << "bytes at pointer" << pid << "is larger than the buffer of" << bsize() << "bytes";
        return nullptr;
    }
    /* Reserve first, then look at the reshaping flag: a reshape raises the
     * flag first and then looks at the reservations, so one of the two
     * always sees the other and no store is freed under a frame. */
    p.reserved.store(int(frameBytes), std::memory_order_seq_cst);
    if (m_reshaping.load(std::memory_order_seq_cst)) {
        p.reserved.store(0, std::memory_order_relaxed);
        /* Once per reshape: the caller polls, and its thread must not log
         * per frame. */
        if (!m_reshapeReported.exchange(1, std::memory_order_relaxed))
            qWarning() << "ringbuffer: frame requested at pointer" << pid
                       << "while the buffer is being resized; none given until it is done";
        return nullptr;
    }
    const qint64 bytes = bsize();
    if (bytes % frameBytes != 0) {
        p.reserved.store(0, std::memory_order_relaxed);
        qCritical() << "framesize doesn't divide buffer size: " << n << ", " << size();
        return nullptr;
    }
    if (getByteSize(pid) < frameBytes) {
        p.reserved.store(0, std::memory_order_relaxed);
        return nullptr;
    }
    const qint64 offset = floorMod(p.position.load(std::memory_order_relaxed), bytes);
    if (offset + frameBytes > bytes) {
        /* Only a seek off the frame grid gets here; handing the frame out
         * would let its user run past the end of the store. */
        p.reserved.store(0, std::memory_order_relaxed);
        qWarning() << "pointer " << pid << " frame would pass ring end";
        return nullptr;
    }
    p.front.store(p.position.load(std::memory_order_relaxed) + frameBytes, std::memory_order_seq_cst);
    return m_store.load(std::memory_order_relaxed) + offset;
}

int RingBuffer::commitFrame(uint pid)
{
    if (pid >= npointers()) {
        qCritical() << "invalid pointer " << pid;
        return 0;
    }
    Pointer& p = pointer(pid);
    const int reserved = p.reserved.load(std::memory_order_relaxed);
    const qint64 bytes = bsize();
    if (bytes > 0) {
        const qint64 position = p.position.load(std::memory_order_relaxed);
        const qint64 offset = floorMod(position, bytes);
        qint64 next = position + reserved;
        if (offset + reserved >= bytes) {
            if (offset + reserved > bytes)
                qWarning() << "pointer " << pid << " past ring end";
            next = position - offset + bytes;
            if (!m_filled.load(std::memory_order_relaxed))
                m_filled.store(1, std::memory_order_relaxed);
        }
        /* Release: whoever reads this position sees the frame's contents. */
        p.moveTo(next);
    }
    return p.reserved.exchange(0, std::memory_order_release);
}

int RingBuffer::releaseFrame(uint pid)
{
    if (pid >= npointers()) {
        qCritical() << "invalid pointer " << pid;
        return 0;
    }
    Pointer& p = pointer(pid);
    p.front.store(p.position.load(std::memory_order_relaxed), std::memory_order_release);
    return p.reserved.exchange(0, std::memory_order_release);
}

qlonglong RingBuffer::getByteSize(uint pid) const
{
    const uint n = npointers();
    if (pid >= n) {
        qWarning() << "invalid pointer " << pid << " >= " << n;
        return -1;
    }
    const uint prev = pid == 0 ? n - 1 : pid - 1;
    qint64 available = pointer(prev).position.load(std::memory_order_acquire)
        - pointer(pid).position.load(std::memory_order_relaxed);
    if (pid == 0)
        available += bsize();
    return available;
}

qlonglong RingBuffer::getSize(uint pid) const
{
    const int ss = samplesize();
    return ss > 0 ? getByteSize(pid) / ss : 0;
}

int RingBuffer::getOverflow(uint pid) const
{
    if (pid >= npointers()) {
        qWarning() << "requested overflows of nonexestant pointer " << pid;
        return 0;
    }
    return pointer(pid).overflows.load(std::memory_order_relaxed);
}

void RingBuffer::resetOverflows()
{
    bool any = false;
    const uint n = npointers();
    for (uint i = 0; i < n; ++i)
        any = pointer(i).overflows.exchange(0) != 0 || any;
    if (any)
        emit datalossCountChanged();
}

void RingBuffer::countDataLoss()
{
    pointer(0).overflows.fetch_add(1);
    emit datalossCountChanged();
}

int RingBuffer::fill() const
{
    const int ss = samplesize();
    if (ss <= 0)
        return 0;
    if (filled())
        return int(size());
    return int(storeOffset(0) / ss);
}

void RingBuffer::reset()
{
    const uint n = npointers();
    for (uint i = 0; i < n; ++i) {
        Pointer& p = pointer(i);
        p.moveTo(0);
        if (p.reserved.exchange(0) > 0)
            qWarning() << "ringbuffer: resetting buffer while frame reserved";
    }
    m_filled.store(0);
}

qlonglong RingBuffer::getAbsolutePosition(uint pid) const
{
    const int ss = samplesize();
    return ss > 0 ? absoluteBytePosition(pid) / ss : 0;
}

template <typename Move>
bool RingBuffer::moveReader(uint pid, Move move)
{
    Pointer& p = pointer(pid);
    /* A seek reads the writer's position and the sample size and stores a
     * position computed from them: a reshape between the two would leave
     * the reader on a position of the old store. */
    const bool guard = p.reserved.load(std::memory_order_relaxed) == 0;
    if (guard) {
        p.reserved.store(kMoving, std::memory_order_seq_cst);
        if (m_reshaping.load(std::memory_order_seq_cst)) {
            p.reserved.store(0, std::memory_order_release);
            return false;
        }
    }
    move(p);
    if (guard)
        p.reserved.store(0, std::memory_order_release);
    return true;
}

void RingBuffer::seekFromHead(uint pid, qint64 offset)
{
    if (pid >= npointers()) {
        qCritical() << "invalid pointer " << pid;
        return;
    }
    const int fs = framesize();
    if (fs == 0 || offset % fs != 0)
        qWarning() << "seeking not a multiple of framesize";
    moveReader(pid, [&](Pointer& p) {
        p.moveTo(pointer(0).position.load(std::memory_order_acquire) + offset * samplesize());
    });
}

void RingBuffer::seekTo(uint pid, qint64 pos)
{
    if (pid >= npointers()) {
        qCritical() << "invalid pointer " << pid;
        return;
    }
    const int fs = framesize();
    if (fs == 0 || pos % fs != 0)
        qWarning() << "seeking to not a multiple of framesize";
    moveReader(pid, [&](Pointer& p) {
        qint64 target = pos * samplesize();
        if (pos < 0)
            target += pointer(0).position.load(std::memory_order_acquire);
        p.moveTo(target);
    });
}

qint64 RingBuffer::writerFront() const
{
    /* One value: reading position and reservation apart could pair a moved
     * position with the reservation it has just committed, and count the
     * frame twice. */
    return pointer(0).front.load(std::memory_order_acquire);
}

bool RingBuffer::isLapped(uint pid) const
{
    if (pid == 0 || pid >= npointers())
        return false;
    /* The writer reserves before it writes, so a frame it has started on
     * counts, and overwritten data shows here once it has been copied. */
    return writerFront() - pointer(pid).position.load(std::memory_order_relaxed) > bsize();
}

bool RingBuffer::skipToNewest(uint pid, qint64 keepSamples, int frameSamples)
{
    if (pid == 0 || pid >= npointers() || frameSamples <= 0)
        return false;
    bool moved = false;
    moveReader(pid, [&](Pointer& reader) {
        const qint64 ss = samplesize();
        const qint64 bytes = bsize();
        const qint64 frameBytes = frameSamples * ss;
        const qint64 front = writerFront();
        const qint64 head = pointer(0).position.load(std::memory_order_acquire);
        /* The oldest byte the writer cannot reach before the reader has read it. */
        const qint64 oldestSafe = front - bytes;
        qint64 target = floorDiv(std::min(head, front) - keepSamples * ss, frameBytes) * frameBytes;
        if (target < oldestSafe)
            target = (floorDiv(oldestSafe - 1, frameBytes) + 1) * frameBytes;
        if (target <= reader.position.load(std::memory_order_relaxed))
            return;
        reader.moveTo(target);
        moved = true;
    });
    return moved;
}

RingBuffer::Shape RingBuffer::currentShape() const
{
    return {bsize(), samplesize(), npointers()};
}

RingBuffer::Shape RingBuffer::targetShape() const
{
    return m_pending ? m_pendingShape : currentShape();
}

int RingBuffer::heldPointer() const
{
    const uint n = npointers();
    for (uint i = 0; i < n; ++i) {
        if (pointer(i).reserved.load(std::memory_order_seq_cst) != 0)
            return int(i);
    }
    return -1;
}

bool RingBuffer::reshape(const Shape& want)
{
    const Shape now = currentShape();
    if (want == targetShape())
        return true;
    if (m_pending && want == now) {
        /* Asked back to what it is: nothing is left to wait for. */
        std::free(m_pendingStore);
        m_pendingStore = nullptr;
        m_pending = false;
        m_reshapeTimer->stop();
        m_reshaping.store(0, std::memory_order_seq_cst);
        return true;
    }
    /* The new store is made before anything changes, so a failure leaves the
     * buffer as it was, and a reshape that must wait allocates nothing when
     * it is made. */
    char* fresh = nullptr;
    if (want.bytes != now.bytes && want.bytes > 0) {
        if (m_pending && m_pendingStore && m_pendingShape.bytes == want.bytes) {
            std::swap(fresh, m_pendingStore);
        } else {
            fresh = allocateStore(want.bytes);
            if (!fresh) {
                qCritical() << "ringbuffer: malloc failed";
                emit reshapeFailed(QStringLiteral("no memory for a buffer of %1 samples (%2 bytes)")
                                       .arg(want.samplesize > 0 ? want.bytes / want.samplesize : want.bytes)
                                       .arg(want.bytes));
                return false;
            }
        }
    }
    std::free(m_pendingStore);
    m_pendingStore = fresh;
    m_pendingShape = want;
    if (m_pending) {
        /* Already waiting: the new shape is made where the old one would have been. */
        return true;
    }
    m_pending = true;
    m_reshapeReported.store(0, std::memory_order_relaxed);
    m_reshaping.store(1, std::memory_order_seq_cst);
    const auto deadline = std::chrono::steady_clock::now() + kReshapeWait;
    int held;
    while ((held = heldPointer()) >= 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (held < 0) {
        applyShape();
        return true;
    }
    qWarning() << "ringbuffer: pointer" << held << "holds a frame; the buffer is reshaped once it is given back";
    m_pendingSince.start();
    m_reshapeTimer->start();
    return true;
}

void RingBuffer::retryReshape()
{
    if (!m_pending) {
        m_reshapeTimer->stop();
        return;
    }
    if (heldPointer() >= 0)
        return;
    qDebug() << "ringbuffer: reshaped" << m_pendingSince.elapsed() << "ms after it was asked for";
    applyShape();
}

void RingBuffer::applyShape()
{
    const Shape old = currentShape();
    const Shape want = m_pendingShape;
    char* fresh = m_pendingStore;
    m_pendingStore = nullptr;
    m_pending = false;
    m_reshapeTimer->stop();

    char* oldStore = nullptr;
    const bool resized = want.bytes != old.bytes;
    if (resized) {
        oldStore = m_store.load(std::memory_order_relaxed);
        /* Laps survive a resize; every pointer goes to the start of the
         * store, and the store counts as empty. */
        for (uint i = 0; i < old.npointers; ++i) {
            Pointer& p = pointer(i);
            const qint64 lap = old.bytes > 0 ? floorDiv(p.position.load(std::memory_order_relaxed), old.bytes) : 0;
            p.moveTo(lap * want.bytes);
            p.reserved.store(0, std::memory_order_relaxed);
        }
        m_store.store(fresh, std::memory_order_release);
        m_bsize.store(want.bytes, std::memory_order_release);
        m_filled.store(0);
    }
    if (want.samplesize != old.samplesize)
        m_samplesize.store(want.samplesize);
    if (want.npointers != old.npointers) {
        const uint n = want.npointers;
        if (n > m_capacity) {
            m_pointerArrays.emplace_back(new Pointer[n]);
            m_capacity = n;
            m_pointers.store(m_pointerArrays.back().get(), std::memory_order_release);
        }
        for (uint i = 0; i < n; ++i) {
            Pointer& p = pointer(i);
            p.moveTo(0, std::memory_order_relaxed);
            p.reserved.store(0, std::memory_order_relaxed);
            p.overflows.store(0, std::memory_order_relaxed);
        }
        m_npointers.store(n, std::memory_order_release);
    }
    m_reshaping.store(0, std::memory_order_seq_cst);
    std::free(oldStore);
    if (resized) {
        emit sizeChanged();
        emit bsizeChanged();
    }
    if (want.samplesize != old.samplesize)
        emit samplesizeChanged();
    if (want.npointers != old.npointers)
        emit npointersChanged();
}

bool RingBuffer::setBsize(qint64 bytes)
{
    if (bytes < 0) {
        qWarning() << "ringbuffer: negative size refused:" << bytes;
        return false;
    }
    Shape want = targetShape();
    want.bytes = bytes;
    return reshape(want);
}

void RingBuffer::writeBsize(qlonglong bytes)
{
    if (bytes != targetShape().bytes)
        setBsize(bytes);
}

void RingBuffer::setSize(qlonglong samples)
{
    const Shape target = targetShape();
    const qint64 bytes = samples * target.samplesize;
    if (bytes != target.bytes)
        setBsize(bytes);
}

void RingBuffer::setNpointers(uint n)
{
    Shape want = targetShape();
    if (n == want.npointers)
        return;
    if (n == 0) {
        qWarning() << "ringbuffer: a buffer needs at least one pointer";
        return;
    }
    want.npointers = n;
    reshape(want);
}

qlonglong RingBuffer::size() const
{
    const int ss = samplesize();
    return ss > 0 ? bsize() / ss : 0;
}

void RingBuffer::setSamplesize(int samplesize)
{
    if (samplesize == this->samplesize())
        return;
    m_samplesize.store(samplesize);
    emit samplesizeChanged();
}

QString RingBuffer::dtype() const
{
    switch (samplesize()) {
    case 1:
        return QStringLiteral("uint8");
    case 4:
        return QStringLiteral("float");
    case 8:
        return QStringLiteral("double");
    default:
        return QStringLiteral("unknown");
    }
}

void RingBuffer::setDtype(const QString& dtype)
{
    Shape want = targetShape();
    const qint64 samples = want.samplesize > 0 ? want.bytes / want.samplesize : 0;
    int ss = 0;
    if (dtype == QLatin1String("float"))
        ss = 4;
    else if (dtype == QLatin1String("double"))
        ss = 8;
    else if (dtype == QLatin1String("uint8"))
        ss = 1;
    else {
        qWarning() << "Unknown dtype " << dtype;
        return;
    }
    if (ss == want.samplesize)
        return;
    /* Type and store change together: readers never see frames of one type
     * in a store laid out for the other. */
    want.samplesize = ss;
    want.bytes = samples * ss;
    reshape(want);
}

void RingBuffer::setFramesize(int framesize)
{
    if (framesize == this->framesize())
        return;
    m_framesize.store(framesize);
    if (framesize == 0 || size() % framesize != 0)
        qWarning() << "set framesize that doesn't divide buffer size";
    emit framesizeChanged();
}

double RingBuffer::rate() const
{
    return m_rate.load(std::memory_order_relaxed);
}

void RingBuffer::setRate(double rate)
{
    const double whole = std::trunc(rate);
    const double stored = this->rate();
    if (whole == stored)
        return;
    m_rate.store(whole);
    emit rateChanged();
}

qulonglong RingBuffer::datalossCount() const
{
    return qulonglong(pointer(0).overflows.load(std::memory_order_relaxed));
}

qint64 RingBuffer::absoluteBytePosition(uint pid) const
{
    return pid < npointers() ? pointer(pid).position.load(std::memory_order_acquire) : 0;
}

qint64 RingBuffer::lapCount(uint pid) const
{
    const qint64 bytes = bsize();
    return bytes > 0 ? floorDiv(absoluteBytePosition(pid), bytes) : 0;
}

qint64 RingBuffer::storeOffset(uint pid) const
{
    const qint64 bytes = bsize();
    return bytes > 0 ? floorMod(absoluteBytePosition(pid), bytes) : 0;
}

int RingBuffer::reservation(uint pid) const
{
    return pid < npointers() ? pointer(pid).reserved.load(std::memory_order_relaxed) : 0;
}

bool RingBuffer::save(QUrl url)
{
    return saveAs(url, ArrayFile::Replace);
}

bool RingBuffer::saveBeside(QUrl url)
{
    return saveAs(url, ArrayFile::ReplaceFile);
}

bool RingBuffer::saveAs(const QUrl& url, int creation)
{
    const uint n = npointers();
    for (uint i = 0; i < n; ++i) {
        if (pointer(i).reserved.load() > 0)
            qWarning() << "Warning pointer" << i << "in use while saving";
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    int type;
    switch (samplesize()) {
    case 1:
        type = ArrayFile::Uint8;
        break;
    case 4:
        type = ArrayFile::Float32;
        break;
    case 8:
        type = ArrayFile::Float64;
        break;
    default:
        qWarning() << "unknown sample size";
        setSaveError(QStringLiteral("cannot save %1: unknown sample size %2").arg(path).arg(samplesize()));
        return false;
    }
    const qint64 ss = samplesize();
    const bool wrapped = filled();
    const qint64 head = storeOffset(0);
    const qint64 count = wrapped ? size() : head / ss;
    ArrayFile file(path, type, {count}, ArrayFile::Creation(creation));
    const char* store = storeStart();
    /* Oldest first: after a wrap the oldest sample sits at the writer. Every
     * piece must go whole (the count is in bytes, or values for bytes as
     * text, which are the same). */
    bool ok = file.openWithHeader() >= 0;
    if (ok && wrapped)
        ok = file.writeData(store + head, bsize() - head) == bsize() - head;
    if (ok)
        ok = file.writeData(store, head) == head;
    if (!ok)
        file.discard();
    /* The file says what failed first, a shortfall included. */
    ok = file.finish();
    setSaveError(ok ? QString() : file.failure());
    return ok;
}

void RingBuffer::setSaveError(const QString& error)
{
    if (error == m_saveError)
        return;
    m_saveError = error;
    emit saveErrorChanged();
}
