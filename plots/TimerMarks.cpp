/*
 * Hands out a frame's mark slots in order and turns timestamps into intervals; without a clear
 * between frames the slots run out.
 */
#include "TimerMarks.h"

#include <QDebug>

int TimerMarks::add(const char* label)
{
    if (m_index >= capacity) {
        qWarning() << "datashader: tried to set too many timers";
        return -1;
    }
    m_labels[m_index] = label;
    return m_index++;
}

QStringList TimerMarks::intervalLabels() const
{
    QStringList names;
    for (int i = 1; i < m_index; ++i)
        names << QString::fromLatin1(m_labels[i] ? m_labels[i] : "");
    return names;
}

QVector<int> TimerMarks::intervals(const quint64* stamps, int n)
{
    QVector<int> result;
    if (n < 2)
        return result;
    result.reserve(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        const quint32 later = quint32(stamps[i + 1]);
        const quint32 earlier = quint32(stamps[i]);
        // Low words 0xFFFFFFF0 then 0x10 give 32. Differences from 2^31 ns, about 2.1 s, no longer
        // fit the signed result.
        result << qint32(quint32(later - earlier));
    }
    return result;
}
