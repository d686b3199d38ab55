/*
 * Loads images, a font, a settings file, a changelog and translation catalogues from the Qt
 * resources built into the program, and fails when one is absent or differs from what is expected.
 */
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

// What the documents read from the program's bundle.
TEST(Resources, ImagesOfTheRightSize)
{
    struct Case {
        const char* path;
        QSize size;
        // Whether the decoded format carries an alpha channel, even if every pixel is opaque.
        bool alpha;
    };
    const Case cases[] = {
        {":/images/logo.png", {1920, 591}, true},
        {":/images/responsivity_760nm.jpg", {350, 200}, false},
        {":/images/responsivity_900nm.jpg", {350, 200}, false},
        {":/images/responsivity_1550nm.jpg", {350, 200}, false},
        {":/qml/icons/pd_icon.svg", {64, 64}, true},
        {":/qml/icons/sine_wave_1.png", {64, 64}, true},
        {":/qml/icons/freq_peaks_1.png", {64, 64}, true},
        {":/qml/icons/cursors.png", {64, 64}, true},
    };
    for (const Case& c : cases) {
        const QImage image(QString::fromLatin1(c.path));
        // A missing file or a format without a decoder gives a null image; the assertion then ends
        // the test, leaving later rows unchecked.
        ASSERT_FALSE(image.isNull()) << c.path;
        EXPECT_EQ(image.size(), c.size) << c.path;
        EXPECT_EQ(image.hasAlphaChannel(), c.alpha) << c.path;
    }
}

TEST(Resources, IconFontIsFontAwesome)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/qml/fontawesome-webfont.ttf"));
    // Qt returns -1 when it cannot load the font, and the family lookup below needs a valid id.
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("FontAwesome")));
}

TEST(Resources, ControlsStyleChangelogAndCatalogues)
{
    QSettings style(QStringLiteral(":/qtquickcontrols2.conf"), QSettings::IniFormat);
    EXPECT_EQ(style.value(QStringLiteral("Controls/Style")).toString(), QStringLiteral("Default"));

    QFile changelog(QStringLiteral(":/changelog.txt"));
    ASSERT_TRUE(changelog.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(changelog.readAll());
    // Newer entries go on top: 1.0.0 must first appear before 0.8.0.
    EXPECT_LT(text.indexOf(QStringLiteral("1.0.0")), text.indexOf(QStringLiteral("0.8.0")));

    // Each code completes a file name, so zh-CN needs translation_zh-CN.qm; only existence is
    // checked, and every missing catalogue is reported.
    for (const char* language : {"de", "es", "fr", "ja", "ko", "nl", "sv", "zh-CN"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/translations/translation_%1.qm")
                                      .arg(QString::fromLatin1(language))))
            << language;
}
