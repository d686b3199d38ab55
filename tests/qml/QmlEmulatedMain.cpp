// Qt Quick Tests that drive the engine's device source on the emulated
// detectors that TESSIVANE_EMULATOR describes, with the program's own types:
// buffers, trigger and plot items, drawn with OpenGL 3.3 core as in the
// program.
#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSurfaceFormat>
#include <QtQml>
#include <QtQuickTest>

#include "QmlTypes.h"

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QCoreApplication::setApplicationName(QStringLiteral("Tessivane"));
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setDepthBufferSize(24);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
        registerQmlTypes();
    }

    // Where a test leaves files for an outside reader (NumPy, SciPy): the
    // folder in TESSIVANE_TEST_OUTPUT, else the temporary folder.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QString folder = qEnvironmentVariable("TESSIVANE_TEST_OUTPUT");
        if (folder.isEmpty())
            folder = QDir::tempPath();
        engine->rootContext()->setContextProperty(QStringLiteral("testOutputFolder"), folder);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml_emulated, Setup)

#include "QmlEmulatedMain.moc"
