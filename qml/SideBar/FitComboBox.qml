import QtQuick 2.12
import QtQuick.Controls 2.12

// A choice box of the side bar whose texts (some of two lines, some long in
// a translation) show whole: the shown text and every entry of the open list
// wrap between words, the shown text at its own size unless a word too long
// for the line makes it smaller (never below 9 px), and the box grows to fit.
ComboBox {
    id: fitComboBox

    property int textAlignment: Text.AlignLeft
    property real textPadding: 6
    // The entry to show again after a change of language, which hands the
    // box a new model and so resets it to its first entry: the user's last
    // choice. -1 for a box that restores its own entry from what it mirrors.
    property int keptIndex: 0

    onActivated: {
        if (keptIndex >= 0)
            keptIndex = index
    }
    onModelChanged: {
        if (keptIndex >= 0 && keptIndex < count)
            currentIndex = keptIndex
    }

    contentItem: FitLabel {
        nominalFont: fitComboBox.font
        leftPadding: fitComboBox.textPadding
        rightPadding: 0
        text: fitComboBox.displayText
        color: fitComboBox.palette.buttonText
        horizontalAlignment: fitComboBox.textAlignment
        verticalAlignment: Text.AlignVCenter
    }

    delegate: ItemDelegate {
        width: fitComboBox.popup.width
        highlighted: fitComboBox.highlightedIndex === index
        font: fitComboBox.font

        contentItem: Text {
            text: fitComboBox.textRole
                  ? (Array.isArray(fitComboBox.model) ? modelData[fitComboBox.textRole]
                                                      : model[fitComboBox.textRole])
                  : modelData
            font: fitComboBox.font
            color: fitComboBox.palette.text
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
