#ifndef CONTEXTPROPERTIES_H
#define CONTEXTPROPERTIES_H

#include <QVariantMap>

class QQmlContext;
class Translator;

// trans, VARARGS, VERSIONSTR and VERSION, which every document may read.
void setContextProperties(QQmlContext* context, Translator* translator, const QVariantMap& varargs);

#endif // CONTEXTPROPERTIES_H
