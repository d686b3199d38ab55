#include "Triggerer.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "RingBuffer.h"

namespace {

/* The three tests of a sample against the levels, for either edge. A NaN
 * passes none of them. */
template <typename T, bool Rising>
struct Edge {
    /* Beyond the arming level. */
    static bool arms(T s, T low, T high) { return Rising ? s < low : s > high; }
    /* Beyond the trigger level. */
    static bool fires(T s, T low, T high) { return Rising ? s > high : s < low; }
    /* Back on the other side of the arming level. */
    static bool disarms(T s, T low, T high) { return Rising ? s >= low : s <= high; }
};

/* Samples looked at together before the exact one is sought. */
constexpr int kBlock = 64;

/* Tests of a whole block of kBlock samples. Counting reductions over a block
 * vectorise for floats and doubles; a block is then passed at once when
 * nothing in it acts. */
template <typename T, bool Rising>
struct BlockTests {
    using E = Edge<T, Rising>;
    T low, high;
    BlockTests(T l, T h) : low(l), high(h) {}

    bool noneFires(const T* b) const
    {
        int c = 0;
        for (int j = 0; j < kBlock; ++j)
            c += int(E::fires(b[j], low, high));
        return c == 0;
    }
    /* Every sample arms and none fires. */
    bool allArmOnly(const T* b) const
    {
        int c = 0;
        for (int j = 0; j < kBlock; ++j)
            c += int(E::arms(b[j], low, high) & !E::fires(b[j], low, high));
        return c == kBlock;
    }
    bool allDisarm(const T* b) const
    {
        int c = 0;
        for (int j = 0; j < kBlock; ++j)
            c += int(E::disarms(b[j], low, high));
        return c == kBlock;
    }
    /* Bit j set when sample j disarms; built without branches. */
    uint64_t disarmMask(const T* b) const
    {
        uint64_t mask = 0;
        for (int j = 0; j < kBlock; ++j)
            mask |= uint64_t(E::disarms(b[j], low, high)) << j;
        return mask;
    }
    /* Every sample arms or disarms (none is a NaN). */
    bool allDecided(const T* b) const
    {
        int c = 0;
        for (int j = 0; j < kBlock; ++j)
            c += int(E::disarms(b[j], low, high) | E::arms(b[j], low, high));
        return c == kBlock;
    }
};

#if defined(__SSE2__)
/* Bytes (the bit buffers): each test is a 64-bit mask made 16 bytes at a
 * time, rather than a per-byte loop the compiler keeps scalar. */
template <bool Rising>
struct BlockTests<uint8_t, Rising> {
    uint8_t low, high;
    BlockTests(uint8_t l, uint8_t h) : low(l), high(h) {}

    /* Bits j of atLow: b[j] >= low; of atHigh: b[j] <= high. One pass over
     * the block serves every test of it. */
    void compare(const uint8_t* b) const
    {
        if (b == m_block)
            return;
        const __m128i l = _mm_set1_epi8(char(low));
        const __m128i h = _mm_set1_epi8(char(high));
        uint64_t atLow = 0, atHigh = 0;
        for (int k = 0; k < kBlock / 16; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * k));
            const int geLow = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, l), v));
            const int leHigh = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, h), v));
            atLow |= uint64_t(uint16_t(geLow)) << (16 * k);
            atHigh |= uint64_t(uint16_t(leHigh)) << (16 * k);
        }
        m_block = b;
        m_atLow = atLow;
        m_atHigh = atHigh;
    }
    /* Rising: arms below low, fires above high, disarms at or above low;
     * falling: arms above high, fires below low, disarms at or below high. */
    uint64_t arms(const uint8_t* b) const
    {
        compare(b);
        return Rising ? ~m_atLow : ~m_atHigh;
    }
    uint64_t fires(const uint8_t* b) const
    {
        compare(b);
        return Rising ? ~m_atHigh : ~m_atLow;
    }
    uint64_t disarmMask(const uint8_t* b) const
    {
        compare(b);
        return Rising ? m_atLow : m_atHigh;
    }

    bool noneFires(const uint8_t* b) const { return fires(b) == 0; }
    bool allArmOnly(const uint8_t* b) const { return (arms(b) & ~fires(b)) == ~uint64_t(0); }
    bool allDisarm(const uint8_t* b) const { return disarmMask(b) == ~uint64_t(0); }
    bool allDecided(const uint8_t*) const { return true; } /* bytes have no NaN */

