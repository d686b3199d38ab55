/*
 * Reads the command line in two separate ways. highDpiScaling scans the raw arguments without any
 * parser. addOptions and varargs share one: the options must be added and the parser run before
 * varargs collects the values.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstring>

namespace CommandLine {

bool highDpiScaling(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--nodpi") == 0)
            return false;
    return true;
}

void addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("source"), QStringLiteral("load this <source>"),
                                        QStringLiteral("source"), QString()));
    parser.addOption(QCommandLineOption(QStringLiteral("tab"), QStringLiteral("load this <tab>"),
                                        QStringLiteral("tab"), QString()));
    // Without a value name the parser takes this option and devel as flags.
    parser.addOption(QCommandLineOption(QStringLiteral("nodpi"), QStringLiteral("Disables DPI Scaling")));
    parser.addOption(QCommandLineOption(QStringLiteral("devel"), QStringLiteral("enable devel options")));
    parser.addOption(QCommandLineOption(QStringLiteral("updateurl"),
                                        QStringLiteral("url to check for updates from"),
                                        QStringLiteral("updateurl"), QString()));
}

QVariantMap varargs(const QCommandLineParser& parser)
{
    QVariantMap map;
    // An option given twice is listed twice, but value() returns the last one: --tab a --tab b
    // leaves tab = b.
    for (const QString& name : parser.optionNames())
        map.insert(name, parser.value(name));
    return map;
}

}  // namespace CommandLine
