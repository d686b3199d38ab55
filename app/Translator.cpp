#include "Translator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <QTranslator>

Translator::Translator(QQmlEngine* engine, QObject* parent)
    : QObject(parent), m_translator(new QTranslator(this)), m_engine(engine)
{
}

// The QTranslator, a child, leaves the application's list as it is destroyed.
Translator::~Translator() = default;

void Translator::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    const QString english = QStringLiteral("en");
    if (m_language != english)
        QCoreApplication::removeTranslator(m_translator);
    if (language != english) {
        const QString file = QStringLiteral("translation_%1.qm").arg(language);
        // A catalogue beside the program wins over the built-in one, so that
        // a translator can try a new catalogue without building.
        const bool loaded = m_translator->load(file, QCoreApplication::applicationDirPath()) ||
                            m_translator->load(file, QStringLiteral(":/translations"));
        if (loaded)
            qDebug().noquote() << "Successfully loaded translation for:" << language;
        else
            qDebug().noquote() << "Failed to load translation for:" << language;
        QCoreApplication::installTranslator(m_translator);
    }
    m_language = language;
    if (m_engine)
        m_engine->retranslate();
    emit languageChanged();
}
