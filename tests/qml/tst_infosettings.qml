import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"
import "qrc:/qml/SideBar"

// The Info and Settings tabs and the developer panels, on stand-ins for the
// main view's window, data manager and buffers.
Item {
    id: window

    property QtObject trans: QtObject { property string language: "" }
    // The panels' own member is named buff too.
    property QtObject sampleBuffer: buff
    // Changes made through the main view's run-safe wrapper.
    property int safeRuns: 0

    // The main view's wrapper that pauses acquisition around a change.
    function runSafe(func) {
        safeRuns += 1
        func()
    }

    width: 900
    height: 700

    QtObject {
        id: splashWindow

        property bool fullscreen: false
    }

    QtObject {
        id: datam

        property string dtype: "float"
        property var requests: []

        function setDtype(newdtype) {
            requests.push(newdtype)
            if (newdtype === "float" || newdtype === "double")
                dtype = newdtype
        }
    }

    QtObject {
        id: buff

        property real size: 2 * 1024 * 1024
        property int samplesize: 4
        property int npointers: 3
        property real position: 0

        function getAbsolutePosition(pid) { return position }
        function getSize(pid) { return 100 * (pid + 1) }
    }

    QtObject {
        id: syncBuff

        function getAbsolutePosition(pid) { return 7 }
    }

    QtObject {
        id: trigBuff

        function getAbsolutePosition(pid) { return 9 }
    }

    QtObject {
        id: plotItem

        function getIntervals() { return [1500000, 250000] }
        function getLabels() { return ["sync", "draw"] }
        function getDebugValues() { return { sweeps: 5 } }
    }

    QtObject {
        id: silentItem

        function getIntervals() { return [] }
        function getLabels() { return [] }
        function getDebugValues() { return {} }
    }

    Item {
        id: debugColumn

        visible: false
    }

    Item {
        id: bar

        x: window.width - 350
        width: 50
        height: window.height

        InfoTab {
            id: infoTab

            tabNumber: 5
            z: 1
        }

        SettingsTab {
            id: settingsTab

            tabNumber: 6
        }
    }

    DebugBuffer {
        id: bufferPanel

        name: "In Buffer"
        buff: window.sampleBuffer
    }

    DebugShader {
        id: shaderPanel

        y: 200
        name: "OscilloShader"
        shader: plotItem
    }

    DebugShader {
        id: silentPanel

        y: 400
        shader: silentItem
    }

    TestCase {
        name: "InfoSettings"
        when: windowShown

        function texts(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.text !== undefined && child.visible)
                    found.push(String(child.text))
                found = found.concat(texts(child))
            }
            return found
        }

        function init() {
            infoTab.z = 1
            settingsTab.z = 0
        }

        function test_fullscreen_follows_window() {
            var fullscreen = findChild(infoTab, "fullscreenSwitch")
            splashWindow.fullscreen = true
            verify(fullscreen.checked)
            splashWindow.fullscreen = false
            verify(!fullscreen.checked)
            mouseClick(fullscreen)
            verify(splashWindow.fullscreen)
            mouseClick(fullscreen)
            verify(!splashWindow.fullscreen)
        }

        function test_licences_data() {
            return [
                { tag: "Qt", index: 0, words: ["GNU LESSER GENERAL PUBLIC LICENSE", "Version 3"] },
                { tag: "FFTW", index: 1, words: ["Matteo Frigo", "GNU GENERAL PUBLIC LICENSE",
                                                 "Version 2"] },
                { tag: "libusb", index: 2, words: ["libusb", "GNU LESSER GENERAL PUBLIC LICENSE",
                                                   "Version 2.1"] },
                { tag: "icon font", index: 3, words: ["Font Awesome", "OFL-1.1",
                                                      "Open Font License"] }
            ]
        }

        function test_licences(data) {
            var text = infoTab.licences[data.index].text
            verify(text.length > 1000, infoTab.licences[data.index].name)
            for (var i = 0; i < data.words.length; ++i)
                verify(text.indexOf(data.words[i]) >= 0, data.words[i])
        }

        function test_licence_buttons_toggle_their_text() {
            infoTab.licencesDialog.open()
            tryCompare(infoTab.licencesDialog, "opened", true)
            var button = findChild(infoTab.licencesDialog.contentItem, "licenceButton0")
            var text = findChild(infoTab.licencesDialog.contentItem, "licenceText0")
            verify(!text.visible)
            mouseClick(button)
            verify(text.visible)
            verify(text.text.indexOf("GNU LESSER GENERAL PUBLIC LICENSE") >= 0)
            // The long text is laid out before the button is pressed again.
            verify(waitForRendering(text, 60000), "the licence text was never drawn")
            mouseClick(button)
            verify(!text.visible)
            infoTab.licencesDialog.close()
        }

        function test_debug_switch() {
            settingsTab.z = 2
            var debugSwitch = findChild(settingsTab, "debugSwitch")
            mouseClick(debugSwitch)
            verify(debugColumn.visible)
            verify(settingsTab.debugEnable)
            debugColumn.visible = false
            verify(!settingsTab.debugEnable)
            mouseClick(debugSwitch)
            verify(debugColumn.visible)
            debugColumn.visible = false
        }

        function test_precision() {
            var box = findChild(settingsTab, "precisionBox")
            compare(box.currentIndex, 0)
            datam.dtype = "double"
            compare(box.currentIndex, 1)
            box.activated(0)
            compare(datam.dtype, "float")
            box.activated(1)
            compare(datam.dtype, "double")
            compare(datam.requests, ["float", "double"])
            compare(window.safeRuns, 2)
            // The box follows the data manager again after each choice.
            datam.dtype = "float"
            compare(box.currentIndex, 0)
            datam.dtype = "float"
        }

        function test_positions() {
            buff.position = 123456
            tryVerify(function() { return settingsTab.positions[0] === 123456 }, 5000)
            compare(settingsTab.positions[1], 7)
            compare(settingsTab.positions[2], 9)
        }

        function test_buffer_panel() {
            tryVerify(function() { return bufferPanel.sizes.length === 3 }, 5000)
            var shown = texts(bufferPanel)
            verify(shown.indexOf("In Buffer:") >= 0, shown)
            verify(shown.indexOf("8.000 MiB") >= 0, shown)
            verify(shown.indexOf("2.097 MS") >= 0, shown)
            verify(shown.indexOf("2: 300") >= 0, shown)
        }

        function test_buffer_panel_before_first_tick() {
            var panel = createTemporaryObject(bufferPanelComponent, window)
            var shown = texts(panel)
            verify(shown.indexOf("0: -1") >= 0, shown)
            verify(shown.indexOf("2: -1") >= 0, shown)
        }

        function test_shader_panels() {
            tryCompare(shaderPanel, "ntimers", 2)
            var shown = texts(shaderPanel)
            verify(shown.indexOf("sync:") >= 0, shown)
            verify(shown.indexOf("1.5") >= 0, shown)
            verify(shown.indexOf("sweeps: 5") >= 0, shown)
            wait(0)
            var silent = texts(silentPanel)
            compare(silent, ["buffer:", "OpenGL Timers:"])
        }

        Component {
            id: bufferPanelComponent

            DebugBuffer { buff: window.sampleBuffer }
        }
    }
}
