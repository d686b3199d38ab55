#pragma once
// A test document standing in for the main view, loaded with the program's
// context properties as they come from a command line.
#include <QCommandLineParser>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include "CommandLine.h"
#include "ContextProperties.h"
#include "Translator.h"

struct QmlHost {
    // arguments: the program's options; document: a file of tests/app/qml.
    QmlHost(const QStringList& arguments, const QString& document)
    {
        QCommandLineParser parser;
        CommandLine::addOptions(parser);
        parsed = parser.parse(QStringList{QStringLiteral("tessivane")} + arguments);
        translator = std::make_unique<Translator>(view.engine());
        setContextProperties(view.engine()->rootContext(), translator.get(),
                             CommandLine::varargs(parser));
        view.setSource(QUrl::fromLocalFile(QStringLiteral(TESSIVANE_TEST_QML "/") + document));
    }

    // Empty when the document loaded.
    std::string errors() const
    {
        if (!parsed)
            return "the command line did not parse";
        return view.status() == QQuickView::Ready ? std::string()
                                                  : view.errors().value(0).toString().toStdString();
    }

    QObject* root() const { return view.rootObject(); }

    bool parsed = false;
    QQuickView view;
    std::unique_ptr<Translator> translator;
};
