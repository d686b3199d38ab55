/*
 * Builds the root context from a given command line and checks it through QML documents compiled
 * from strings. start() has to run before evaluate(), because it parses the arguments, creates the
 * translator and sets the context properties that expressions read. The same engine serves a whole
 * test, while a further start() replaces the translator and the properties. The last two tests
 * create objects from the registered modules directly, without evaluate().
 */
#include <QCommandLineParser>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

#include "CommandLine.h"
#include "ContextProperties.h"
#include "QmlTypes.h"
#include "Translator.h"

namespace {

// What a document sees, with the program's command line.
class ContextProperties : public ::testing::Test {
protected:
    // Type registration is global to the process, so once for the suite is enough, but it must
    // precede the first document that imports these modules.
    static void SetUpTestSuite() { registerQmlTypes(); }

    // May be called again within a test. The new Translator is built before the old one is
    // destroyed, and the context is pointed at it before anything is evaluated. A failed ASSERT
    // here leaves this helper, not the calling test.
    void start(const QStringList& arguments)
    {
        QCommandLineParser parser;
        CommandLine::addOptions(parser);
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("tessivane")} + arguments));
        translator = std::make_unique<Translator>(&engine);
        setContextProperties(engine.rootContext(), translator.get(), CommandLine::varargs(parser));
    }

    // Makes the expression the binding of a var property and reads the result back: VERSION.length
    // becomes "property var result: VERSION.length". The object is created in the engine's root
    // context, which is how the expression sees the properties set by start(). If the document
    // doesn't compile, a failure is recorded and an invalid QVariant returned.
    QVariant evaluate(const QString& expression)
    {
        QQmlComponent component(&engine);
        component.setData(("import QtQml 2.12\nQtObject { property var result: " + expression +
                           " }")
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object ? object->property("result") : QVariant();
    }

    // Declared before the engine and so destroyed after it: the context doesn't outlive the
    // translator it refers to.
    std::unique_ptr<Translator> translator;
    QQmlEngine engine;
};

}  // namespace

TEST_F(ContextProperties, VersionAndTranslator)
{
    start({});
    EXPECT_EQ(evaluate("VERSIONSTR"), QVariant(QStringLiteral("1.0.0")));
    // The strict === inside QML also proves that the parts are numbers, which a comparison of
    // converted values would not.
    EXPECT_TRUE(evaluate("VERSION[0] === 1 && VERSION[1] === 0 && VERSION[2] === 0").toBool());
    EXPECT_EQ(evaluate("VERSION.length").toInt(), 3);
    EXPECT_EQ(evaluate("trans.language"), QVariant(QStringLiteral("en")));
}

TEST_F(ContextProperties, VarargsAsQmlSeesThem)
{
    struct Case {
        QStringList arguments;
        const char* expression;
        QVariant expected;
    };
    // A missing key reads as undefined, so presence is tested with 'in' and the value with ===.
    // Values reach QML as text, hence Number() for the tab.
    const Case cases[] = {
        {{}, "Object.keys(VARARGS).length", 0},
        {{}, "'source' in VARARGS || 'tab' in VARARGS || 'devel' in VARARGS || 'updateurl' in VARARGS",
         false},
        {{"--nodpi"}, "'nodpi' in VARARGS && VARARGS.nodpi === ''", true},
        {{"--devel", "--tab", "3"}, "'devel' in VARARGS && VARARGS.devel === ''", true},
        {{"--devel", "--tab", "3"}, "VARARGS.tab === '3' && Number(VARARGS.tab) === 3", true},
        {{"--tab=4"}, "VARARGS.tab", QStringLiteral("4")},
        {{"--source", "ov"}, "VARARGS.source", QStringLiteral("ov")},
        {{"--updateurl", "http://127.0.0.1/v.json"}, "VARARGS.updateurl",
         QStringLiteral("http://127.0.0.1/v.json")},
    };
    for (const Case& c : cases) {
        start(c.arguments);
        EXPECT_EQ(evaluate(c.expression), c.expected) << c.expression;
    }
}

TEST_F(ContextProperties, EveryRegisteredTypeIsCreatable)
{
    start({});
    const char* const documents[] = {
        "import Tessiv 1.0\nOVSource {}",
        "import Tessiv 1.0\nRingBuffer {}",
        "import Tessiv 1.0\nMultiReadBuffer {}",
        "import Tessiv 1.0\nDataThread {}",
        "import Tessiv 1.0\nRFFTer {}",
        "import Tessiv 1.0\nTriggerer {}",
        "import Tessiv 1.0\nEquationParser {}",
        "import OV 1.0\nOV {}",
        "import Tessiv 1.0\nPnpWindow {}",
    };
    for (const char* document : documents) {
        QQmlComponent component(&engine);
        component.setData(document, QUrl());
        // create() returns null for a type that is unknown or can't be instantiated, and the
        // component then holds the reason.
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << document << component.errorString().toStdString();
    }
}

TEST_F(ContextProperties, PortModesReachQml)
{
    start({});
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.12\nimport OV 1.0\nQtObject { property int mode: OV.PORT_MODE_PWM }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // An enum name QML doesn't know is undefined and can't be assigned to an int, which would
    // leave mode at 0 rather than 4.
    EXPECT_EQ(object->property("mode").toInt(), 4);
}
