#pragma once
// The screen-grab tool (tessivane_screengrab) as the tests that watch the
// real program run it: a user's key, a close, a screenshot.
#include <QProcess>
#include <QStringList>

// True when the tool did all it was asked within the bound (milliseconds).
inline bool runScreenGrab(const QStringList& arguments, int boundMs = 60000)
{
    QProcess tool;
    tool.start(QStringLiteral(TESSIVANE_SCREENGRAB), arguments);
    return tool.waitForFinished(boundMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}
