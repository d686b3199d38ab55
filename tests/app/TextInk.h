#pragma once
// Where a text item's glyphs are drawn, which can be well inside its line:
// a CJK fallback font gives the line more room above and below them than
// they take.
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextDocumentFragment>

// The glyphs' bounds in the coordinates of another item, for a one-line,
// left-aligned text (rich text read as the plain text it shows).
inline QRectF inkOf(const QQuickItem* text, const QQuickItem* in)
{
    QString shown = text->property("text").toString();
    if (text->property("textFormat").toInt() == Qt::RichText)
        shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
    const QRectF glyphs = QFontMetricsF(text->property("font").value<QFont>()).tightBoundingRect(shown);
    return text->mapRectToItem(in, glyphs.translated(0, text->property("baselineOffset").toDouble()));
}