private:
    mutable const uint8_t* m_block = nullptr;
    mutable uint64_t m_atLow = 0;
    mutable uint64_t m_atHigh = 0;
};
#endif

} // namespace

Triggerer::Triggerer(QObject* parent) : QThread(parent) {}

Triggerer::~Triggerer()
{
    /* Qt aborts on destroying a running QThread. */
    m_run.lower();
    wait();
}

QObject* Triggerer::buff() const
{
    return m_buff.load();
}

void Triggerer::setBuff(QObject* buffer)
{
    RingBuffer* ring = qobject_cast<RingBuffer*>(buffer);
    if (ring == m_buff.load())
        return;
    m_buff.store(ring);
    emit buffChanged();
}

void Triggerer::setRunning(bool running)
{
    if (!running) {
        m_run.lower();
        return;
    }
    if (m_run.raise()) {
        wait();
        start();
    }
}

void Triggerer::setBuffp(uint pid)
{
    if (pid == buffp())
        return;
    m_buffp.store(pid);
    emit buffpChanged();
}

void Triggerer::setEnabled(bool enabled)
{
    if (enabled == this->enabled())
        return;
    /* The render thread may be using the reader right now: leave the move to
     * the next search, which starts where the writer is now. */
    if (RingBuffer* ring = m_buff.load(); enabled && ring) {
        m_enabledAt.store(ring->getAbsolutePosition(0));
        m_reseek.store(1);
    }
    m_enabled.store(enabled);
    emit enabledChanged();
}

void Triggerer::setTrighigh(double level)
{
    if (m_trighigh.exchange(level) == level)
        return;
    emit trighighChanged();
}

void Triggerer::setTriglow(double level)
{
    if (m_triglow.exchange(level) == level)
        return;
    emit triglowChanged();
}

void Triggerer::setPretrig(qlonglong samples)
{
    if (m_pretrig.exchange(samples) == samples)
        return;
    emit pretrigChanged();
}

void Triggerer::setRisingedge(bool rising)
{
    if (rising == risingedge())
        return;
    m_risingedge.store(rising);
    emit risingedgeChanged();
}

void Triggerer::setArmtime(qlonglong samples)
{
    if (m_armtime.exchange(samples) == samples)
        return;
    emit armtimeChanged();
}

void Triggerer::stop()
{
    m_run.lower();
}

void Triggerer::trigger()
{
    m_force.exchange(1);
}

qint64 Triggerer::findTrigger()
{
    RingBuffer* buffer = m_buff.load();
    if (!buffer)
        return -1;
    const uint pid = m_buffp.load();
    if (m_force.exchange(0))
        return buffer->getAbsolutePosition(0);
    const bool enabledSince = m_reseek.exchange(0) != 0;
    bool reseek = enabledSince;
    if (buffer != m_searched || pid != m_searchedPointer) {
        /* Another source: what was learnt about the old one does not apply. */
        m_searched = buffer;
        m_searchedPointer = pid;
        m_state = Arming;
        m_count = 0;
        reseek = true;
    }
    if (m_state == Triggered) {
        m_state = Arming;
        m_count = 0;
        reseek = true;
    }
    if (enabledSince)
        seekToEnabling(buffer, pid);
    else if (reseek)
        buffer->seekFromHead(pid, 0);
    const bool rising = risingedge();
    switch (buffer->samplesize()) {
    case 1:
        /* Bits: a rising edge is a 0 then a 1, a falling edge a 1 then a 0. */
        return rising ? search<uint8_t, true>(buffer, pid, 1, 0) : search<uint8_t, false>(buffer, pid, 1, 0);
    case 4: {
        const float low = float(triglow());
        const float high = float(trighigh());
        return rising ? search<float, true>(buffer, pid, low, high) : search<float, false>(buffer, pid, low, high);
    }
    case 8:
        return rising ? search<double, true>(buffer, pid, triglow(), trighigh())
                      : search<double, false>(buffer, pid, triglow(), trighigh());
    default:
        return -1;
    }
}

void Triggerer::seekToEnabling(RingBuffer* buffer, uint pid)
{
    /* On the reader's grid of frames, so that no frame crosses the end of
     * the store; a sample or two from before the enabling may be searched. */
    const qint64 n = buffer->framesize();
    const qint64 writer = buffer->getAbsolutePosition(0);
    qint64 at = m_enabledAt.load();
    /* The buffers were reset since: all they hold came after the enabling. */
    if (at > writer)
        at = 0;
    if (n > 0)
        at -= at % n;
    /* A position the writer has come round over is found lapped by the
     * search, which then goes on from the newest data. */
    buffer->seekTo(pid, at);
}

