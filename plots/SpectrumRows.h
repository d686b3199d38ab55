#ifndef SPECTRUMROWS_H
#define SPECTRUMROWS_H

#include <QtGlobal>

/*
 * The bookkeeping of the spectrum's ring of rows: tsize rows of fsize bins in
 * one store, the current row (thead) that frames are averaged into, how many
 * frames it holds, and which rows the trace, the waterfall and a save read.
 * It holds no samples itself, so the GPU store and a plain array in a test
 * follow the same rules.
 */
class SpectrumRows {
public:
    /* A new store: empty, row head at row 0, not wrapped. The count of
     * frames in the current row stays, so a complete row moves the next
     * frame on to row 1. */
    void resize(qint64 fsize, qint64 tsize);
    /* The row the next frame goes into: when the current row is complete
     * (count >= navgs) the head moves on one row, wrapping at tsize, and the
     * count restarts. */
    int rowForFrame();
    /* The row rowForFrame() would give, without moving anything: the row
     * to make ready before it is known that a frame comes. */
    int nextRow() const;
    /* The frame has been averaged in; count is the new frame count. */
    void frameAveraged(int newCount) { m_count = newCount; }
    /* Restarts the ring at row 0, not wrapped; stored values and the count
     * stay. */
    void resetFill();
    /* A new frames-per-row: the current row restarts its average. */
    void setNavgs(int navgs);

    qint64 fsize() const { return m_fsize; }
    qint64 tsize() const { return m_tsize; }
    bool empty() const { return m_fsize <= 0 || m_tsize <= 0; }
    int thead() const { return m_thead; }
    bool wrapped() const { return m_wrapped; }
    int count() const { return m_count; }
    int navgs() const { return m_navgs; }
    /* thead x fsize as of the head's last move (0 after a resize): the
     * waterfall's newest row starts one row before it. */
    qint64 pointer() const { return m_pointer; }
    /* Rows counted as complete: all but the current one once wrapped, else
     * rows 1 to thead - 1. */
    int nfilled() const;

    /* The row k rows before the current one, within the store. */
    int rowBack(qint64 k) const;
    /* Rows the trace draws for a persistence: at most the rows the store
     * holds, and at least the newest one. */
    int traceRows(int persist) const;

    /* The rows a save writes, oldest first: count and the i-th row. */
    int savedRowCount() const;
    int savedRow(int i) const;

private:
    qint64 m_fsize = 0;
    qint64 m_tsize = 0;
    int m_thead = 0;
    bool m_wrapped = false;
    int m_count = 0;
    int m_navgs = 0;
    qint64 m_pointer = 0;
};

#endif // SPECTRUMROWS_H
