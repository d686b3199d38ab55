#pragma once
// The whole program in the test's own process, on emulated detectors: the
// splash loads the main view as main() does, with the options a test gives.
#include <QCommandLineParser>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "CommandLine.h"
#include "ContextProperties.h"
#include "EmulatorHotplug.h"
#include "NoUpdates.h"
#include "QmlTypes.h"
#include "Translator.h"
#include "transport/EmulatedBackend.h"

class ProgramRig : public ::testing::Test {
public:
    static constexpr int kBound = 60000;  // ms: generous, for a loaded machine

protected:
    static void SetUpTestSuite() { registerQmlTypes(); }

    void SetUp() override
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
    }

    void TearDown() override
    {
        engine.reset();
        translator.reset();
        watch.reset();
        ovusb::setBackend(nullptr);
    }

    // Starts the program's documents as main() does, with these options.
    void start(const QStringList& arguments = {})
    {
        watch = std::make_unique<EmulatorHotplug>(backend);
        QCommandLineParser parser;
        CommandLine::addOptions(parser);
        // Never the network: the loopback address unless the test gives its own.
        const QStringList options =
            arguments.contains(QStringLiteral("--updateurl")) ? arguments : arguments + noUpdates();
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("tessivane")} + options));
        engine = std::make_unique<QQmlApplicationEngine>();
        translator = std::make_unique<Translator>(engine.get());
        setContextProperties(engine->rootContext(), translator.get(), CommandLine::varargs(parser));
        engine->load(QUrl(QStringLiteral("qrc:/qml/Splash.qml")));
        ASSERT_EQ(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return main() != nullptr; }, kBound));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kBound));
    }

    QQuickItem* main() const
    {
        for (QQuickItem* child : window->contentItem()->childItems()) {
            QObject* item = child->property("item").value<QObject*>();
            if (item)
                return qobject_cast<QQuickItem*>(item);
        }
        return nullptr;
    }

    // A detector for tests that play: at a tenth of the full rate, the same
    // pictures, and a sanitizer build or a single busy core keeps up with it
    // (at the full rate, a core that cannot keep up is taken by the source
    // thread's real-time priority, and the plots starve).
    static ovusb::EmulatedDeviceSpec playedDetector()
    {
        ovusb::EmulatedDeviceSpec desc;
        desc.sampleRate = 8000000;
        return desc;
    }

    QObject* src() const { return main()->property("src").value<QObject*>(); }
    QObject* oscilloscope() const { return main()->property("oscilloshader").value<QObject*>(); }
    QObject* spectrum() const { return main()->property("spectroshader").value<QObject*>(); }

    // Plays with Space, a shortcut of the active window, until live data has
    // reached both plots.
    ::testing::AssertionResult playOnSpaceUntilBothPlotsFill()
    {
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, kBound))
            return ::testing::AssertionFailure() << "the window never became active";
        QTest::keyClick(window, Qt::Key_Space);
        if (!QTest::qWaitFor([&] { return src()->property("running").toBool(); }, kBound))
            return ::testing::AssertionFailure() << "Space did not start the acquisition";
        if (!QTest::qWaitFor(
                [&] {
                    return oscilloscope()->property("nfilled").toInt() > 0 &&
                           spectrum()->property("nfilled").toInt() > 0;
                },
                kBound))
            return ::testing::AssertionFailure() << "no live data reached both plots";
        return ::testing::AssertionSuccess();
    }
    QObject* byId(const char* name) const
    {
        return qmlContext(main())->contextProperty(QString::fromLatin1(name)).value<QObject*>();
    }
    int tabOpened() const { return byId("sidebar")->property("tab_selected").toInt(); }

    template <typename F>
    void fromAnotherThread(F f)
    {
        std::thread worker(f);
        worker.join();
    }

    std::shared_ptr<ovusb::EmulatedBackend> backend;
    std::unique_ptr<EmulatorHotplug> watch;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Translator> translator;
    QQuickWindow* window = nullptr;
};
