import QtQuick 2.12
import ".."

// One tab of the side bar: its button in the column, and (in a concrete tab)
// its panel to the right of the column.
Item {
    id: tab

    property int tabNumber: 0
    property string button_state: "Not_Selected"
    property real button_margin: 3
    property real button_y: button_margin + 50 * tabNumber
    property bool options: true
    property string url: ""
    property string unicode: ""
    property color defaultButtonColor: button_state === "Not_Selected" ? "#6666aa" : "#9999ee"
    property alias radius: tabButton.radius
    property alias button: tabButton
    // A concrete tab's panel: this wide, right of the column of buttons,
    // which is as wide as the tab.
    readonly property real panelWidth: 300

    width: parent ? parent.width : 50
    height: parent ? parent.height : 0

    // Beneath the tab's panel: a turn of the wheel that the panel does not
    // take (its content is at an end, or needs no scrolling) ends here, never
    // scrolling another tab's panel lying under this one.
    MouseArea {
        x: tab.width
        width: tab.panelWidth
        height: tab.height
        visible: tab.options
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = true
    }

    IconButton {
        id: tabButton

        x: tab.button_margin
        y: tab.button_y
        width: tab.options ? tab.width : tab.width - 2 * tab.button_margin
        height: tab.width - tab.button_margin
        default_button_color: tab.defaultButtonColor
        url: tab.url
        unicode: tab.unicode
        rightround: tab.options

        onClicked: {
            if (tab.options) {
                sidebar.tab_selected = sidebar.tab_selected === tab.tabNumber ? -1 : tab.tabNumber
                sidebar.tabClicked()
            }
            if (tab.tabNumber === 0)
                togglePlay()
        }
    }
}
