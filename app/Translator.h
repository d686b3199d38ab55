// Switches the interface language at run time: loads the language's
// catalogue, installs it, and has the QML engine translate every text again.
#ifndef TRANSLATOR_H
#define TRANSLATOR_H

#include <QObject>
#include <QString>
#include <QVector>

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
    void installQtCatalogues(const QString& language);

    QTranslator* m_translator;
    QQmlEngine* m_engine;
    QString m_language = QStringLiteral("en");
    // Qt's own catalogues for the texts of its dialogs, one per Qt module.
    QVector<QTranslator*> m_qtTranslators;
};

#endif // TRANSLATOR_H
