/*
 * Holds the expression text and passes it to interpretExpression() at each read of value. No
 * result is kept, so a changed text signals both properties and an equal one neither.
 */
#include "EquationParser.h"

#include "ExpressionInterpreter.h"

EquationParser::EquationParser(QObject* parent) : QObject(parent) {}

void EquationParser::setEquationString(const QString& text)
{
    if (text == m_equationString)
        return;
    m_equationString = text;
    emit equationStringChanged();
    emit valueChanged();
}

double EquationParser::value() const
{
    /* Characters outside Latin-1 become "?", which does not parse. */
    const QByteArray latin1 = m_equationString.toLatin1();
    return interpretExpression(latin1.constData());
}
