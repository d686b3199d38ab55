import QtQuick 2.12
import QtQuick.Controls 2.12
import "buttonrow.js" as ButtonRow

// A dialog's buttons (DialogButton) at their own widths on the right. Where
// they are wider together than the dialog, the narrow ones keep their
// widths and the others share the rest, their labels wrapping: no button
// reaches past the dialog's edge, in any language.
DialogButtonBox {
    id: box

    // The width a button may take in the row of the buttons shown.
    function roomOf(button) {
        var naturals = []
        var at = -1
        for (var i = 0; i < contentChildren.length; ++i) {
            var b = contentChildren[i]
            if (!b.visible)
                continue
            if (b === button)
                at = naturals.length
            naturals.push(b.naturalWidth !== undefined ? b.naturalWidth : b.implicitWidth)
        }
        return at < 0 ? Infinity : ButtonRow.widths(naturals, availableWidth, spacing)[at]
    }

    // At their own widths on the right: stretched across the box, the
    // buttons fall back to their own widths on the left once the language
    // changes. At their own heights too: a wrapped label makes its button,
    // and the box, taller.
    alignment: Qt.AlignRight | Qt.AlignVCenter
}
