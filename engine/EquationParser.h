#ifndef EQUATIONPARSER_H
#define EQUATIONPARSER_H

#include <QObject>
#include <QString>

/*
 * One cursor-math expression: value is equationString evaluated afresh at
 * every read (NaN when it does not parse).
 */
class EquationParser : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString equationString READ equationString WRITE setEquationString NOTIFY equationStringChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)

public:
    explicit EquationParser(QObject* parent = nullptr);

    QString equationString() const { return m_equationString; }
    void setEquationString(const QString& text);
    double value() const;

signals:
    void equationStringChanged();
    void valueChanged();

private:
    QString m_equationString;
};

#endif // EQUATIONPARSER_H
