/*
 * Keeps the head of a ring of rows and derives from it which rows are read. rowForFrame() gives a
 * frame its row, and the count reported back through frameAveraged() decides whether the next call
 * stays there or moves on. nextRow() repeats that decision without changing state, so the two must
 * agree.
 */
#include "SpectrumRows.h"

#include <algorithm>

void SpectrumRows::resize(qint64 fsize, qint64 tsize)
{
    m_fsize = fsize;
    m_tsize = tsize;
    m_thead = 0;
    m_wrapped = false;
    m_pointer = 0;
}

int SpectrumRows::rowForFrame()
{
    if (m_count >= m_navgs) {
        m_count = 0;
        m_thead += 1;
        if (m_thead >= m_tsize) {
            m_thead = 0;
            m_wrapped = true;
        }
        m_pointer = qint64(m_thead) * m_fsize;
    }
    return m_thead;
}

int SpectrumRows::nextRow() const
{
    if (m_count < m_navgs)
        return m_thead;
    return m_thead + 1 >= m_tsize ? 0 : m_thead + 1;
}

void SpectrumRows::resetFill()
{
    m_thead = 0;
    m_wrapped = false;
}

void SpectrumRows::setNavgs(int navgs)
{
    m_navgs = navgs;
    m_count = 0;
}

int SpectrumRows::nfilled() const
{
    if (m_wrapped)
        return int(m_tsize - 1);
    return std::max(m_thead - 1, 0);
}

// The remainder keeps the sign of the dividend, so a negative one is lifted by tsize: head 1, k 3
// and tsize 5 give row 3.
int SpectrumRows::rowBack(qint64 k) const
{
    if (m_tsize <= 0)
        return 0;
    qint64 row = (m_thead - k) % m_tsize;
    if (row < 0)
        row += m_tsize;
    return int(row);
}

int SpectrumRows::traceRows(int persist) const
{
    return int(std::clamp<qint64>(persist, 1, std::max<qint64>(m_tsize, 1)));
}

int SpectrumRows::savedRowCount() const
{
    // Unwrapped, with the head at 4, this counts 3 and savedRow() gives rows 1, 2, 3.
    const qint64 n = m_wrapped ? m_tsize - 1 : m_thead - 1;
    return int(std::max<qint64>(n, 0));
}

int SpectrumRows::savedRow(int i) const
{
    /* Oldest first: after a wrap the rows after the head, then those before
     * it; otherwise the rows just before the head. */
    if (m_wrapped)
        return int((m_thead + 1 + i) % m_tsize);
    return m_thead - savedRowCount() + i;
}
