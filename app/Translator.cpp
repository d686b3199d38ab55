#include "Translator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QTranslator>

#include <iterator>

namespace {

// The Qt modules whose texts the program shows: the file and folder dialogs
// (qtquickcontrols) and the standard buttons and folder names of the
// platform (qtbase). The QML engine's own catalogue only words its error
// messages, which stay in English in the log.
const char* const qtModules[] = {"qtbase", "qtquickcontrols"};

}  // namespace

Translator::Translator(QQmlEngine* engine, QObject* parent)
    : QObject(parent), m_translator(new QTranslator(this)), m_engine(engine)
{
    for (std::size_t i = 0; i < std::size(qtModules); ++i)
        m_qtTranslators.append(new QTranslator(this));
}

// The QTranslators, children, leave the application's list as they are destroyed.
Translator::~Translator() = default;

void Translator::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    const QString english = QStringLiteral("en");
    if (m_language != english) {
        QCoreApplication::removeTranslator(m_translator);
        for (QTranslator* qt : qAsConst(m_qtTranslators))
            QCoreApplication::removeTranslator(qt);
    }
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
        // The translator installed last is asked first: ours goes in after
        // Qt's, so that our own texts always win.
        installQtCatalogues(language);
        QCoreApplication::installTranslator(m_translator);
    }
    m_language = language;
    if (m_engine)
        m_engine->retranslate();
    emit languageChanged();
}

// Qt's catalogues come with the system's Qt, not with the program: one that
// is missing (a language Qt has none for, or no catalogues installed) leaves
// Qt's texts in English.
void Translator::installQtCatalogues(const QString& language)
{
    if (language.isEmpty())
        return;
    const QDir folder(QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Qt names its catalogues with "_" where our codes have "-" (zh_CN).
    const QString suffix = QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
    for (int i = 0; i < m_qtTranslators.size(); ++i) {
        // The exact file only: Qt's lookup would fall back from "qtbase_xx"
        // to a plain "qtbase" catalogue.
        const QString path =
            folder.filePath(QStringLiteral("%1_%2.qm").arg(QLatin1String(qtModules[i]), suffix));
        if (QFileInfo(path).isFile() && m_qtTranslators[i]->load(path))
            QCoreApplication::installTranslator(m_qtTranslators[i]);
        else
            qDebug().noquote() << "No Qt catalogue:" << path;
    }
}
