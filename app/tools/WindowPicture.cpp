#include "WindowPicture.h"

#include <algorithm>

namespace WindowPicture {

namespace {

int count(const QImage& image, const QRect& area, bool (*pred)(QRgb))
{
    const QRect inside = area.intersected(image.rect());
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The plots' ground: the oscilloscope's grey 26, the spectrum's black and
// its dim waterfall. Everything brighter is a trace.
constexpr int kBrightestGround = 45;

bool isPlotGround(QRgb p)
{
    return qGray(p) <= kBrightestGround;
}

bool isTabButton(QRgb p)
{
    return qAbs(qRed(p) - 0x66) < 24 && qAbs(qGreen(p) - 0x66) < 24 && qAbs(qBlue(p) - 0xaa) < 24;
}

}  // namespace

Areas areasOf(const QRect& window)
{
    // Left of the side bar, whether a tab's panel is open or not: the
    // oscilloscope above the split in the middle, the spectrum's trace in
    // the band below the top of its view. Both keep clear of the axes,
    // their labels and buttons, and of the warnings along the top. The tab
    // buttons stand at the window's right edge, or left of an open panel.
    Areas areas;
    const int plotWidth = std::max(50, window.width() - Layout::kLeftOfPlots - Layout::kRightOfPlots);
    const int split = window.height() / 2;
    areas.scope = QRect(window.x() + Layout::kLeftOfPlots, window.y() + Layout::kAboveScope, plotWidth,
                        split - Layout::kAboveScope - Layout::kBelowScope);
    areas.spectrum = QRect(window.x() + Layout::kLeftOfPlots, window.y() + split + Layout::kAboveSpectrumTrace,
                           plotWidth, window.height() / 4);
    areas.buttons = QRect(window.x() + window.width() - Layout::kRightOfPlots, window.y(), Layout::kRightOfPlots,
                          Layout::kTabButtonsHeight);
    return areas;
}

bool isTrace(QRgb p)
{
    return !isPlotGround(p);
}

int litColumns(const QImage& screen, const QRect& area)
{
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        n += count(screen, QRect(x, area.top(), 1, area.height()), isTrace) > 0 ? 1 : 0;
    return n;
}

int traceHeight(const QImage& screen, const QRect& area)
{
    int top = area.bottom(), bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (count(screen, QRect(area.left(), y, area.width(), 1), isTrace) > 0) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return std::max(0, bottom - top);
}

bool isPlot(const QImage& screen, const QRect& area)
{
    return count(screen, area, isPlotGround) > area.width() * area.height() / 2;
}

bool showsMainView(const QImage& screen, const QRect& window)
{
    const Areas areas = areasOf(window);
    return isPlot(screen, areas.scope) && count(screen, areas.buttons, isTabButton) > 2000;
}

bool showsLiveData(const QImage& screen, const QRect& window)
{
    const Areas areas = areasOf(window);
    return isPlot(screen, areas.scope) && isPlot(screen, areas.spectrum) &&
           litColumns(screen, areas.scope) > areas.scope.width() * 9 / 10 &&
           traceHeight(screen, areas.scope) > areas.scope.height() / 4 &&
           litColumns(screen, areas.spectrum) > areas.spectrum.width() * 9 / 10;
}

}  // namespace WindowPicture
