import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"

// The range fields and zoom buttons of an axis as a user meets them.
Item {
    id: root

    width: 400
    height: 300

    AxisButtons {
        id: buttons

        x: 20
        y: 20
        d_start: -1
        d_stop: 2
        min: -1
        max: 2
    }

    AxisButtons {
        id: xbuttons

        orientation: Qt.Horizontal
        x: 200
        y: 250
        d_start: 0
        d_stop: 0.01
        min: -10
        max: 10
    }

    SignalSpy { id: startSpy; target: buttons; signalName: "startEdited" }
    SignalSpy { id: stopSpy; target: buttons; signalName: "stopEdited" }
    SignalSpy { id: plusSpy; target: buttons; signalName: "plusPressed" }
    SignalSpy { id: minusSpy; target: buttons; signalName: "minusPressed" }
    SignalSpy { id: xplusSpy; target: xbuttons; signalName: "plusPressed" }

    TestCase {
        name: "AxisButtons"
        when: windowShown

        function init() {
            startSpy.clear()
            stopSpy.clear()
            buttons.optionsButton.checked = false
            tryCompare(buttons.panel, "width", 0)
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function test_closed_panel_hides_the_fields() {
            verify(!buttons.panel.visible)
            buttons.optionsButton.checked = true
            tryVerify(function() { return buttons.panel.width > 0 && buttons.panel.visible })
            tryCompare(buttons.panel, "width", buttons.panel.openWidth)
        }

        function test_buttons() {
            mouseClick(buttons, 15, 15)
            compare(plusSpy.count, 1)
            mouseClick(buttons, 15, 45)
            compare(minusSpy.count, 1)
            // Horizontal: options, minus, plus from the left.
            mouseClick(xbuttons, 22 + 30 + 15, 15)
            compare(xplusSpy.count, 1)
        }

        function test_typed_data() {
            return [
                { tag: "start inside", field: "start", text: "500m", starts: 1, stops: 0,
                  entered: 0.5 },
                { tag: "start equal to the stop", field: "start", text: "2", starts: 0, stops: 0 },
                { tag: "start above the stop", field: "start", text: "5", starts: 0, stops: 0 },
                { tag: "stop inside", field: "stop", text: "1", starts: 0, stops: 1, entered: 1 },
                { tag: "stop above max", field: "stop", text: "3k", starts: 0, stops: 1, entered: 2 },
                { tag: "stop equal to the start", field: "stop", text: "-1", starts: 0, stops: 0 },
            ]
        }
        function test_typed(data) {
            buttons.optionsButton.checked = true
            tryCompare(buttons.panel, "width", buttons.panel.openWidth)
            type(data.field === "start" ? buttons.startField : buttons.stopField, data.text)
            compare(startSpy.count, data.starts)
            compare(stopSpy.count, data.stops)
            if (data.starts > 0)
                compare(buttons.start_entered, data.entered)
            if (data.stops > 0)
                compare(buttons.stop_entered, data.entered)
        }
    }
}
