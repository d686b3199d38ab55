// The program's command line: the five options and the map of those given
// that QML reads as VARARGS.
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QVariantMap>

class QCommandLineParser;

namespace CommandLine {

// Decided before the application object exists, so only the whole argument
// "--nodpi" turns high-DPI scaling off; the program name is not looked at.
bool highDpiScaling(int argc, const char* const* argv);

void addOptions(QCommandLineParser& parser);

// One key per option given, with its last value ("" for a flag).
QVariantMap varargs(const QCommandLineParser& parser);

}  // namespace CommandLine

#endif // COMMANDLINE_H
