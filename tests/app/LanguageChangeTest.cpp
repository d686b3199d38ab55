// A change of language keeps what the user chose, typed and sees.
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ItemTree.h"
#include "MainView.h"
#include "TextGeometry.h"

// A change of language hands the Data tab's choice boxes new texts: each keeps
// showing what it showed, the filter and connector functions the detector's,
// the others the user's last choice.
TEST_F(MainView, ALanguageSwitchKeepsWhatTheDataTabsBoxesShow)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("1")});
    QObject* source = src();
    ASSERT_TRUE(source->property("connected").toBool());
    QQuickItem* dataTab = findNamedItem(window->contentItem(), "dataTab");
    ASSERT_TRUE(dataTab);
    const auto box = [&](const char* name) { return dataTab->property(name).value<QObject*>(); };
    source->setProperty("filter", QStringLiteral("butterworth4"));
    source->setProperty("p1Select", true);
    source->setProperty("p2Select", false);
    choose(box("samplerateComboBox"), 1);
    choose(box("inputBufferCombobox"), 1);
    QObject* portA = dataTab->property("portControls").value<QVariantList>().value(0).value<QObject*>();
    ASSERT_TRUE(portA);
    QObject* portMode = portA->property("portMode").value<QObject*>();
    choose(portMode, 2);

    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(box("filterCombobox")->property("currentIndex").toInt(), 2);
        EXPECT_EQ(box("portSModeCombobox")->property("currentIndex").toInt(), 0);
        EXPECT_EQ(box("portTModeCombobox")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(box("samplerateComboBox")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(box("inputBufferCombobox")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(portMode->property("currentIndex").toInt(), 2);
    }
    source->setProperty("p1Select", false);
}

// The Spectrum tab's choice boxes take new models on a change of language:
// they still show the user's choice, and the plot keeps its mode.
TEST_F(MainView, ALanguageSwitchKeepsWhatTheSpectrumTabsBoxesShow)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("3")});
    QQuickItem* spectrumTab = findNamedItem(window->contentItem(), "spectrumTab");
    ASSERT_TRUE(spectrumTab);
    const auto box = [&](const char* name) { return spectrumTab->property(name).value<QObject*>(); };
    choose(box("fftSizeComboBox"), 2);
    choose(box("paintMode"), 1);
    QObject* plot = main()->property("spectroshader").value<QObject*>();
    ASSERT_EQ(plot->property("paintMode").toInt(), 0);

    for (const char* language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(box("fftSizeComboBox")->property("currentIndex").toInt(), 2);
        EXPECT_EQ(box("paintMode")->property("currentIndex").toInt(), 1);
        EXPECT_EQ(plot->property("paintMode").toInt(), 0);
    }
}

namespace {

// What the user set in every control under an item: choices, switches,
// typed texts and numbers, by the control's place in the tree.
std::map<std::string, std::string> controlStates(QQuickItem* root)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    std::map<std::string, std::string> states;
    int n = 0;
    for (QQuickItem* item : items) {
        const QMetaObject* meta = item->metaObject();
        std::string value;
        if (meta->indexOfProperty("currentIndex") >= 0 && meta->indexOfProperty("editText") >= 0)
            value = "choice " + std::to_string(item->property("currentIndex").toInt()) + ", '" +
                    item->property("editText").toString().toStdString() + "'";
        else if (meta->indexOfProperty("checkable") >= 0 && item->property("checkable").toBool())
            value = item->property("checked").toBool() ? "on" : "off";
        else if (inheritsClass(meta, "QQuickTextInput"))
            value = "'" + item->property("text").toString().toStdString() + "'";
        else if (meta->indexOfProperty("value") >= 0 && meta->indexOfProperty("stepSize") >= 0)
            value = std::to_string(item->property("value").toDouble());
        else
            continue;
        states[std::to_string(n++) + " " + meta->className() + " " + item->objectName().toStdString()] = value;
    }
    return states;
}

}  // namespace

