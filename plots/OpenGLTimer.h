#ifndef OPENGLTIMER_H
#define OPENGLTIMER_H

#include "TimerMarks.h"

#include <QVector>
#include <qopengl.h>

#include <array>
#include <chrono>

class QOpenGLFunctions_3_3_Core;

/*
 * Where the GPU time of a drawn frame goes: up to eight labelled timestamp
 * marks per frame, collected one frame later as the intervals between them.
 * A plain base of every plot renderer; render thread only.
 */
class OpenGLTimer {
public:
    OpenGLTimer();
    ~OpenGLTimer();
    OpenGLTimer(const OpenGLTimer&) = delete;
    OpenGLTimer& operator=(const OpenGLTimer&) = delete;

    /* With the context current: obtains the GL 3.3 core functions and the
     * query objects. Without them the timer stays inert. */
    void initTimer();
    /* One mark; label must be static text. */
    void setTimer(const char* label);
    /* The intervals of the marks set since the last call, in nanoseconds;
     * starts a new set. Empty when the results do not arrive in time. */
    QVector<int> getIntervals();

    /* The names of the intervals that getIntervals() is about to give. */
    QStringList timerLabels() const { return m_marks.intervalLabels(); }
    bool timerActive() const { return m_functions != nullptr; }
    /* How long getIntervals() waits for the last result before it gives up. */
    void setQueryWaitLimit(std::chrono::nanoseconds limit) { m_waitLimit = limit; }

private:
    TimerMarks m_marks;
    std::array<GLuint, TimerMarks::capacity> m_queries{};
    std::array<GLuint64, TimerMarks::capacity> m_stamps{};
    QOpenGLFunctions_3_3_Core* m_functions = nullptr;
    std::chrono::nanoseconds m_waitLimit = std::chrono::seconds(1);
};

#endif // OPENGLTIMER_H
