// The program's texts in every language: whole in their panels, legible,
// readable on their fills, and drawn with glyphs the fonts have.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ItemTree.h"
#include "MainView.h"
#include "TextGeometry.h"

TEST_F(MainView, WithNoDetectorTheDataTabSaysSo)
{
    start(kNoUpdates);
    ASSERT_EQ(tabOpened(), 1);
    QQuickItem* panel = findNamedItem(window->contentItem(), "dataPanel");
    QQuickItem* chooser = findNamedItem(window->contentItem(), "srcChooserText");
    ASSERT_TRUE(panel && chooser);
    // Slid into view (the side bar animates open).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return slidIntoView(panel) && chooser->isVisible(); }, kBound));
    EXPECT_TRUE(chooser->property("text").toString().contains(QStringLiteral("No devices found")));
    EXPECT_EQ(cutTexts(panel), std::vector<std::string>());
    QObject* connect = findNamedItem(window->contentItem(), "connectButton");
    ASSERT_TRUE(connect);
    EXPECT_FALSE(connect->property("enabled").toBool());
}

// Every text of the Data tab shows whole in its 300-pixel panel, in every
// language, connected or not, whatever mode the port groups are in.
TEST_F(MainView, EveryTextOfTheDataTabShowsWhole)
{
    backend->plug();  // balanced, all rows shown
    ovusb::EmulatedDeviceSpec slow;
    slow.serial = "QRD80-S2346-VC7";
    slow.speed = ovusb::Speed::High;
    backend->plug(slow);
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("1")});
    QQuickItem* panel = findNamedItem(window->contentItem(), "dataPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
    const std::vector<QQuickItem*> portGroups = itemsWith(panel, "validModes");
    ASSERT_EQ(portGroups.size(), 4u);

    for (int detector : {-1, 0, 1}) {
        QMetaObject::invokeMethod(src(), "disconnect");
        if (detector >= 0) {
            bool connected = false;
            QMetaObject::invokeMethod(src(), "connect", Q_RETURN_ARG(bool, connected), Q_ARG(int, detector));
            ASSERT_TRUE(connected);
        }
        for (const char* language : kLanguages) {
            translator->setLanguage(QString::fromLatin1(language));
            for (int mode = 0; mode < 4; ++mode) {
                for (QQuickItem* group : portGroups)
                    group->property("portMode").value<QObject*>()->setProperty("currentIndex", mode);
                SCOPED_TRACE(std::string(language) + ", detector " + std::to_string(detector) +
                             ", port mode " + std::to_string(mode));
                int shown = 0;
                EXPECT_EQ(cutTexts(panel, &shown), std::vector<std::string>());
                EXPECT_GT(shown, 20);
                if (detector == 0 && mode == 0)
                    window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/texts-dataPanel-%1.png")
                                                  .arg(QLatin1String(language)));
            }
        }
    }
    translator->setLanguage(QStringLiteral("en"));
}

namespace {

double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}


// The texts drawn straight on a switched-on cursor row's fill that read
// poorly on it (contrast below 4.5 : 1).
std::vector<std::string> faintRowTexts(QQuickItem* row)
{
    std::vector<std::string> faint;
    const QColor fill = row->property("color").value<QColor>();
    for (QQuickItem* item : row->childItems()) {
        // Fields and buttons draw their own background.
        if (!isShownText(item) || item->metaObject()->indexOfProperty("background") >= 0)
            continue;
        const double ratio = contrast(item->property("color").value<QColor>(), fill);
        if (ratio < 4.5)
            faint.push_back(item->property("text").toString().toStdString() + " on " +
                            fill.name().toStdString() + " (" + QString::number(ratio, 'f', 1).toStdString() +
                            ")");
    }
    return faint;
}

}  // namespace

