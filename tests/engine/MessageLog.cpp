/*
 * Gathers Qt warnings and criticals from any thread into two process-wide lists under one lock;
 * every log object reads and clears these same lists.
 */
#include "MessageLog.h"

#include <mutex>

namespace {

// A standard mutex: ThreadSanitizer cannot see QMutex's hand-over inside Qt.
std::mutex g_lock;
QStringList g_warnings;
QStringList g_criticals;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::lock_guard<std::mutex> lock(g_lock);
    // Other levels are dropped, and nothing is passed on to the previous handler.
    if (type == QtWarningMsg)
        g_warnings << message;
    else if (type == QtCriticalMsg)
        g_criticals << message;
}

} // namespace

MessageLog::MessageLog()
{
    // The lists outlive each object, so an earlier log's messages would otherwise show up here.
    clear();
    m_previous = qInstallMessageHandler(collect);
}

MessageLog::~MessageLog()
{
    // Nested logs must end in reverse order, as each puts back the handler it found.
    qInstallMessageHandler(m_previous);
}

QStringList MessageLog::warnings() const
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_warnings;
}

QStringList MessageLog::criticals() const
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_criticals;
}

bool MessageLog::contains(const QString& text) const
{
    std::lock_guard<std::mutex> lock(g_lock);
    for (const QString& m : g_warnings + g_criticals) {
        if (m.contains(text))
            return true;
    }
    return false;
}

void MessageLog::clear()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_warnings.clear();
    g_criticals.clear();
}
