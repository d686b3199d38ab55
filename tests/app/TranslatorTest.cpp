#include <QCoreApplication>
#include <QDir>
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
        ASSERT_TRUE(tab) << component.errorString().toStdString();
    }

    QString fullscreen() const { return tab->property("fullscreenText").toString(); }
    QString language() const { return tab->property("languageText").toString(); }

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
        QSignalSpy changed(translator.get(), &Translator::languageChanged);
        translator->setLanguage(QString::fromUtf8(c.code));
        EXPECT_EQ(changed.count(), 1) << c.code;
        EXPECT_EQ(translator->language(), QString::fromUtf8(c.code));
        EXPECT_EQ(fullscreen(), QString::fromUtf8(c.fullscreen)) << c.code;
        EXPECT_EQ(language(), QString::fromUtf8(c.language)) << c.code;
    }
}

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
    EXPECT_EQ(QCoreApplication::translate("InfoTab", "Fullscreen"), QStringLiteral("Fullscreen"));
}

// The build puts a catalogue of its own for nl beside this test program.
TEST_F(TranslatorTest, ACatalogueBesideTheProgramWins)
{
    ASSERT_TRUE(QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("translation_nl.qm")));
    translator->setLanguage(QStringLiteral("nl"));
    EXPECT_EQ(fullscreen(), QStringLiteral("Volledig scherm (naast het programma)"));
    // Entries it lacks are not taken from the built-in one.
    EXPECT_EQ(language(), QStringLiteral("Language"));
}

TEST_F(TranslatorTest, AMissingCatalogueLeavesEnglish)
{
    QSignalSpy changed(translator.get(), &Translator::languageChanged);
    translator->setLanguage(QStringLiteral("de"));
    translator->setLanguage(QStringLiteral("xx"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(translator->language(), QStringLiteral("xx"));
    EXPECT_EQ(fullscreen(), QStringLiteral("Fullscreen"));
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
        QSettings().clear();
        translator = std::make_unique<Translator>(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("trans"), translator.get());
    }

    std::unique_ptr<QObject> createSelector()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/LanguageSelector.qml")));
        std::unique_ptr<QObject> selector(component.create());
        EXPECT_TRUE(selector) << component.errorString().toStdString();
        return selector;
    }

    QTemporaryDir settingsDir;
    QQmlEngine engine;
    std::unique_ptr<Translator> translator;
};

}  // namespace

TEST_F(LanguageSelectorTest, FirstStartStaysEnglishWithoutASignal)
{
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
        auto selector = createSelector();
        ASSERT_TRUE(selector);
        QSignalSpy changed(translator.get(), &Translator::languageChanged);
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
        QMetaObject::invokeMethod(selector.get(), "getLanguageCode", Q_RETURN_ARG(QVariant, code),
                                  Q_ARG(QVariant, QString::fromUtf8(entry[0])));
        EXPECT_EQ(code.toString(), QString::fromUtf8(entry[1])) << entry[0];
    }
}

TEST_F(LanguageSelectorTest, AStoredIndexOutOfRangeLeavesEnglish)
{
    QSettings().setValue(QStringLiteral("currentIndex"), 9);
    auto selector = createSelector();
    ASSERT_TRUE(selector);
    EXPECT_EQ(translator->language(), QString());
    EXPECT_EQ(QCoreApplication::translate("InfoTab", "Fullscreen"), QStringLiteral("Fullscreen"));
}
