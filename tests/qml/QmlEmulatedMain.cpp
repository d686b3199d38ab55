// Qt Quick Tests that drive the engine's device source on the emulated
// detectors that TESSIVANE_EMULATOR describes, with the engine's buffers, FFT
// thread and spectrum plot as the program has them.
#include <QCoreApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSurfaceFormat>
#include <QtQml>
#include <QtQuickTest>

#include "MultiReadBuffer.h"
#include "OVSource.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"
#include "Spectroshader.h"

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QCoreApplication::setApplicationName(QStringLiteral("Tessivane"));
        // The plots draw with OpenGL 3.3 core, as in the program.
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setDepthBufferSize(24);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
        qmlRegisterType<OVSource>("Tessiv", 1, 0, "OVSource");
        qmlRegisterType<RingBuffer>("Tessiv", 1, 0, "RingBuffer");
        qmlRegisterType<MultiReadBuffer>("Tessiv", 1, 0, "MultiReadBuffer");
        qmlRegisterType<RFFTerFFTW>("Tessiv", 1, 0, "RFFTer");
        qmlRegisterType<Spectroshader>("Tessiv", 1, 0, "Spectroshader");
    }

    // The folder into which a test writes files for an outside reader
    // (TESSIVANE_TEST_OUTPUT; empty when not given).
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(
            QStringLiteral("TEST_OUTPUT"), qEnvironmentVariable("TESSIVANE_TEST_OUTPUT"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml_emulated, Setup)

#include "QmlEmulatedMain.moc"
