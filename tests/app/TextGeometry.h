#pragma once
// Where the program's texts are drawn and at what size: the checks that a
// text shows whole, legible and clear of the others.
#include <QFont>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "ItemTree.h"

// The smallest text the interface draws, in pixels at scale 1.
inline constexpr double kLegiblePixels = 9;

// A font's size in pixels, also for one given in points.
inline double pixelsOf(const QFont& font, const QQuickItem* item)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * item->window()->screen()->logicalDotsPerInchY() / 72;
}

// The size a text may shrink to where it fits its box by a smaller font.
inline double smallestPixelsOf(const QQuickItem* item)
{
    const QFont font = item->property("font").value<QFont>();
    double pixels = pixelsOf(font, item);
    const QVariant mode = item->property("fontSizeMode");
    if (mode.isValid() && mode.toInt() != 0) {
        if (font.pixelSize() > 0)
            pixels = std::min(pixels, item->property("minimumPixelSize").toDouble());
        else
            pixels = std::min(pixels, item->property("minimumPointSize").toDouble() *
                                          item->window()->screen()->logicalDotsPerInchY() / 72);
    }
    return pixels;
}

// The copies of a text that make its halo (TextHalo) are drawn beneath it
// and never read on their own.
inline bool isHaloCopy(const QQuickItem* item)
{
    const QQuickItem* parent = item->parentItem();
    return parent && QString::fromLatin1(parent->metaObject()->className()).startsWith(QLatin1String("TextHalo_"));
}

inline bool isShownText(const QQuickItem* item)
{
    const QMetaObject* meta = item->metaObject();
    return !isHaloCopy(item) && item->isVisible() && item->opacity() > 0 &&
           (inheritsClass(meta, "QQuickText") || inheritsClass(meta, "QQuickTextInput") ||
            inheritsClass(meta, "QQuickTextEdit")) &&
           !item->property("text").toString().isEmpty();
}

// The shown texts under an item (text fields too) drawn or allowed to shrink
// below the legible size.
inline std::vector<std::string> tinyTexts(QQuickItem* root)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    std::vector<std::string> tiny;
    for (QQuickItem* item : items) {
        if (!isShownText(item))
            continue;
        const double pixels = smallestPixelsOf(item);
        if (pixels < kLegiblePixels)
            tiny.push_back(item->property("text").toString().toStdString() + " (" +
                           QString::number(pixels, 'f', 1).toStdString() + " px)");
    }
    return tiny;
}

// Where a text's glyphs are drawn, in its own coordinates.
inline QRectF drawnRect(const QQuickItem* item)
{
    const double contentWidth = item->property("contentWidth").toDouble();
    const double contentHeight = item->property("contentHeight").toDouble();
    const double left = item->property("leftPadding").toDouble();
    const double top = item->property("topPadding").toDouble();
    const double width = item->width() - left - item->property("rightPadding").toDouble();
    const double height = item->height() - top - item->property("bottomPadding").toDouble();
    const int h = item->property("horizontalAlignment").toInt();
    const int v = item->property("verticalAlignment").toInt();
    const double x = (h & Qt::AlignRight) ? width - contentWidth : (h & Qt::AlignHCenter) ? (width - contentWidth) / 2 : 0;
    const double y = (v & Qt::AlignBottom) ? height - contentHeight : (v & Qt::AlignVCenter) ? (height - contentHeight) / 2 : 0;
    return QRectF(left + x, top + y, contentWidth, contentHeight);
}

// The shown texts of a panel that do not show whole: elided, wider or higher
// than their own box, reaching past their parent or the panel's sides, drawn
// over another text, free to break a word anywhere, or drawn too small to
// read.
inline std::vector<std::string> cutTexts(QQuickItem* panel, int* shown = nullptr)
{
    // Laid out as they will be drawn.
    panel->window()->grabWindow();
    std::vector<QQuickItem*> items;
    descendants(panel, items);
    std::vector<std::string> cut;
    std::vector<QRectF> drawnTexts;
    for (QQuickItem* item : items) {
        const QMetaObject* meta = item->metaObject();
        if (!item->isVisible() || meta->indexOfProperty("truncated") < 0 || isHaloCopy(item))
            continue;
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            continue;
        if (shown)
            ++*shown;
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        const QRectF box = item->mapRectToItem(panel, QRectF(0, 0, item->width(), item->height()));
        // Text.WrapAnywhere and Text.Wrap break a word too long for the line
        // where it reaches the edge, without a hyphen.
        const int wrap = item->property("wrapMode").toInt();
        const bool midWord = wrap == 3 || wrap == 4;
        const double pixels = smallestPixelsOf(item);
        const QRectF drawn = drawnRect(item);
        const QRectF inParent = item->mapRectToItem(item->parentItem(), drawn);
        const QRectF parentBox(0, 0, item->parentItem()->width(), item->parentItem()->height());
        const bool outside = !parentBox.adjusted(-1, -1, 1, 1).contains(inParent);
        const QRectF inPanel = item->mapRectToItem(panel, drawn);
        bool overlapped = false;
        // An icon-font glyph is drawn well inside its line: the text under it
        // may share that line's empty room.
        if (item->property("font").value<QFont>().family() != QLatin1String("FontAwesome")) {
            for (const QRectF& other : drawnTexts) {
                const QRectF common = other.intersected(inPanel);
                overlapped = overlapped || (common.width() > 1 && common.height() > 1);
            }
            drawnTexts.push_back(inPanel);
        }
        if (item->property("truncated").toBool() || contentWidth > item->width() + 1 ||
            contentHeight > item->height() + 1 || box.left() < -1 || box.right() > panel->width() + 1 ||
            midWord || pixels < kLegiblePixels || outside || overlapped)
            cut.push_back(text.toStdString() + " (" + std::to_string(int(contentWidth)) + "x" +
                          std::to_string(int(contentHeight)) + " in " + std::to_string(int(item->width())) +
                          "x" + std::to_string(int(item->height())) + " at " + std::to_string(int(box.left())) +
                          (midWord ? ", may break mid-word" : "") +
                          (outside ? ", outside its parent " + std::to_string(int(inParent.left())) + "," +
                                         std::to_string(int(inParent.top())) + " " +
                                         std::to_string(int(inParent.right())) + "," +
                                         std::to_string(int(inParent.bottom())) + " in " +
                                         std::to_string(int(parentBox.width())) + "x" +
                                         std::to_string(int(parentBox.height()))
                                   : "") +
                          (overlapped ? ", over another text" : "") + ", " +
                          QString::number(pixels, 'f', 1).toStdString() + " px)");
    }
    return cut;
}
