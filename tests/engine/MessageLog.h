#ifndef MESSAGELOG_H
#define MESSAGELOG_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

/* Collects the Qt messages logged while it lives (debug messages left out). */
class MessageLog {
public:
    MessageLog();
    ~MessageLog();

    /* Messages of one level, as logged. */
    QStringList warnings() const;
    QStringList criticals() const;
    /* True when some warning or critical message contains text. */
    bool contains(const QString& text) const;
    void clear();

private:
    QtMessageHandler m_previous;
};

#endif // MESSAGELOG_H
