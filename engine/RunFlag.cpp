/*
 * One lock ties the flag to the active mark, so a raise either prolongs the current run or claims
 * a new one.
 */
#include "RunFlag.h"

#include <QMutexLocker>

bool RunFlag::raise()
{
    QMutexLocker lock(&m_lock);
    m_raised.store(1, std::memory_order_seq_cst);
    if (m_active)
        return false;
    m_active = true;
    return true;
}

bool RunFlag::finishRun()
{
    QMutexLocker lock(&m_lock);
    // A raise() arriving after this check blocks on the lock, then finds m_active false and
    // returns true.
    if (m_raised.load(std::memory_order_seq_cst))
        return true;
    m_active = false;
    return false;
}

void RunFlag::abandon()
{
    QMutexLocker lock(&m_lock);
    m_raised.store(0, std::memory_order_seq_cst);
    m_active = false;
}
