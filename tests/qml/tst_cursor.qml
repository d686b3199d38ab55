import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"
import "qrc:/qml/cursor.js" as CursorRules

// Cursors over a plot of 600 x 400 px: time 0 .. 10 ms, power -1 .. 2 W.
Item {
    id: root

    width: 600
    height: 400

    Item {
        id: cursors

        property alias x_axis: xaxis
        property alias y_axis: yaxis

        anchors.fill: parent

        Axis {
            id: xaxis

            width: 600
            height: 20
            d0: 0
            ddata: 0.01
        }

        Axis {
            id: yaxis

            orientation: Qt.Vertical
            width: 1
            height: 400
            d0: -1
            ddata: 3
        }

        Cursor {
            id: cursor

            color: "#AF1E00"
            xd0: xaxis.d0
        }

        Cursor {
            id: trigger

            color: "#ccccff"
            triggerCursor: true
            x_value: 0
        }
    }

    TestCase {
        name: "Cursor"
        when: windowShown

        function init() {
            xaxis.d0 = 0
            xaxis.ddata = 0.01
            yaxis.d0 = -1
            yaxis.ddata = 3
        }

        function test_a_first_showing_centres() {
            compare(cursor.x_value, 0.00001)
            cursor.visible = true
            verify(cursor.opened)
            compare(cursor.x_pixel, 300)
            compare(cursor.y_pixel, 200)
            fuzzyCompare(cursor.x_value, 0.005, 1e-15)
            fuzzyCompare(cursor.y_value, 0.5, 1e-12)
            // Later showings keep the place.
            cursor.x_pixel = 60
            cursor.visible = false
            cursor.visible = true
            compare(cursor.x_pixel, 60)
        }

        function test_lines_read_values_data() {
            return [
                { tag: "left, top", x: 0, y: 0, xv: 0, yv: 2 },
                { tag: "quarter", x: 150, y: 300, xv: 0.0025, yv: -0.25 },
                { tag: "right, bottom", x: 600, y: 400, xv: 0.01, yv: -1 },
            ]
        }
        function test_lines_read_values(data) {
            cursor.x_pixel = data.x
            cursor.y_pixel = data.y
            fuzzyCompare(cursor.x_value, data.xv, 1e-15)
            fuzzyCompare(cursor.y_value, data.yv, 1e-12)
        }

        // Typing 1 into a y field of a -1 .. 2 buffer shows 1 back.
        function test_typed_values_round_trip_data() {
            return [
                { tag: "1 W", y: 1, x: 0.004 },
                { tag: "-1 W", y: -1, x: 0.01 },
                { tag: "0 W", y: 0, x: 0 },
            ]
        }
        function test_typed_values_round_trip(data) {
            cursor.setYValue(data.y)
            cursor.setXValue(data.x)
            fuzzyCompare(cursor.y_value, data.y, 1e-12)
            fuzzyCompare(cursor.x_value, data.x, 1e-15)
        }

        function test_unusable_values_are_dropped_data() {
            return [
                { tag: "NaN", v: NaN }, { tag: "infinite", v: Infinity },
            ]
        }
        function test_unusable_values_are_dropped(data) {
            cursor.setYValue(0.5)
            cursor.setXValue(0.002)
            cursor.setYValue(data.v)
            cursor.setXValue(data.v)
            fuzzyCompare(cursor.y_value, 0.5, 1e-12)
            fuzzyCompare(cursor.x_value, 0.002, 1e-15)
        }

        function test_new_scale_keeps_values() {
            cursor.setXValue(0.002)
            cursor.setYValue(0.5)
            yaxis.ddata = 6
            fuzzyCompare(cursor.y_value, 0.5, 1e-12)
            compare(cursor.y_pixel, 400 - 1.5 / 6 * 400)
            xaxis.ddata = 0.02
            fuzzyCompare(cursor.x_value, 0.002, 1e-15)
            compare(cursor.x_pixel, 60)
        }

        function test_new_d0_keeps_times() {
            cursor.setXValue(0.002)
            xaxis.d0 = -0.001
            fuzzyCompare(cursor.x_value, 0.002, 1e-15)
            fuzzyCompare(cursor.x_pixel, 180, 1e-9)
        }

        function test_trigger_cursor_marks_time_zero() {
            xaxis.d0 = -0.0025
            xaxis.ddata = 0.02
            compare(trigger.x_pixel, 75)
            compare(trigger.x_value, 0)
        }

        function test_trigger_drag_moves_d0() {
            trigger.visible = true
            trigger.x_pixel = 150
            xaxis.ddata = 0.02
            xaxis.ddata = 0.01
            compare(trigger.x_pixel, 0)
            compare(xaxis.d0, 0)
            // A drag of the line to 150 px puts time zero there.
            mouseDrag(root, 1, 100, 149, 0, Qt.LeftButton, Qt.NoModifier, 10)
            verify(trigger.x_pixel > 100)
            fuzzyCompare(xaxis.d0, -0.01 / 600 * trigger.x_pixel, 1e-12)
            trigger.visible = false
        }

        function test_decades() {
            compare(CursorRules.decades(1e-9), -9)
            compare(CursorRules.decades(0), null)
            compare(CursorRules.decades(-1), null)
            compare(CursorRules.linear(-9), 1e-9)
        }
    }
}
