// What the program's window shows, read from a picture of the screen: the
// main view drawn (in place of the splash), and live data on both plots.
// For the demonstration run's tool and the tests that watch the program
// from outside, as a person would look at it.
#ifndef WINDOWPICTURE_H
#define WINDOWPICTURE_H

#include <QImage>
#include <QRect>

namespace WindowPicture {

// The main view's layout in pixels, as its documents place its parts (the
// plot views, their axes and buttons, the warnings bar, the side bar); the
// program's tests check these against the items' own geometry.
namespace Layout {
// The value axes' labels and line (60 px from the left) and their zoom
// buttons beside the line.
constexpr int kLeftOfPlots = 110;
// The side bar and, open, a tab's panel (350 px), with room to spare.
constexpr int kRightOfPlots = 400;
// The warnings bar along the top (50 px).
constexpr int kAboveScope = 60;
// Above the split: the time axis (60 px above the oscilloscope's bottom),
// its labels and title.
constexpr int kBelowScope = 80;
// Below the split, the spectrum's value-axis buttons; its trace runs lower.
constexpr int kAboveSpectrumTrace = 100;
// The side bar's tab buttons, from the top.
constexpr int kTabButtonsHeight = 350;
}  // namespace Layout

// Parts of the main view, for a window at this place on the screen.
struct Areas {
    QRect scope;     // the oscilloscope's plot, clear of its axes and buttons
    QRect spectrum;  // the band of the spectrum's plot where its trace runs
    QRect buttons;   // the side bar's tab buttons
};
Areas areasOf(const QRect& window);

// A trace pixel: brighter than the plots' dark ground (grey 0 to 45; the
// oscilloscope's is 26), which every other pixel of a plot is.
bool isTrace(QRgb p);
// The columns of the area in which at least one trace pixel is lit.
int litColumns(const QImage& screen, const QRect& area);
// How many rows the trace spans from its highest to its lowest pixel.
int traceHeight(const QImage& screen, const QRect& area);
// The area is mostly the plots' dark ground.
bool isPlot(const QImage& screen, const QRect& area);

// The main view is drawn: both plots and the side bar's buttons.
bool showsMainView(const QImage& screen, const QRect& window);
// Live data on both plots: a trace across nearly the whole width of each,
// and on the oscilloscope one that spans a quarter of its height or more
// (a signal, not the flat line of an empty sweep).
bool showsLiveData(const QImage& screen, const QRect& window);

}  // namespace WindowPicture

#endif // WINDOWPICTURE_H
