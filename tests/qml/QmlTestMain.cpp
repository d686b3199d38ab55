#include "EquationParser.h"
#include "Translator.h"
#include "VersionRequest.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <QtQuickTest>

// The program's identity, which the settings store of the dialogs needs, and
// the expression evaluator that cursor math feeds and the update check's request;
// the program's translator for the tests that change the language, under a
// name of their own (TessivTest's TestTranslator), so that no other test's
// texts change.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QCoreApplication::setOrganizationDomain(QStringLiteral("orvantec.com"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessivane"));
        qmlRegisterType<EquationParser>("Tessiv", 1, 0, "EquationParser");
        qmlRegisterType<VersionRequest>("Tessiv", 1, 0, "VersionRequest");
        qmlRegisterSingletonType<Translator>("TessivTest", 1, 0, "TestTranslator",
                                             [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                                 return new Translator(engine);
                                             });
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
