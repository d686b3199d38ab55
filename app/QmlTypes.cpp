/*
 * Registers C++ classes under the module, version and name by which QML documents import them. It
 * must run before a document that uses them is loaded. The plot items depend on
 * TESSIVANE_HAVE_PLOTS and on their header being found; the other types are registered in every
 * build.
 */
#include "QmlTypes.h"

#include <QtQml>

#include "DataThread.h"
#include "EquationParser.h"
#include "FileProbe.h"
#include "MultiReadBuffer.h"
#include "OVSource.h"
#include "OvQml.h"
#include "PnpWindow.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"
#include "Triggerer.h"
#include "VersionRequest.h"

// The plot items are a part of their own; each registers once its header is there.
#if defined(TESSIVANE_HAVE_PLOTS) && __has_include("Spectroshader.h")
#include "Spectroshader.h"
#define TESSIVANE_HAVE_SPECTROSHADER
#endif
#if defined(TESSIVANE_HAVE_PLOTS) && __has_include("Datashader.h")
#include "Datashader.h"
#define TESSIVANE_HAVE_DATASHADER
#endif
#if defined(TESSIVANE_HAVE_PLOTS) && __has_include("Oscilloshader.h")
#include "Oscilloshader.h"
#define TESSIVANE_HAVE_OSCILLOSHADER
#endif

void registerQmlTypes()
{
    qmlRegisterType<OVSource>("Tessiv", 1, 0, "OVSource");
    qmlRegisterType<PnpWindow>("Tessiv", 1, 0, "PnpWindow");
#ifdef TESSIVANE_HAVE_SPECTROSHADER
    // In a build without this item the name stays unknown to QML, and a document that uses it
    // directly fails to load.
    qmlRegisterType<Spectroshader>("Tessiv", 1, 0, "Spectroshader");
#endif
#ifdef TESSIVANE_HAVE_DATASHADER
    qmlRegisterType<Datashader>("Tessiv", 1, 0, "Datashader");
#endif
#ifdef TESSIVANE_HAVE_OSCILLOSHADER
    qmlRegisterType<Oscilloshader>("Tessiv", 1, 0, "Oscilloshader");
#endif
    qmlRegisterType<RingBuffer>("Tessiv", 1, 0, "RingBuffer");
    qmlRegisterType<MultiReadBuffer>("Tessiv", 1, 0, "MultiReadBuffer");
    qmlRegisterType<DataThread>("Tessiv", 1, 0, "DataThread");
    // Documents write RFFTer, while the class behind that name is RFFTerFFTW.
    qmlRegisterType<RFFTerFFTW>("Tessiv", 1, 0, "RFFTer");
    qmlRegisterType<Triggerer>("Tessiv", 1, 0, "Triggerer");
    // Has a module of its own, so documents need a separate import for it.
    qmlRegisterType<OvQml>("OV", 1, 0, "OV");
    qmlRegisterType<EquationParser>("Tessiv", 1, 0, "EquationParser");
    qmlRegisterType<VersionRequest>("Tessiv", 1, 0, "VersionRequest");
    qmlRegisterType<FileProbe>("Tessiv", 1, 0, "FileProbe");
}
