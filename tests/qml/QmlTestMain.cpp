#include <QCoreApplication>
#include <QObject>
#include <QtQuickTest>

// The program's identity, which the settings store of the dialogs needs.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QCoreApplication::setOrganizationDomain(QStringLiteral("orvantec.com"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessivane"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml, Setup)

#include "QmlTestMain.moc"
