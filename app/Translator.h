// Switches the interface language at run time: loads the language's
// catalogue, installs it, and has the QML engine translate every text again.
#ifndef TRANSLATOR_H
#define TRANSLATOR_H

#include <QObject>
#include <QString>

class QQmlEngine;
class QTranslator;

class Translator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    explicit Translator(QQmlEngine* engine, QObject* parent = nullptr);
    ~Translator() override;

    QString language() const { return m_language; }
    // "en" means the texts as written in the documents, with no catalogue.
    void setLanguage(const QString& language);

signals:
    void languageChanged();

private:
    QTranslator* m_translator;
    QQmlEngine* m_engine;
    QString m_language = QStringLiteral("en");
};

#endif // TRANSLATOR_H
