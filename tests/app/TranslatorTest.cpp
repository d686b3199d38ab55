/*
 * Checks that choosing a language changes QML labels, Qt's own strings and the stored choice
 * together. One fixture loads a small QML label component against a Translator published to the
 * engine as "trans"; its tests call setLanguage() and then read the labels back, or ask
 * QCoreApplication::translate() directly. The other fixture creates the real selector component,
 * which drives the same kind of Translator and keeps its index in QSettings, redirected to a
 * temporary folder. In both, the context property has to be set before the component is created,
 * because its bindings look it up by name.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "Translator.h"

namespace {

// A label in the Info tab's context, and the translator the program makes.
class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        translator = std::make_unique<Translator>(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("trans"), translator.get());
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TESSIVANE_TEST_QML) +
                                                             QStringLiteral("/InfoTab.qml")));
        tab.reset(component.create());
        // A failed load leaves tab null, and the readers below dereference it, so the test stops
        // here with the QML error.
        ASSERT_TRUE(tab) << component.errorString().toStdString();
    }

    // Reads the property afresh at each call, so it shows whether the label's binding was
    // evaluated again after a change, not just whether a catalogue was loaded.
    QString fullscreen() const { return tab->property("fullscreenText").toString(); }
    QString language() const { return tab->property("languageText").toString(); }

    // Members are destroyed in reverse order: the labels first, then the translator their bindings
    // read, and the engine both depend on last.
    QQmlEngine engine;
    std::unique_ptr<Translator> translator;
    std::unique_ptr<QObject> tab;
};

}  // namespace

TEST_F(TranslatorTest, EachLanguageTranslatesTheLabelsAtOnce)
{
    struct Case {
        const char* code;
        const char* fullscreen;
        const char* language;
    };
    // Neighbouring rows differ and the translator starts in English, so each step is a real
    // change. English comes last to show that it replaces Swedish rather than merely being the
    // starting state.
    const Case cases[] = {
        {"de", "Vollbild", "Sprache"},
        {"fr", "Plein écran", "La langue"},  // replaces German in the same translator
        {"zh-CN", "全屏", "语言"},
        {"es", "Pantalla completa", "Idioma"},
        {"ja", "全画面", "言語"},
        {"ko", "전체 화면", "언어"},
        {"sv", "Helskärm", "Språk"},
        {"en", "Fullscreen", "Language"},
    };
    for (const Case& c : cases) {
        // A new spy for each row starts at zero, so the count of 1 belongs to this change alone.
        QSignalSpy changed(translator.get(), &Translator::languageChanged);
        translator->setLanguage(QString::fromUtf8(c.code));
        EXPECT_EQ(changed.count(), 1) << c.code;
        EXPECT_EQ(translator->language(), QString::fromUtf8(c.code));
        EXPECT_EQ(fullscreen(), QString::fromUtf8(c.fullscreen)) << c.code;
        EXPECT_EQ(language(), QString::fromUtf8(c.language)) << c.code;
    }
}

// The signal reports a change, not a call: "en" on a new translator gives 0, and "de" twice gives
// 1 in total.
TEST_F(TranslatorTest, TheSameLanguageAgainChangesNothing)
{
    QSignalSpy changed(translator.get(), &Translator::languageChanged);
    translator->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(changed.count(), 0);
    translator->setLanguage(QStringLiteral("de"));
    translator->setLanguage(QStringLiteral("de"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(fullscreen(), QStringLiteral("Vollbild"));
}

TEST_F(TranslatorTest, EnglishRemovesTheCatalogue)
{
    translator->setLanguage(QStringLiteral("de"));
    translator->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(fullscreen(), QStringLiteral("Fullscreen"));
    // Asks the application without going through QML. With no translator holding the text,
    // translate() returns its source, so this tells a removed catalogue from a label that merely
    // reads right.
    EXPECT_EQ(QCoreApplication::translate("InfoTab", "Fullscreen"), QStringLiteral("Fullscreen"));
}

// The build puts a catalogue of its own for nl beside this test program.
TEST_F(TranslatorTest, ACatalogueBesideTheProgramWins)
{
    // Without this file the texts below would have to come from another catalogue, so its absence
    // is reported first.
    ASSERT_TRUE(QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("translation_nl.qm")));
    translator->setLanguage(QStringLiteral("nl"));
    EXPECT_EQ(fullscreen(), QStringLiteral("Volledig scherm (naast het programma)"));
    // Entries it lacks are not taken from the built-in one.
    EXPECT_EQ(language(), QStringLiteral("Language"));
}

// Qt's own dialogs (the file and folder dialogs, the standard buttons) speak
// the chosen language where Qt has a catalogue for it, and English elsewhere.
TEST_F(TranslatorTest, QtsOwnTextsFollowTheLanguage)
{
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(qtFolder + QStringLiteral("/qtquickcontrols_de.qm")))
        GTEST_SKIP() << "Qt's catalogues (package qttranslations5-l10n) are not installed in "
                     << qtFolder.toStdString();
    struct Case {
        const char* code;
        const char* cancel;
        const char* save;
        const char* size;
        const char* ok;
    };
    // The order matters: es after ko shows the Korean dialog words going away, sv after es does
    // the same for "Aceptar", and fr after xx shows that a language without catalogues does not
    // block the next one.
    const Case cases[] = {
        {"de", "Abbrechen", "Speichern", "Größe", "OK"},
        {"ja", "キャンセル", "保存", "サイズ", "OK"},
        {"zh-CN", "取消", "保存", "体积", "确定"},  // Qt's name for it is zh_CN
        {"ko", "취소", "저장", "크기", "확인"},
        {"es", "Cancel", "Save", "Size", "Aceptar"},  // no catalogue for the dialogs
        {"sv", "Cancel", "Save", "Size", "OK"},       // none at all
        {"xx", "Cancel", "Save", "Size", "OK"},
        {"fr", "Annuler", "Sauver", "Taille", "OK"},
        {"en", "Cancel", "Save", "Size", "OK"},
    };
    for (const Case& c : cases) {
        translator->setLanguage(QString::fromUtf8(c.code));
        EXPECT_EQ(QCoreApplication::translate("DefaultFileDialog", "Cancel"), QString::fromUtf8(c.cancel))
            << c.code;
        EXPECT_EQ(QCoreApplication::translate("DefaultFileDialog", "Save"), QString::fromUtf8(c.save))
            << c.code;
        // The third argument is the disambiguation that goes with this source text in Qt's
        // catalogue.
        EXPECT_EQ(QCoreApplication::translate("DefaultFileDialog", "Size", "file size"),
                  QString::fromUtf8(c.size))
            << c.code;
        // This word comes from a different catalogue than the dialog's: Spanish has "Aceptar" here
        // while Cancel stays English.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8(c.ok)) << c.code;
        // Our own texts are there as before.
        EXPECT_EQ(fullscreen() == QStringLiteral("Fullscreen"),
                  QByteArray(c.code) == "en" || QByteArray(c.code) == "xx")
            << c.code;
    }
}

// Our catalogue is asked before Qt's: the nl one beside this test program
// words Qt's Cancel button its own way.
TEST_F(TranslatorTest, OurCatalogueWinsOverQts)
{
    if (!QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtquickcontrols_nl.qm")))
        GTEST_SKIP() << "Qt's catalogues (package qttranslations5-l10n) are not installed";
    translator->setLanguage(QStringLiteral("nl"));
    EXPECT_EQ(QCoreApplication::translate("DefaultFileDialog", "Cancel"),
              QStringLiteral("Annuleren (naast het programma)"));
    // The plain Dutch word is Qt's, so its catalogue must stay installed behind ours to answer
    // what ours does not.
    EXPECT_EQ(QCoreApplication::translate("DefaultFileDialog", "Save"), QStringLiteral("Opslaan"));
    // Qt searches the translator installed last first, so the precedence has to survive a reload,
    // not just the first load.
    translator->setLanguage(QStringLiteral("de"));
    translator->setLanguage(QStringLiteral("nl"));
    EXPECT_EQ(QCoreApplication::translate("DefaultFileDialog", "Cancel"),
              QStringLiteral("Annuleren (naast het programma)"));
}

// German is loaded first so that a leftover catalogue would show. The code asked for is kept and
// signalled even though nothing could be loaded for it.
TEST_F(TranslatorTest, AMissingCatalogueLeavesEnglish)
{
    QSignalSpy changed(translator.get(), &Translator::languageChanged);
    translator->setLanguage(QStringLiteral("de"));
    translator->setLanguage(QStringLiteral("xx"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(translator->language(), QStringLiteral("xx"));
    EXPECT_EQ(fullscreen(), QStringLiteral("Fullscreen"));
    // The selector yields an empty code for a name it does not know, so this must be accepted too.
    translator->setLanguage(QString());
    EXPECT_EQ(fullscreen(), QStringLiteral("Fullscreen"));
}

namespace {

// The language selector of the Info tab, as the program builds it.
class LanguageSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        // Qt's settings store under the test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        // A stored index would make a new selector start in another language.
        QSettings().clear();
        translator = std::make_unique<Translator>(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("trans"), translator.get());
    }

    // The caller owns the result. It is null when the QML fails to load, since EXPECT does not
    // return, so callers assert it before use.
    std::unique_ptr<QObject> createSelector()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/LanguageSelector.qml")));
        std::unique_ptr<QObject> selector(component.create());
        EXPECT_TRUE(selector) << component.errorString().toStdString();
        return selector;
    }

    // Declared first so that the folder outlives the engine and whatever is still using the
    // settings.
    QTemporaryDir settingsDir;
    QQmlEngine engine;
    std::unique_ptr<Translator> translator;
};

}  // namespace

TEST_F(LanguageSelectorTest, FirstStartStaysEnglishWithoutASignal)
{
    // Watches from before the selector exists, to catch a signal sent while it is being created.
    QSignalSpy changed(translator.get(), &Translator::languageChanged);
    auto selector = createSelector();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->property("currentIndex").toInt(), 0);
    EXPECT_EQ(translator->language(), QStringLiteral("en"));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LanguageSelectorTest, APickedLanguageIsRememberedForTheNextStart)
{
    {
        // The inner scope destroys the selector before the settings are read, as closing the
        // program would.
        auto selector = createSelector();
        ASSERT_TRUE(selector);
        QSignalSpy changed(translator.get(), &Translator::languageChanged);
        // Emits the signal a user's pick sends; nothing here sets currentIndex itself.
        QMetaObject::invokeMethod(selector.get(), "activated", Q_ARG(int, 2));  // "Deutsch"
        EXPECT_EQ(translator->language(), QStringLiteral("de"));
        EXPECT_EQ(changed.count(), 1);
    }
    QSettings settings;
    settings.sync();
    EXPECT_EQ(settings.value(QStringLiteral("currentIndex")).toInt(), 2);

    // The next start: a new translator in English, a new selector.
    translator->setLanguage(QStringLiteral("en"));
    auto selector = createSelector();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->property("currentIndex").toInt(), 2);
    // The translator was put back to English above, so German can only come from the stored index
    // 2.
    EXPECT_EQ(translator->language(), QStringLiteral("de"));
}

TEST_F(LanguageSelectorTest, LanguageCodesOfTheEntries)
{
    auto selector = createSelector();
    ASSERT_TRUE(selector);
    const char* const expected[][2] = {{"English", "en"}, {"Español", "es"}, {"Deutsch", "de"},
                                       {"Français", "fr"}, {"中文", "zh-CN"},  {"日本語", "ja"},
                                       {"한국어", "ko"},    {"Nederlands", ""}};
    for (const auto& entry : expected) {
        QVariant code;
        // QML functions take and return QVariant; with other argument types the call finds no
        // match and code stays empty.
        QMetaObject::invokeMethod(selector.get(), "getLanguageCode", Q_RETURN_ARG(QVariant, code),
                                  Q_ARG(QVariant, QString::fromUtf8(entry[0])));
        EXPECT_EQ(code.toString(), QString::fromUtf8(entry[1])) << entry[0];
    }
}

TEST_F(LanguageSelectorTest, AStoredIndexOutOfRangeLeavesEnglish)
{
    // Has to be stored before the selector is created, which is when it is read.
    QSettings().setValue(QStringLiteral("currentIndex"), 9);
    auto selector = createSelector();
    ASSERT_TRUE(selector);
    // Empty rather than "en": the selector did pass on a code for index 9, and that code names no
    // language.
    EXPECT_EQ(translator->language(), QString());
    EXPECT_EQ(QCoreApplication::translate("InfoTab", "Fullscreen"), QStringLiteral("Fullscreen"));
}