// A user types an equation into a cursor-math row, chooses entries and types
// numbers elsewhere, then changes the language twice from the Info tab: the
// equation and its result are still there, every other control shows what it
// showed, and an emptied row shows its placeholder in the language chosen.
TEST_F(MainView, ALanguageChangeKeepsWhatTheUserEntered)
{
    backend->plug();
    start(kNoUpdates + QStringList{QStringLiteral("--tab"), QStringLiteral("4")});
    QQuickItem* bar = qobject_cast<QQuickItem*>(byId("sidebar"));
    QQuickItem* panel = findNamedItem(window->contentItem(), "cursorPanel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return slidIntoView(panel); }, kBound));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kBound));
    const auto row = [&](int n, const char* what) {
        return eval(main(), QStringLiteral("sidebar.cursorTab.math%1.%2").arg(n).arg(QLatin1String(what)));
    };
    const auto rowText = [&](int n, const char* what) { return row(n, what).toString().toStdString(); };
    // Types into a row's field as a user does: click, select all, type.
    const auto type = [&](int n, const QString& text, bool enter) {
        QQuickItem* field = row(n, "equation.contentItem").value<QQuickItem*>();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Delete);
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        if (enter)
            QTest::keyClick(window, Qt::Key_Return);
    };
    type(1, QStringLiteral("2*3k"), true);
    type(2, QStringLiteral("(1+1)/4m"), false);
    type(3, QString(), true);
    ASSERT_EQ(rowText(1, "equationString"), "2*3k");
    ASSERT_EQ(rowText(1, "resultText"), " = 6 k");
    ASSERT_EQ(rowText(2, "resultText"), " = 500");
    // Choices elsewhere: the Spectrum tab's size box and plotting mode.
    QQuickItem* spectrumTab = findNamedItem(window->contentItem(), "spectrumTab");
    ASSERT_TRUE(spectrumTab);
    choose(spectrumTab->property("fftSizeComboBox").value<QObject*>(), 1);
    choose(spectrumTab->property("paintMode").value<QObject*>(), 1);
    const auto before = controlStates(bar);

    QObject* selector = findNamedItem(window->contentItem(), "languageSelector");
    ASSERT_TRUE(selector);
    for (int language : {2, 6, 0}) {  // Deutsch, 한국어, English
        SCOPED_TRACE(language);
        eval(main(), QStringLiteral("sidebar.tab_selected = 5; sidebar.tabClicked()"));
        choose(selector, language);
        // The language change reaches every control at the next turn of the
        // event loop; then the user goes back to the cursor math.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        eval(main(), QStringLiteral("sidebar.tab_selected = 4; sidebar.tabClicked()"));
        QCoreApplication::processEvents();
        EXPECT_EQ(rowText(1, "equationString"), "2*3k");
        EXPECT_EQ(rowText(1, "resultText"), " = 6 k");
        EXPECT_EQ(rowText(2, "equationString"), "(1+1)/4m");
        EXPECT_EQ(rowText(2, "resultText"), " = 500");
        EXPECT_EQ(rowText(3, "equationString"), "");
    }
    EXPECT_EQ(controlStates(bar), before);

    // The placeholder of the emptied row, shown and translated.
    std::vector<QQuickItem*> items;
    descendants(row(3, "equation").value<QQuickItem*>(), items);
    const auto placeholderShown = [&](const QString& text) {
        for (QQuickItem* item : items)
            if (item->isVisible() && item->property("text").toString() == text &&
                item->metaObject()->indexOfProperty("truncated") >= 0)
                return true;
        return false;
    };
    EXPECT_TRUE(placeholderShown(QStringLiteral("Enter an Equation")));
    translator->setLanguage(QStringLiteral("de"));
    EXPECT_TRUE(placeholderShown(QStringLiteral("Formel eingeben")));
    translator->setLanguage(QStringLiteral("en"));
}