template <typename T, bool Rising>
qint64 Triggerer::search(RingBuffer* buffer, uint pid, T low, T high)
{
    const int n = buffer->framesize();
    if (n <= 0)
        return -1;
    const auto* frame = static_cast<const T*>(buffer->requestFrame(pid, n, int(sizeof(T))));
    if (!frame)
        return -1;
    const qint64 armtime = m_armtime.load();
    const qint64 pretrig = m_pretrig.load();
    qint64 result = -1;
    bool found = false;
    for (;;) {
        const qint64 first = buffer->getAbsolutePosition(pid);
        const int at = scanFrame<T, Rising>(frame, n, low, high, armtime);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (buffer->isLapped(pid)) {
            /* The writer came round over what was examined: the frame may
             * mix two laps. Go on from the newest data, arming afresh. */
            buffer->releaseFrame(pid);
            buffer->skipToNewest(pid, 0, n);
            m_state = Arming;
            m_count = 0;
        } else {
            buffer->commitFrame(pid);
            if (at >= 0) {
                found = true;
                result = first + at - pretrig;
            }
        }
        frame = static_cast<const T*>(buffer->requestFrame(pid, n, int(sizeof(T))));
        if (!frame)
            return result;
        if (found) {
            /* The next search starts at the writer anyway. */
            buffer->commitFrame(pid);
            return result;
        }
    }
}

template <typename T, bool Rising>
int Triggerer::scanFrame(const T* s, int n, T low, T high, qint64 armtime)
{
    using E = Edge<T, Rising>;
    const BlockTests<T, Rising> block(low, high);
    int state = m_state;
    qint64 count = m_count;
    int found = -1;
    int i = 0;
    while (i < n && found < 0) {
        const int end = std::min(n, i + kBlock);
        if (end - i == kBlock) {
            if (state == Armed) {
                if (block.noneFires(s + i)) {
                    i = end;
                    continue;
                }
            } else if (block.allArmOnly(s + i)) {
                if (count + kBlock > armtime) {
                    /* Armed at the sample that made the count pass armtime. */
                    count = std::max(count + 1, armtime + 1);
                    state = Armed;
                } else {
                    count += kBlock;
                }
                i = end;
                continue;
            } else if (block.allDisarm(s + i)) {
                count = 0;
                i = end;
                continue;
            } else if (armtime >= kBlock) {
                /* Arming and disarming samples mixed: with no NaN and no run
                 * of arming samples long enough to arm, the count after the
                 * block is its trailing run. Runs after the first disarming
                 * sample are shorter than a block, so only the leading run,
                 * which goes on from count, could arm. */
                const uint64_t mask = block.disarmMask(s + i);
                if (mask != 0 && count + __builtin_ctzll(mask) <= armtime && block.allDecided(s + i)) {
                    count = __builtin_clzll(mask);
                    i = end;
                    continue;
                }
            }
        }
        for (int j = i; j < end; ++j) {
            const T v = s[j];
            if (state == Armed) {
                if (E::fires(v, low, high)) {
                    state = Triggered;
                    found = j;
                    break;
                }
                continue;
            }
            const bool arms = E::arms(v, low, high);
            /* Branch-free counting: arming and disarming samples alternate
             * unpredictably in a noisy signal. */
            count = arms ? count + 1 : (E::disarms(v, low, high) ? 0 : count);
            if (arms && count > armtime)
                state = Armed;
        }
        i = end;
    }
    m_state = state;
    m_count = count;
    return found;
}

void Triggerer::run()
{
    qDebug() << "triggerer start";
    RingBuffer* buffer = m_buff.load();
    const int samplesize = buffer ? buffer->samplesize() : 0;
    if (!buffer || (samplesize != 4 && samplesize != 8)) {
        if (buffer)
            qDebug() << "unsupported sample size " << samplesize;
        m_run.abandon();
        qDebug() << "triggerer end";
        return;
    }
    do {
        while (m_run.isRaised()) {
            msleep(200);
            qDebug() << "Triggerer running but doesn't work in it's own thread yet";
        }
    } while (m_run.finishRun());
    qDebug() << "triggerer end";
}
