// SIGTERM, SIGINT and SIGHUP (a session's logout, systemd, Ctrl-C, a closed
// terminal) as a request to end the program, delivered on the GUI thread:
// the handler only writes the signal's number into a socket pair, which a
// socket notifier reads in the event loop. A second signal while the first
// is being handled ends the process at once, as that signal does by default.
#ifndef QUITSIGNALS_H
#define QUITSIGNALS_H

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object at a time in a process.
    explicit QuitSignals(QObject* parent = nullptr);
    // Gives the three signals their default effect back.
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up (the
    // signals then keep their default effect).
    bool isValid() const { return m_valid; }

    // Ends the program as closing its windows does: every top-level window
    // is closed (the program's own closing path runs), and the event loop
    // is told to end should none be open.
    static void closeWindowsAndQuit();

signals:
    // On the GUI thread, once per signal received.
    void received(int signal);

private:
    void readSignals();

    QSocketNotifier* m_notifier = nullptr;
    bool m_valid = false;
};

#endif // QUITSIGNALS_H
