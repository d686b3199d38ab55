import QtQuick 2.12

// Stands in for the Info tab: texts in its translation context.
Item {
    property alias fullscreenText: fullscreenLabel.text
    property alias languageText: languageLabel.text

    Text {
        id: fullscreenLabel

        text: qsTr("Fullscreen")
    }

    Text {
        id: languageLabel

        text: qsTr("Language")
    }
}
