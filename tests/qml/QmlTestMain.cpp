#include <QCoreApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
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

    // The program's context properties, as started with --devel; the update
    // check goes to a closed loopback port, never the network.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(
            QStringLiteral("VARARGS"),
            QVariantMap{{QStringLiteral("devel"), QString()},
                        {QStringLiteral("updateurl"), QStringLiteral("http://127.0.0.1:9/versions")}});
        context->setContextProperty(QStringLiteral("VERSIONSTR"), QStringLiteral("1.0.0"));
        context->setContextProperty(QStringLiteral("VERSION"), QVariantList{1, 0, 0});
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml, Setup)

#include "QmlTestMain.moc"
