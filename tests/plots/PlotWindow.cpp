/*
 * Runs a Qt Quick window from a test without a running event loop: every wait goes through
 * waitWithEvents(), which handles events until a condition holds. Signals of the window raise two
 * counters, and renderFrame() and replaceWindow() compare them before and after a step. The
 * remaining functions feed a ring with samples and find a trace in a grabbed image.
 */
#include "PlotWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>

bool waitWithEvents(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        // The condition gets a last check, as it may have come true during the final round.
        if (clock.elapsed() > timeoutMs)
            return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        /* deleteLater() of a QML item, as when QML destroys it. */
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

PlotWindow::PlotWindow(QSize size)
{
    open(size, 60000);
}

void PlotWindow::open(QSize size, int timeoutMs)
{
    m_window.reset(new QQuickWindow);
    // A direct connection counts on the emitting thread at once. A queued call would wait for the
    // event loop, and for the invalidation below it would be lost with the dying window.
    QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
                     [this] { ++m_swapped; }, Qt::DirectConnection);
    QObject::connect(m_window.get(), &QQuickWindow::sceneGraphInvalidated, m_window.get(),
                     [this] { ++m_invalidated; }, Qt::DirectConnection);
    m_window->resize(size);
    m_window->setColor(Qt::black);
    m_window->show();
    waitWithEvents([&] { return m_window->isExposed(); }, timeoutMs);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::setGeometry(QQuickItem* item, QRectF rect) const
{
    if (rect.isEmpty())
        rect = QRectF(QPointF(0, 0), QSizeF(m_window->size()));
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
}

bool PlotWindow::renderFrame(int timeoutMs)
{
    // Read before update(), so that a swap following at once is not missed.
    const int before = m_swapped.load();
    m_window->update();
    return waitWithEvents([&] { return m_swapped.load() > before; }, timeoutMs);
}

bool PlotWindow::renderUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // All frames share one time limit: after 20000 of 60000 ms, the next frame may take 40000.
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0 || !renderFrame(left))
            return done();
    }
    return true;
}

QImage PlotWindow::grab()
{
    return m_window->grabWindow();
}

bool PlotWindow::replaceWindow(int timeoutMs)
{
    /* The items leave the window's object tree, so that destroying the
     * content item only takes them out of the scene. */
    QList<QQuickItem*> items = m_window->contentItem()->childItems();
    for (QQuickItem* item : items)
        item->setParent(nullptr);
    const int before = m_invalidated.load();
    const QSize size = m_window->size();
    m_window.reset();
    const bool invalidated = m_invalidated.load() > before;
    open(size, timeoutMs);
    for (QQuickItem* item : items) {
        item->setParentItem(m_window->contentItem());
        // Gives ownership back to the scene, so the items are deleted with the new window.
        item->setParent(m_window->contentItem());
    }
    return invalidated && m_window->isExposed();
}

template <typename Sample>
static size_t feed(RingBuffer& ring, const std::vector<Sample>& samples)
{
    const int frame = ring.framesize();
    size_t written = 0;
    // Whole frames only: 600 samples at a frame size of 256 give two frames, 512 samples. A frame
    // size of 0 writes nothing, and a refused request ends the loop with the count so far.
    while (frame > 0 && written + size_t(frame) <= samples.size()) {
        void* store = ring.requestFrame(0, frame, int(sizeof(Sample)));
        if (!store)
            break;
        std::memcpy(store, samples.data() + written, size_t(frame) * sizeof(Sample));
        ring.commitFrame(0);
        written += size_t(frame);
    }
    return written;
}

size_t feedRing(RingBuffer& ring, const std::vector<float>& samples)
{
    return feed(ring, samples);
}

size_t feedRing(RingBuffer& ring, const std::vector<double>& samples)
{
    return feed(ring, samples);
}

static bool differs(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
        || std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

double traceRow(const QImage& image, int x, QRgb background, int tolerance)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (differs(image.pixel(x, y), background, tolerance)) {
            sum += y;
            ++n;
        }
    }
    // Rows 10 and 11 give 10.5. Real rows start at 0, so -1 cannot be mistaken for one.
    return n ? sum / n : -1.0;
}

int columnsWithTrace(const QImage& image, int x0, int x1, QRgb background, int tolerance)
{
    int columns = 0;
    for (int x = x0; x < x1; ++x)
        if (traceRow(image, x, background, tolerance) >= 0)
            ++columns;
    return columns;
}
