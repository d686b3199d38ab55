import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"
import "qrc:/qml/SideBar"

// The side bar as the main view holds it: tab buttons opening and closing
// panels, and the play control following the source. The root stands in for
// the main view's names that the tabs reach.
Item {
    id: window

    property QtObject trans: QtObject { property string language: "" }
    property QtObject src: QtObject {
        property bool connected: true
        property bool isusb2: false
        property bool running: false
    }
    property int toggles: 0

    function togglePlay() {
        toggles += 1
    }

    width: 800
    height: 600

    QtObject {
        id: splashWindow

        property bool fullscreen: false
    }

    QtObject {
        id: datam

        property string dtype: "float"

        function setDtype(newdtype) {
            dtype = newdtype
        }
    }

    QtObject {
        id: buff

        function getAbsolutePosition(pid) { return 0 }
    }

    QtObject {
        id: syncBuff

        function getAbsolutePosition(pid) { return 0 }
    }

    QtObject {
        id: trigBuff

        function getAbsolutePosition(pid) { return 0 }
    }

    Item {
        id: debugColumn

        visible: false
    }

    SideBar {
        id: sidebar

        height: window.height
    }

    IconButton {
        id: plainButton

        property int clicks: 0

        x: 10
        y: 10
        enabled: false
        onClicked: clicks += 1
    }

    MouseArea {
        id: warningArea

        x: 100
        y: 100
        width: 40
        height: 40
        hoverEnabled: true

        HoverToolTip {
            id: tip

            tiptext: "The detector is on USB 2.0."
        }
    }

    TestCase {
        name: "SideBar"
        when: windowShown

        function tab(n) {
            return sidebar.children[n]
        }

        function clickTab(n) {
            mouseClick(tab(n).button)
        }

        function init() {
            sidebar.tab_selected = -1
            sidebar.tabClicked()
            tryCompare(sidebar, "x", window.width - 50)
            window.toggles = 0
            src.connected = true
            src.isusb2 = false
            src.running = false
        }

        function test_clicks_data() {
            return [
                { tag: "a tab opens the bar with its panel on top", clicks: [1],
                  selected: 1, state: "Opened" },
                { tag: "another tab switches panels", clicks: [1, 3], selected: 3, state: "Opened" },
                { tag: "the selected tab again closes the bar", clicks: [3, 3], selected: -1,
                  state: "Closed" },
                { tag: "the settings tab closes like any other", clicks: [6, 6], selected: -1,
                  state: "Closed" },
                { tag: "the info tab after the settings tab", clicks: [6, 5], selected: 5,
                  state: "Opened" }
            ]
        }

        function test_clicks(data) {
            for (var i = 0; i < data.clicks.length; ++i)
                clickTab(data.clicks[i])
            compare(sidebar.tab_selected, data.selected)
            compare(sidebar.state, data.state)
            for (var n = 0; n < sidebar.children.length; ++n) {
                compare(tab(n).button_state, n === data.selected ? "Selected" : "Not_Selected",
                        "tab " + n)
                // A closed bar leaves the stacking as it was.
                if (data.state === "Opened")
                    compare(tab(n).z, n === data.selected ? 1 : 0, "tab " + n)
            }
            tryCompare(sidebar, "x", window.width - (data.state === "Opened" ? 350 : 50))
            compare(window.toggles, 0)
        }

        function test_selected_colour() {
            clickTab(2)
            compare(tab(2).defaultButtonColor, "#9999ee")
            compare(tab(1).defaultButtonColor, "#6666aa")
        }

        function test_unknown_tab_deselects_all() {
            clickTab(2)
            sidebar.tab_selected = 9
            sidebar.tabClicked()
            for (var n = 0; n < sidebar.children.length; ++n)
                compare(tab(n).button_state, "Not_Selected")
            compare(sidebar.state, "Opened")
        }

        function test_settings_tab_with_devel() {
            verify(tab(6).visible)
        }

        function test_tab_numbers() {
            for (var n = 0; n < sidebar.children.length; ++n) {
                compare(tab(n).tabNumber, n)
                compare(tab(n).button.y, 3 + 50 * n)
            }
            compare(sidebar.cursorTab, tab(4))
        }

        function test_play_data() {
            return [
                { tag: "disconnected", connected: false, usb2: false, running: false,
                  state: "disconnected", enabled: false, glyph: "\uf071", toggles: 0 },
                { tag: "usb2", connected: true, usb2: true, running: false,
                  state: "usb2", enabled: false, glyph: "\uf071", toggles: 0 },
                { tag: "running", connected: true, usb2: false, running: true,
                  state: "running", enabled: true, glyph: "\uf04c", toggles: 1 },
                { tag: "stopped", connected: true, usb2: false, running: false,
                  state: "stopped", enabled: true, glyph: "\uf04b", toggles: 1 }
            ]
        }

        function test_play(data) {
            src.connected = data.connected
            src.isusb2 = data.usb2
            src.running = data.running
            var play = tab(0)
            compare(play.state, data.state)
            compare(play.enabled, data.enabled)
            compare(play.unicode, data.glyph)
            compare(play.button.opacity, data.enabled ? 1.0 : 0.5)
            mouseClick(play.button)
            compare(window.toggles, data.toggles)
            // The play control has no panel: the bar stays as it was.
            compare(sidebar.tab_selected, -1)
            compare(sidebar.state, "Closed")
        }

        function test_play_is_round() {
            compare(tab(0).button.width, 44)
            compare(tab(0).button.height, 47)
            compare(tab(0).radius, 25)
        }

        function test_tool_tip_waits_for_a_resting_pointer() {
            mouseMove(warningArea, 20, 20)
            verify(warningArea.containsMouse)
            verify(!tip.visible)
            tryCompare(tip, "visible", true, 5000)
            compare(tip.width, 200)
            compare(tip.contentItem.text, "The detector is on USB 2.0.")
            mouseMove(window, 600, 500)
            tryCompare(tip, "visible", false, 5000)
        }

        function test_disabled_button_emits_nothing() {
            mouseClick(plainButton)
            compare(plainButton.clicks, 0)
            compare(plainButton.opacity, 0.5)
            compare(plainButton.width, 40)
            plainButton.enabled = true
            mouseClick(plainButton)
            compare(plainButton.clicks, 1)
            plainButton.enabled = false
        }
    }
}
