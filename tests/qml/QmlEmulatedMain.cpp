// Qt Quick Tests that drive the engine's device source on the emulated
// detectors that TESSIVANE_EMULATOR describes, with the program's own types:
// buffers, trigger, FFT thread and plot items, drawn with OpenGL 3.3 core as
// in the program.
#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml>
#include <QtQuickTest>

#include <cstring>
#include <memory>

#include "QmlTypes.h"
#include "transport/EmulatedBackend.h"

// What the emulated detectors were told over their control endpoint: the
// tests read back the pin and port writes that a control made.
class EmulatorLog : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Forgets every detector's log so far.
    Q_INVOKABLE void clear()
    {
        if (auto emulated = std::dynamic_pointer_cast<ovusb::EmulatedBackend>(ovusb::backend()))
            for (const auto& detector : emulated->detectors())
                detector->clearControlLog();
    }

    // Pin writes since the last clear, as { serial, pin, level }.
    Q_INVOKABLE QVariantList pinWrites() const
    {
        QVariantList out;
        forEachWrite(OV_REQ_SET_PIN, [&](const QString& serial, const ovusb::ControlRecord& r) {
            out.append(QVariantMap{{QStringLiteral("serial"), serial},
                                   {QStringLiteral("pin"), int(r.index)},
                                   {QStringLiteral("level"), int(r.value)}});
        });
        return out;
    }

    // Port-record writes since the last clear, as { serial, port, mode, level, period, high }.
    Q_INVOKABLE QVariantList portWrites() const
    {
        QVariantList out;
        forEachWrite(OV_REQ_PORT_CONFIG, [&](const QString& serial, const ovusb::ControlRecord& r) {
            ov_port_config c{};
            if (r.data.size() < sizeof c)
                return;
            std::memcpy(&c, r.data.data(), sizeof c);
            out.append(QVariantMap{{QStringLiteral("serial"), serial},
                                   {QStringLiteral("port"), int(r.value)},
                                   {QStringLiteral("mode"), int(c.mode)},
                                   {QStringLiteral("level"), int(c.level)},
                                   {QStringLiteral("period"), double(c.period)},
                                   {QStringLiteral("high"), double(c.high)}});
        });
        return out;
    }

private:
    template <typename F>
    void forEachWrite(uint8_t request, F f) const
    {
        auto emulated = std::dynamic_pointer_cast<ovusb::EmulatedBackend>(ovusb::backend());
        if (!emulated)
            return;
        for (const auto& detector : emulated->detectors()) {
            const QString serial = QString::fromStdString(detector->desc().serial);
            for (const ovusb::ControlRecord& r : detector->controlLog())
                if (r.request == request && r.dir == ovusb::Direction::Out && r.ok)
                    f(serial, r);
        }
    }
};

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
        registerQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("emulatorLog"), new EmulatorLog(engine));
        // Where a test leaves files for an outside reader (NumPy, SciPy): the
        // folder in TESSIVANE_TEST_OUTPUT, else a temporary folder of the
        // run's own (never the machine's temporary folder itself, where a
        // name derived from it would lead out to the root).
        QString folder = qEnvironmentVariable("TESSIVANE_TEST_OUTPUT");
        if (folder.isEmpty()) {
            folder = output.path();
            QDir(folder).mkdir(QStringLiteral("auto"));  // as CTest makes it for the automatic saves
        }
        engine->rootContext()->setContextProperty(QStringLiteral("testOutputFolder"), folder);
    }

private:
    QTemporaryDir output;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivane_qml_emulated, Setup)

#include "QmlEmulatedMain.moc"
