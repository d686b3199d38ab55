#include "PlotItem.h"

#include "PlotRenderer.h"
#include "PlotResources.h"

#include <QQuickWindow>
#include <QRunnable>

namespace {

/* Deletes a renderer on the render thread with the context current. */
class RendererDeletion : public QRunnable {
public:
    explicit RendererDeletion(PlotRenderer* renderer) : m_renderer(renderer) {}
    void run() override { delete m_renderer; }

private:
    PlotRenderer* m_renderer;
};

} // namespace

PlotItem::PlotItem(DrawIntervals drawIntervals, int initialIntervals, QQuickItem* parent)
    : QQuickItem(parent), m_drawIntervals(drawIntervals), m_intervals(initialIntervals, 0)
{
    initPlotResources();
    connect(this, &QQuickItem::windowChanged, this, &PlotItem::handleWindowChanged);
    /* Made with a parent already in a window: windowChanged came too early. */
    if (window())
        handleWindowChanged(window());
}

PlotItem::~PlotItem()
{
    /* QQuickItem's destructor leaves the window and says so; this part of
     * the item is gone by then. */
    disconnect(this, &QQuickItem::windowChanged, this, &PlotItem::handleWindowChanged);
    if (m_hookedWindow)
        unhook();
}

int PlotItem::getSyncTime() const
{
    return m_intervals.isEmpty() ? -1 : m_intervals.first();
}

int PlotItem::getDrawTime() const
{
    if (m_intervals.size() < m_drawIntervals.minimum
        || m_intervals.size() < m_drawIntervals.first + m_drawIntervals.count)
        return -1;
    int sum = 0;
    for (int i = 0; i < m_drawIntervals.count; ++i)
        sum += m_intervals[m_drawIntervals.first + i];
    return sum;
}

void PlotItem::handleWindowChanged(QQuickWindow* win)
{
    if (m_hookedWindow && m_hookedWindow != win)
        unhook();
    m_hookedWindow = win;
    if (!win)
        return;
    connect(win, &QQuickWindow::beforeSynchronizing, this, &PlotItem::sync,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(win, &QQuickWindow::sceneGraphInvalidated, this, &PlotItem::cleanup,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(this, &PlotItem::updateUI, win, &QQuickWindow::update, Qt::UniqueConnection);
    win->setClearBeforeRendering(false);
    windowHooked(win);
}

void PlotItem::unhook()
{
    QQuickWindow* old = m_hookedWindow;
    disconnect(old, &QQuickWindow::beforeSynchronizing, this, &PlotItem::sync);
    disconnect(old, &QQuickWindow::sceneGraphInvalidated, this, &PlotItem::cleanup);
    disconnect(this, &PlotItem::updateUI, old, &QQuickWindow::update);
    /* The renderer belongs to the old window's context and would go on
     * painting there; it goes before that window's next frame, and the new
     * window's first sync() makes a new one. */
    if (m_renderer) {
        old->scheduleRenderJob(new RendererDeletion(m_renderer), QQuickWindow::BeforeSynchronizingStage);
        m_renderer = nullptr;
        rendererDeleted();
    }
}

void PlotItem::sync()
{
    QQuickWindow* win = window();
    if (!win)
        return;
    if (!m_renderer) {
        m_renderer = createRenderer();
        if (!m_renderer)
            return;
        connect(win, &QQuickWindow::beforeRendering, m_renderer, &PlotRenderer::paint,
                Qt::DirectConnection);
        rendererCreated(!m_hadRenderer);
        m_hadRenderer = true;
    }
    handOver();
    if (m_labels.size() < m_intervals.size()) {
        const QStringList labels = m_renderer->timerLabels();
        if (labels.size() > m_labels.size())
            m_labels = labels;
    }
    m_intervals = m_renderer->getIntervals();
    m_renderer->setTimer("start sync");
    m_sceneRect = mapRectToScene(boundingRect());
    m_devicePixelRatio = win->effectiveDevicePixelRatio();
    m_renderer->setViewport(PlotViewport::fromScene(m_sceneRect, win->height(), m_devicePixelRatio));
    synchronize();
}

void PlotItem::cleanup()
{
    if (!m_renderer)
        return;
    delete m_renderer;
    m_renderer = nullptr;
    rendererDeleted();
}
