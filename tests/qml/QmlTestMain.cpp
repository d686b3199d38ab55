#include "EquationParser.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QObject>
#include <QtQuickTest>

// The program's identity, which the settings store of the dialogs needs, and
// the expression evaluator that cursor math feeds.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QCoreApplication::setOrganizationDomain(QStringLiteral("orvantec.com"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessivane"));
        qmlRegisterType<EquationParser>("Tessiv", 1, 0, "EquationParser");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml, Setup)

#include "QmlTestMain.moc"
