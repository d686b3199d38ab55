#ifndef PLOTWINDOW_H
#define PLOTWINDOW_H

/*
 * A real Qt Quick window for GUI tests of plot items: what the plot draws is
 * read back as pixels.
 *
 * How to use:
 *   - In tests/plots/CMakeLists.txt: add_plot_gui_test(my_plot_gui_test MyPlotGuiTest.cpp).
 *     The test is a GoogleTest program; the harness's main() gives it a
 *     QGuiApplication with the program's OpenGL 3.3 core default format, and
 *     CTest runs it under xvfb-run twice, as my_plot_gui_test_threaded and
 *     my_plot_gui_test_basic (QSG_RENDER_LOOP), with its own XDG folders.
 *   - In a test:
 *       PlotWindow w;                            // 400 x 300, shown and exposed
 *       auto* plot = w.place<Datashader>();      // fills the window at (0, 0)
 *       MultiReadBuffer ring; ...                // set up as the main view does
 *       plot->setInbuff(&ring); ...
 *       feedRing(ring, samples);                 // the writer commits whole frames
 *       ASSERT_TRUE(w.renderUntil([&] { return ...; }));  // frames drawn until true
 *       QImage image = w.grab();                 // what is on screen, GL included
 *       int row = traceRow(image, x, w.background(image));
 *   - w.replaceWindow() destroys the window, which invalidates its scene
 *     graph (plot items lose their renderers), and shows the same items in
 *     a new window (where their next sync() makes new renderers).
 *   - Pixel rows count from the top of the image, in device pixels.
 * Every wait is on a condition, bounded by timeoutMs. Mind that llvmpipe is
 * slow: a data trace of a whole 1.3 M-sample line takes seconds per frame.
 */

#include "RingBuffer.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class PlotWindow {
public:
    explicit PlotWindow(QSize size = QSize(400, 300));
    ~PlotWindow();

    QQuickWindow* window() const { return m_window.get(); }
    /* False when the window could not be shown and exposed. */
    bool exposed() const { return m_window->isExposed(); }

    /* A new Item in the window's content item, at rect (logical pixels);
     * an empty rect fills the window. */
    template <typename Item>
    Item* place(QRectF rect = QRectF())
    {
        auto* item = new Item(m_window->contentItem());
        setGeometry(item, rect);
        return item;
    }
    void setGeometry(QQuickItem* item, QRectF rect) const;

    /* Asks for one frame and waits until it has been swapped. */
    bool renderFrame(int timeoutMs = 60000);
    /* Draws frames until done() holds. */
    bool renderUntil(const std::function<bool()>& done, int timeoutMs = 60000);
    /* Frames swapped so far. */
    int framesSwapped() const { return m_swapped.load(); }

    /* What the window shows, read back from the framebuffer. */
    QImage grab();
    /* The colour of the image's top-left pixel: a plot filling the window
     * shows its background there unless a trace passes. */
    static QRgb background(const QImage& image) { return image.pixel(0, 0); }

    /* Destroys the window with its scene graph, keeping its items, and shows
     * them in a new window of the same size; true when the old scene graph
     * was invalidated and the new window is exposed. */
    bool replaceWindow(int timeoutMs = 60000);
    int invalidations() const { return m_invalidated.load(); }

private:
    void open(QSize size, int timeoutMs);

    std::unique_ptr<QQuickWindow> m_window;
    std::atomic<int> m_swapped{0};
    std::atomic<int> m_invalidated{0};
};

/* Waits for cond() while handling events; false when timeoutMs passed. */
bool waitWithEvents(const std::function<bool()>& cond, int timeoutMs = 60000);

/* Writes samples at the writer's pointer 0 in frames of the ring's framesize
 * (a trailing part frame is left out); gives the samples written. */
size_t feedRing(RingBuffer& ring, const std::vector<float>& samples);
size_t feedRing(RingBuffer& ring, const std::vector<double>& samples);

/* The mean row of the pixels of column x that differ from background by more
 * than tolerance in some channel; -1 when none does. */
double traceRow(const QImage& image, int x, QRgb background, int tolerance = 24);
/* The number of columns in [x0, x1) in which some pixel differs from
 * background by more than tolerance. */
int columnsWithTrace(const QImage& image, int x0, int x1, QRgb background, int tolerance = 24);

#endif // PLOTWINDOW_H
