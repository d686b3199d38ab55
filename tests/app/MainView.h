#pragma once
// The whole program in the test's own process, for the main view's tests:
// the languages they go through and the input they give as a user does.
#include <QGuiApplication>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QWheelEvent>

#include "NoUpdates.h"
#include "ProgramRig.h"
#include "UserRig.h"

constexpr int kBound = ProgramRig::kBound;

using MainView = UserRig;

inline const QStringList kNoUpdates = noUpdates();

inline const char* const kLanguages[] = {"en", "de", "es", "fr", "nl", "sv", "ja", "ko", "zh-CN"};

// Whether a side-bar panel has slid whole into the window.
inline bool slidIntoView(QQuickItem* panel)
{
    const QRectF box = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    return box.left() >= 0 && box.right() <= panel->window()->width() + 0.5;
}

// Chooses an entry of a choice box as a user's click does.
inline void choose(QObject* combo, int index)
{
    combo->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

// One wheel step at a point of the window, as a mouse wheel gives it.
inline void wheelAt(QQuickWindow* window, QPointF at, int delta)
{
    QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}
