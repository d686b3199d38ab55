#ifndef PLOTITEM_H
#define PLOTITEM_H

#include "PlotViewport.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class PlotRenderer;
class QQuickWindow;

/*
 * The GUI-thread half of a plot: a QML item that puts nothing into the scene
 * graph. Its renderer (a PlotRenderer) draws with OpenGL beneath the QML
 * scene, clipped to the item. The only hand-over between the two is sync(),
 * which the window runs on the render thread while the GUI thread is blocked.
 *
 * A plot item derives from this class and implements createRenderer(); the
 * other virtuals are the places of its own steps in sync():
 *   1. no renderer: createRenderer(), paint() hooked to the window,
 *      rendererCreated(first)
 *   2. handOver(): sizes and inputs
 *   3. labels and intervals of the previous frame from the renderer's timer,
 *      mark "start sync", viewport from the scene rectangle
 *   4. synchronize(): matrices, copies, data, further marks, debug values
 */
class PlotItem : public QQuickItem {
    Q_OBJECT

public:
    ~PlotItem() override;

    Q_INVOKABLE QVector<int> getIntervals() const { return m_intervals; }
    Q_INVOKABLE QStringList getLabels() const { return m_labels; }
    /* The first interval in nanoseconds, or -1. */
    Q_INVOKABLE int getSyncTime() const;
    /* The sum of the drawing intervals in nanoseconds, or -1. */
    Q_INVOKABLE int getDrawTime() const;
    Q_INVOKABLE QVariantMap getDebugValues() const { return m_debugValues; }

    /* Whether a renderer exists now (between the first sync() and cleanup()). */
    bool hasRenderer() const { return m_renderer != nullptr; }

signals:
    void updateUI();

public slots:
    void sync();
    void cleanup();
    void handleWindowChanged(QQuickWindow* win);

protected:
    /* Which intervals make up getDrawTime(): count of them from first, given
     * at least minimum intervals. */
    struct DrawIntervals {
        int first;
        int count;
        int minimum;
    };
    /* initialIntervals zeros are reported until the first sync(). */
    PlotItem(DrawIntervals drawIntervals, int initialIntervals, QQuickItem* parent);

    /* Render thread, context current: a new renderer, owned by the item. */
    virtual PlotRenderer* createRenderer() = 0;
    /* Right after creation; first is false for a renderer that replaces one
     * deleted with an earlier scene graph. */
    virtual void rendererCreated(bool first) { Q_UNUSED(first) }
    virtual void handOver() {}
    virtual void synchronize() {}
    /* Right after cleanup() has deleted the renderer. */
    virtual void rendererDeleted() {}
    /* The end of handleWindowChanged() for a non-null window. */
    virtual void windowHooked(QQuickWindow* win) { Q_UNUSED(win) }

    PlotRenderer* renderer() const { return m_renderer; }
    /* The item's rectangle in the scene and the window's device-pixel ratio,
     * as of the last sync(). */
    const QRectF& sceneRect() const { return m_sceneRect; }
    qreal devicePixelRatio() const { return m_devicePixelRatio; }

    QVariantMap m_debugValues;

private:
    PlotRenderer* m_renderer = nullptr;
    bool m_hadRenderer = false;
    /* Leaves the window the item was hooked to; its renderer goes too. */
    void unhook();

    QPointer<QQuickWindow> m_hookedWindow;
    DrawIntervals m_drawIntervals;
    QVector<int> m_intervals;
    QStringList m_labels;
    QRectF m_sceneRect;
    qreal m_devicePixelRatio = 1.0;
};

#endif // PLOTITEM_H
