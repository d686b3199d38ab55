/*
 * Checks command line handling at two levels: in process, through the functions of CommandLine,
 * and from outside, by running the built program. The in-process tests cover the early scan of raw
 * argv for --nodpi and the map of options that the parser yields. The last test starts the program
 * with bad arguments and reads its exit code and error output. The scan and the parser judge the
 * same text separately: --nodpi=1 leaves scaling on in the scan, yet the parser rejects it.
 */
#include <QCommandLineParser>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

#include "CommandLine.h"

namespace {

// parse() takes its first entry as the program name, so one is put in front. Unlike process(), it
// returns false on an error instead of ending the test program. The map is built even then, so a
// caller that cares must pass ok.
QVariantMap parsed(const QStringList& arguments, bool* ok = nullptr)
{
    QCommandLineParser parser;
    CommandLine::addOptions(parser);
    const bool good = parser.parse(QStringList{QStringLiteral("tessivane")} + arguments);
    if (ok)
        *ok = good;
    return CommandLine::varargs(parser);
}

}  // namespace

TEST(HighDpiPreScan, OnlyTheWholeArgumentTurnsScalingOff)
{
    struct Case {
        std::vector<const char*> argv;
        bool scaling;
    };
    const Case cases[] = {
        {{"tessivane"}, true},
        {{"tessivane", "--nodpi"}, false},
        {{"tessivane", "--devel", "--nodpi", "--tab", "3"}, false},
        {{"--nodpi"}, true},  // the program name is not an argument
        {{"tessivane", "-nodpi"}, true},
        {{"tessivane", "--nodpi=1"}, true},
        {{"tessivane", "--NODPI"}, true},
        {{"tessivane", "--nodpi "}, true},
    };
    for (const Case& c : cases) {
        // The vector has no null entry at its end as a real argv does, so the scan has to stop at
        // argc.
        EXPECT_EQ(CommandLine::highDpiScaling(static_cast<int>(c.argv.size()), c.argv.data()),
                  c.scaling)
            << c.argv.back();
    }
}

TEST(Varargs, HoldsExactlyTheOptionsGiven)
{
    struct Case {
        QStringList arguments;
        QVariantMap expected;
    };
    const QString none;
    // Comparing whole maps catches an extra key as well as a missing one, so an option not given
    // must leave no entry. A repeated option keeps its last value: --tab 2 --tab=5 gives 5.
    const Case cases[] = {
        {{}, {}},
        {{"--nodpi"}, {{"nodpi", none}}},
        {{"--devel"}, {{"devel", none}}},
        {{"--devel", "--tab", "3"}, {{"devel", none}, {"tab", "3"}}},
        {{"--tab=3"}, {{"tab", "3"}}},
        {{"--tab", "3"}, {{"tab", "3"}}},
        {{"--tab", "2", "--tab=5"}, {{"tab", "5"}}},
        {{"--source", "ov"}, {{"source", "ov"}}},
        {{"--source=ov"}, {{"source", "ov"}}},
        {{"--updateurl", "http://127.0.0.1:8080/v.json"},
         {{"updateurl", "http://127.0.0.1:8080/v.json"}}},
        {{"--updateurl=http://127.0.0.1/v?a=b"}, {{"updateurl", "http://127.0.0.1/v?a=b"}}},
        {{"--tab="}, {{"tab", ""}}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const QVariantMap map = parsed(c.arguments, &ok);
        EXPECT_TRUE(ok) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(map, c.expected) << c.arguments.join(' ').toStdString();
        // QVariant's == may convert between types, so a number 3 could pass for the text 3; the
        // type is therefore checked separately.
        for (const QVariant& value : map)
            EXPECT_EQ(value.userType(), QMetaType::QString);
    }
}

// The real program: a parse error is reported by the parser and ends it with
// code 1 before any window exists.
TEST(ProgramCommandLine, ParseErrorsEndTheProgramWithCodeOne)
{
    struct Case {
        QStringList arguments;
        QString message;
    };
    // --help and --version count as unknown, so the parser's built-in options must not be added to
    // the program.
    const Case cases[] = {
        {{"--help"}, "Unknown option 'help'."},
        {{"-h"}, "Unknown option 'h'."},
        {{"--version"}, "Unknown option 'version'."},
        {{"--nodpi=1"}, "Unexpected value after '--nodpi'."},
        {{"--tab"}, "Missing value after '--tab'."},
        {{"--source"}, "Missing value after '--source'."},
        {{"--updateurl"}, "Missing value after '--updateurl'."},
        {{"--NODPI"}, "Unknown option 'NODPI'."},
        {{"--devel", "--bogus"}, "Unknown option 'bogus'."},
    };
    for (const Case& c : cases) {
        QProcess program;
        // Starting from the inherited environment keeps what the program needs to load its
        // libraries; the two entries below are set on top of it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TESSIVANE_EMULATOR"), QStringLiteral("none"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TESSIVANE_PROGRAM), c.arguments);
        // The limit is in milliseconds, one minute. A program that fails to start or hangs ends
        // the whole test here, and the exit code below means something only after a normal exit.
        ASSERT_TRUE(program.waitForFinished(60000)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1) << c.arguments.join(' ').toStdString();
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(errors.contains(c.message)) << errors.toStdString();
    }
}
