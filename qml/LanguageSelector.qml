import QtQuick 2.12
import QtQuick.Controls 2.12
import Qt.labs.settings 1.0

// The language picker: its index is the one setting kept between runs.
ComboBox {
    id: languageSelector

    function getLanguageCode(name) {
        switch (name) {
        case "English": return "en"
        case "Español": return "es"
        case "Deutsch": return "de"
        case "Français": return "fr"
        case "中文": return "zh-CN"
        case "日本語": return "ja"
        case "한국어": return "ko"
        }
        return ""
    }

    model: ["English", "Español", "Deutsch", "Français", "中文", "日本語", "한국어"]
    currentIndex: settings.currentIndex

    Component.onCompleted: trans.language = getLanguageCode(model[settings.currentIndex])
    Component.onDestruction: settings.currentIndex = currentIndex
    onActivated: {
        settings.currentIndex = index
        trans.language = getLanguageCode(textAt(index))
    }

    Settings {
        id: settings

        property int currentIndex: 0
    }
}
