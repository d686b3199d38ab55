#include "EquationParser.h"
#include "FileProbe.h"
#include "Oscilloshader.h"
#include "Translator.h"
#include "VersionRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <QtQuickTest>

// The program's identity, which the settings store of the dialogs needs, and
// the expression evaluator that cursor math feeds, the update check's request,
// the save dialogs' file probe and the oscilloscope's plot item (whose
// enumerations the Auto-save box reads); the program's translator for the tests
// that change the language, under a name of their own (TessivTest's
// TestTranslator), so that no other test's texts change.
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
        qmlRegisterType<FileProbe>("Tessiv", 1, 0, "FileProbe");
        qmlRegisterType<Oscilloshader>("Tessiv", 1, 0, "Oscilloshader");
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
        // Names a save dialog finds taken: files, a link that leads nowhere,
        // and a link beside a chosen name that leads out of the folder, into
        // another of the test's own (never to a file of the machine's: a
        // save that wrongly followed it would write there).
        if (savedFolder.isValid() && otherFolder.isValid() &&
            !QFile::exists(savedFolder.filePath(QStringLiteral("taken.npy")))) {
            for (const char* name : {"taken.npy", "taken_sync.npy", "taken_trig.npy", "lone_sync.npy", "plain.npy"}) {
                QFile taken(savedFolder.filePath(QLatin1String(name)));
                taken.open(QIODevice::WriteOnly);
            }
            QFile::link(savedFolder.filePath(QStringLiteral("nowhere")),
                        savedFolder.filePath(QStringLiteral("dangling.npy")));
            QFile kept(otherFolder.filePath(QStringLiteral("kept.dat")));
            kept.open(QIODevice::WriteOnly);
            QFile::link(kept.fileName(), savedFolder.filePath(QStringLiteral("linked_trig.npy")));
        }
        context->setContextProperty(QStringLiteral("TEST_SAVED_FOLDER"), savedFolder.path());
        context->setContextProperty(QStringLiteral("TEST_OTHER_FOLDER"), otherFolder.path());
    }

private:
    QTemporaryDir savedFolder;
    QTemporaryDir otherFolder;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml, Setup)

#include "QmlTestMain.moc"
