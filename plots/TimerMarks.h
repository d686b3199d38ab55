#ifndef TIMERMARKS_H
#define TIMERMARKS_H

#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <chrono>

/*
 * The bookkeeping of the GPU timer without any GL: the labelled mark slots of
 * one frame, the arithmetic that turns timestamps into intervals, and the
 * bounded wait for a query result.
 */
class TimerMarks {
public:
    static constexpr int capacity = 8;

    /* Takes a mark: gives its slot, or -1 with a warning when all slots of
     * this frame are taken. The label is not copied: it must be static text. */
    int add(const char* label);
    /* Marks set since the last clear. */
    int count() const { return m_index; }
    const char* label(int slot) const { return m_labels[slot]; }
    /* The name of each interval of this frame: the labels of the second to
     * the last mark (an interval is named by the mark that ends it). */
    QStringList intervalLabels() const;
    void clear() { m_index = 0; }

    /* Differences of consecutive stamps in nanoseconds, from the low 32 bits
     * in wrapping arithmetic, so a wrap of the GPU clock's low word between
     * two marks still gives the right interval. n stamps give n - 1 values. */
    static QVector<int> intervals(const quint64* stamps, int n);

private:
    int m_index = 0;
    std::array<const char*, capacity> m_labels{};
};

/* Polls available() without sleeping until it holds or limit has passed;
 * gives whether it held. A query that never completes (a lost context) must
 * not freeze the render thread. */
template <typename Available>
bool pollUntil(Available available, std::chrono::nanoseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!available()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return available();
    }
    return true;
}

#endif // TIMERMARKS_H
