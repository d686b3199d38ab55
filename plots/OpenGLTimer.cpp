/*
 * Measures GPU time with one timestamp query per mark, the mark's slot being the index of its
 * query. initTimer must come first, since setTimer and getIntervals do nothing without its
 * functions; setTimer then issues the queries, and getIntervals waits for them, reads them and
 * starts a new set.
 */
#include "OpenGLTimer.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

OpenGLTimer::OpenGLTimer() = default;

OpenGLTimer::~OpenGLTimer()
{
    if (m_functions && QOpenGLContext::currentContext())
        m_functions->glDeleteQueries(TimerMarks::capacity, m_queries.data());
}

void OpenGLTimer::initTimer()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    auto* functions = context ? context->versionFunctions<QOpenGLFunctions_3_3_Core>() : nullptr;
    if (!functions || !functions->initializeOpenGLFunctions()) {
        qCritical() << "opengltimer: failed to get opengl 3.3 functions";
        return;
    }
    if (m_functions)
        m_functions->glDeleteQueries(TimerMarks::capacity, m_queries.data());
    m_functions = functions;
    m_functions->glGenQueries(TimerMarks::capacity, m_queries.data());
    m_marks.clear();
}

void OpenGLTimer::setTimer(const char* label)
{
    if (!m_functions)
        return;
    const int slot = m_marks.add(label);
    if (slot >= 0)
        m_functions->glQueryCounter(m_queries[slot], GL_TIMESTAMP);
}

QVector<int> OpenGLTimer::getIntervals()
{
    const int n = m_marks.count();
    if (!m_functions || n == 0)
        return {};
    // Cleared before the wait, so a timeout also starts a new set; n keeps the count.
    // timerLabels() has to be read before this call.
    m_marks.clear();
    // Timestamps become available in the order they were issued, so once the last is there the
    // reads below do not block.
    const GLuint last = m_queries[n - 1];
    bool flushed = false;
    const bool ready = pollUntil(
        [&] {
            GLint available = 0;
            m_functions->glGetQueryObjectiv(last, GL_QUERY_RESULT_AVAILABLE, &available);
            if (!available && !flushed) {
                /* Marks of a frame that was never swapped may still sit in
                 * the command queue. */
                m_functions->glFlush();
                flushed = true;
            }
            return available != 0;
        },
        m_waitLimit);
    if (!ready) {
        qWarning() << "opengltimer: timestamps not available, frame timings skipped";
        return {};
    }
    // GLuint64 and quint64 can be distinct types of the same size, so the values are copied
    // instead of passing m_stamps on.
    std::array<quint64, TimerMarks::capacity> stamps{};
    for (int i = 0; i < n; ++i) {
        m_functions->glGetQueryObjectui64v(m_queries[i], GL_QUERY_RESULT, &m_stamps[i]);
        stamps[i] = m_stamps[i];
    }
    return TimerMarks::intervals(stamps.data(), n);
}
