// The number fields of the cursor rows and of the trigger row show their
// whole text, in English and German, for values of 4 significant digits
// with every prefix: the field's content rectangle holds the first and the
// last character, and the field stays clear of the reset button and of its
// label. A text that cannot fit is cut at its end, with a mark.
#include <QQuickItem>
#include <QRectF>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UserRig.h"

namespace {

class NumberFields : public UserRig {
protected:
    // As the row's owner writes it: the binding that fed it is replaced.
    void set(QQuickItem* row, const char* name, double v)
    {
        eval(row, QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(v, 0, 'g', 17));
    }

    // The six cursor rows and the trigger row, with their names.
    std::vector<std::pair<std::string, QQuickItem*>> rows()
    {
        std::vector<std::pair<std::string, QQuickItem*>> all;
        QObject* cursorTab = tab("cursorTab");
        for (const char* group : {"oscilloscopeRows", "frequencyRows"})
            for (int i = 0; i < 3; ++i)
                all.emplace_back(std::string(group) + " " + std::to_string(i),
                                 item(cursorTab, QStringLiteral("%1.itemAt(%2)").arg(QLatin1String(group)).arg(i)));
        all.emplace_back("trigger row", item(tab("oscTab"), QStringLiteral("triggerRow")));
        return all;
    }

    // The label right of the reset button whose right edge is nearest the field.
    static QQuickItem* labelOf(QQuickItem* row, QQuickItem* field)
    {
        for (QQuickItem* child : row->childItems())
            if (child->inherits("QQuickLabel") && std::abs(child->x() + child->width() + 3 - field->x()) < 1 &&
                std::abs(child->y() + child->height() / 2 - (field->y() + field->height() / 2)) < 1)
                return child;
        return nullptr;
    }

    // Where the field's text is whole; a description of what is wrong else.
    static std::string whole(QQuickItem* row, QQuickItem* field)
    {
        const QString text = field->property("text").toString();
        const int length = text.size();
        QRectF first, last;
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, length));
        const double left = field->property("leftPadding").toDouble();
        const double right = field->width() - field->property("rightPadding").toDouble();
        QQuickItem* reset = row->property("centerButton").value<QQuickItem*>();
        QQuickItem* label = labelOf(row, field);
        std::string wrong;
        if (field->property("cut").toBool())
            wrong += " cut;";
        // Counted from the start of the text area, less what it is scrolled by.
        if (first.x() < -0.5 || last.x() > right - left + 0.5)
            wrong += " characters outside 0 .. " + std::to_string(right - left) + " (" + std::to_string(first.x()) +
                     " .. " + std::to_string(last.x()) + ");";
        if (field->x() < reset->x() + reset->width() || field->x() + field->width() > row->width())
            wrong += " field beyond its room;";
        if (!label || label->x() < reset->x() + reset->width())
            wrong += " label under the reset button;";
        return wrong.empty() ? std::string() : text.toStdString() + ":" + wrong;
    }
};

}  // namespace

TEST_F(NumberFields, CursorAndTriggerFieldsShowTheirWholeText)
{
    backend->plug();
    start({QStringLiteral("--tab"), QStringLiteral("4")});
    const auto all = rows();
    ASSERT_EQ(all.size(), 7u);

    // 4 significant digits, both signs, every prefix (and none), and the
    // exact powers of 1000 that show one prefix lower ("1000 k").
    const double mantissas[] = {456.7, -456.7, 262.6, 9.956, -9.956, 12.34, -888.8, 999.9, -999.9, 1000, -1000};
    for (const char* language : {"en", "de"}) {
        translator->setLanguage(QString::fromLatin1(language));
        for (const auto& [name, row] : all) {
            ASSERT_TRUE(row) << name;
            for (const char* which : {"xField", "yField"}) {
                QQuickItem* field = row->property(which).value<QQuickItem*>();
                ASSERT_TRUE(field) << name << " " << which;
                const char* value = which[0] == 'x' ? "xVal" : "yVal";
                for (int n = -6; n <= 6; ++n) {
                    for (double m : mantissas) {
                        const double v = m * std::pow(10.0, 3 * n);
                        set(row, value, v);
                        EXPECT_EQ(whole(row, field), std::string())
                            << language << ", " << name << ", " << which << ", " << v;
                    }
                }
            }
        }
    }

    // For a look: the widest values in both tabs, in both languages.
    for (const auto& [name, row] : all) {
        row->setProperty("cursor_visible", true);
        set(row, "xVal", -888.8e-3);
        set(row, "yVal", 456.7e-12);
    }
    for (const char* language : {"en", "de"}) {
        translator->setLanguage(QString::fromLatin1(language));
        for (int number : {2, 4}) {
            openTab(number);
            window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/number_fields_%1_tab%2.png")
                                          .arg(QLatin1String(language))
                                          .arg(number));
        }
    }
    translator->setLanguage(QStringLiteral("en"));
}

TEST_F(NumberFields, ATextTooLongIsCutAtItsEndWithAMark)
{
    backend->plug();
    start({QStringLiteral("--tab"), QStringLiteral("2")});
    QQuickItem* row = item(tab("oscTab"), QStringLiteral("triggerRow"));
    ASSERT_TRUE(row);
    QQuickItem* field = row->property("xField").value<QQuickItem*>();
    // A font so large that no value of this form fits.
    row->setProperty("pixelSize", 24);
    set(row, "xVal", -1.235e-20);
    const QString text = field->property("text").toString();
    ASSERT_EQ(text, QStringLiteral("-1.235e-20"));
    ASSERT_TRUE(field->property("cut").toBool());
    QQuickItem* shown = nullptr;
    for (QQuickItem* child : field->childItems())
        if (child->objectName() == QLatin1String("cutText"))
            shown = child;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->property("text").toString(), text);
    EXPECT_EQ(shown->property("elide").toInt(), int(Qt::ElideRight));
    EXPECT_TRUE(shown->property("truncated").toBool()) << "the mark is drawn at the end";
    EXPECT_LE(shown->x() + shown->width(), field->width());
}
