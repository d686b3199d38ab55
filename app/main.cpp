// tessivane: the program's entry point.
#include <QCommandLineParser>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSurfaceFormat>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AcquisitionThreads.h"
#include "CommandLine.h"
#include "ContextProperties.h"
#include "EmulatorDevicePoller.h"
#include "QmlTypes.h"
#include "QuitSignals.h"
#include "Translator.h"

int main(int argc, char* argv[])
{
    qSetMessagePattern(QStringLiteral("%{type} %{file}:%{line} %{message}"));

    // The plot renderers draw with OpenGL 3.3 core beneath the scene.
    auto format = std::make_unique<QSurfaceFormat>();
    format->setVersion(3, 3);
    format->setDepthBufferSize(24);
    format->setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(*format);

    QGuiApplication::setAttribute(Qt::AA_EnableHighDpiScaling,
                                  CommandLine::highDpiScaling(argc, argv));

    int exitCode = 0;
    {
        QGuiApplication app(argc, argv);
        QGuiApplication::setOrganizationName(QStringLiteral("Orvantec Inc."));
        QGuiApplication::setOrganizationDomain(QStringLiteral("orvantec.com"));
        QGuiApplication::setApplicationName(QStringLiteral("Tessivane"));

        QCommandLineParser parser;
        CommandLine::addOptions(parser);
        parser.process(app);  // an unknown option ends the program here, with code 1

        // A session's logout, systemd's stop and Ctrl-C end the program as
        // closing its window does: threads stopped and joined, exit code 0.
        QuitSignals quitSignals;
        QObject::connect(&quitSignals, &QuitSignals::received, &app,
                         [] { QuitSignals::closeWindowsAndQuit(); });

        // With the emulated detector, its plug and unplug (the description's
        // plug and unplug times) reach the windows as hot-plug events.
        std::unique_ptr<EmulatorDevicePoller> emulatorPoller;
        if (!qEnvironmentVariableIsEmpty("TESSIVANE_EMULATOR"))
            emulatorPoller = std::make_unique<EmulatorDevicePoller>();

        registerQmlTypes();
        const QVariantMap varargs = CommandLine::varargs(parser);

        // The translator outlives the engine, so that no binding of the scene
        // being torn down reads a destroyed trans.
        std::unique_ptr<Translator> translator;
        QQmlApplicationEngine engine;
        translator = std::make_unique<Translator>(&engine);
        setContextProperties(engine.rootContext(), translator.get(), varargs);
        engine.load(QUrl(QStringLiteral("qrc:/qml/Splash.qml")));

        exitCode = QGuiApplication::exec();
        // Closing joined the acquisition threads. Should one still run (its
        // join timed out), nothing it uses may be freed under it: the
        // process ends here, without tearing the scene down.
        if (AcquisitionThreads::stillRunning(engine.rootObjects()) > 0) {
            qCritical() << "acquisition threads still running at the end; ending without tearing down";
            std::fflush(nullptr);
            std::_Exit(1);
        }
    }
    return exitCode;
}
