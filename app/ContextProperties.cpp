/*
 * Hands QML four values by name; the translator goes in as a pointer that the context does not
 * own, so it must outlive its use there.
 */
#include "ContextProperties.h"

#include <QQmlContext>
#include <QVariantList>

#include "Translator.h"

void setContextProperties(QQmlContext* context, Translator* translator, const QVariantMap& varargs)
{
    context->setContextProperty(QStringLiteral("trans"), translator);
    context->setContextProperty(QStringLiteral("VARARGS"), varargs);
    // Has to change together with the integer list below.
    context->setContextProperty(QStringLiteral("VERSIONSTR"), QStringLiteral("1.0.0"));
    // Integers, so that QML compares them strictly with numbers.
    context->setContextProperty(QStringLiteral("VERSION"), QVariantList{1, 0, 0});
}