// Every text of the other tabs shows whole in its 300-pixel panel, in every
// language, with a detector connected, never below the legible size; the
// cursor rows switched on, their texts readable on their fills; an empty
// cursor-math row with its placeholder. A screenshot of each language is
// kept beside the test.
class EveryTextShowsWhole : public MainView, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTextShowsWhole, InTheTab)
{
    const int tab = GetParam();
    const char* panels[] = {"oscPanel", "spectrumPanel", "cursorPanel", "infoPanel", "settingsPanel"};
    const char* panelName = panels[tab - 2];
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QString::number(tab), QStringLiteral("--devel")});
    QQuickItem* panel = findNamedItem(window->contentItem(), panelName);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
    // The cursor rows: those with a cursor colour.
    const std::vector<QQuickItem*> rows = itemsWith(panel, "cursor_color");
    for (QQuickItem* row : rows)
        row->setProperty("cursor_visible", true);
    if (tab == 4) {
        EXPECT_EQ(rows.size(), 6u);
        eval(main(), QStringLiteral("sidebar.cursorTab.math3.equation.editText = \"\""));
    }
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        int shown = 0;
        EXPECT_EQ(cutTexts(panel, &shown), std::vector<std::string>());
        EXPECT_GT(shown, 5);
        EXPECT_EQ(tinyTexts(window->contentItem()), std::vector<std::string>());
        for (QQuickItem* row : rows)
            EXPECT_EQ(faintRowTexts(row), std::vector<std::string>());
        window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/texts-%1-%2.png")
                                      .arg(QLatin1String(panelName), QLatin1String(language)));
    }
    translator->setLanguage(QStringLiteral("en"));
}

std::string tabName(const ::testing::TestParamInfo<int>& info)
{
    const char* names[] = {"Oscilloscope", "Spectrum", "Cursor", "Info", "Settings"};
    return names[info.param - 2];
}

INSTANTIATE_TEST_SUITE_P(MainView, EveryTextShowsWhole, ::testing::Values(2, 3, 4, 5, 6), tabName);

namespace {

// The translated texts of a catalogue as it ships.
QStringList catalogueTexts(const QString& language)
{
    QFile file(QStringLiteral(TESSIVANE_CATALOGUES "/translation_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            texts << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The characters of a text that a font, with the fallbacks the system gives
// it, has no glyph for and draws as an empty box.
QString missingGlyphs(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (uint c : text.toUcs4())
        if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control && !metrics.inFontUcs4(c) &&
            !missing.contains(QString::fromUcs4(&c, 1)))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

}  // namespace

// Chinese, Japanese and Korean show on a machine set up by the install
// step: every text of their catalogues, and every text the interface shows in
// them, has its glyphs in the font the program draws it with.
TEST_F(MainView, EveryCatalogueShowsInTheFontsOfTheProgram)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("4")});
    QFont axisFont(QStringLiteral("Arial"));
    axisFont.setPixelSize(14);
    for (const char* language : {"ja", "ko", "zh-CN", "de", "es", "fr", "nl", "sv"}) {
        SCOPED_TRACE(language);
        const QStringList texts = catalogueTexts(QString::fromLatin1(language));
        EXPECT_GT(texts.size(), 150);
        QString missing;
        for (const QString& text : texts)
            for (const QFont& font : {QGuiApplication::font(), axisFont})
                for (QChar c : missingGlyphs(font, text))
                    if (!missing.contains(c))
                        missing += c;
        EXPECT_EQ(missing.toStdString(), "");

        translator->setLanguage(QString::fromLatin1(language));
        std::vector<QQuickItem*> items;
        descendants(window->contentItem(), items);
        std::vector<std::string> boxes;
        for (QQuickItem* item : items) {
            if (!isShownText(item))
                continue;
            const QString text = item->property("text").toString();
            const QString lost = missingGlyphs(item->property("font").value<QFont>(), text);
            if (!lost.isEmpty())
                boxes.push_back(text.toStdString() + ": " + lost.toStdString());
        }
        EXPECT_EQ(boxes, std::vector<std::string>());
    }
    translator->setLanguage(QStringLiteral("en"));
}
