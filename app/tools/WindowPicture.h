// What the program's window shows, read from a picture of the screen: the
// main view drawn (in place of the splash), and live data on both plots.
// For the demonstration run's tool and the tests that watch the program
// from outside, as a person would look at it.
#ifndef WINDOWPICTURE_H
#define WINDOWPICTURE_H

#include <QImage>
#include <QRect>

namespace WindowPicture {

// Parts of the main view, for a window at this place on the screen.
struct Areas {
    QRect scope;     // the oscilloscope's plot, clear of its axes and buttons
    QRect spectrum;  // the band of the spectrum's plot where its trace runs
    QRect buttons;   // the side bar's tab buttons
};
Areas areasOf(const QRect& window);

// A trace pixel: grey to white on the plots' dark ground (grey 20 to 39). A
// slow machine overlays fewer sweeps, so a trace can be as dim as grey 50.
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
