// Qt Quick Tests that drive the engine's device source on the emulated
// detectors that TESSIVANE_EMULATOR describes.
#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

#include "OVSource.h"

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QCoreApplication::setApplicationName(QStringLiteral("Tessivane"));
        qmlRegisterType<OVSource>("Tessiv", 1, 0, "OVSource");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml_emulated, Setup)

#include "QmlEmulatedMain.moc"
