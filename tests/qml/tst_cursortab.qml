import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml"
import "qrc:/qml/SideBar"
import "qrc:/qml/main.js" as Main
import "qrc:/qml/SideBar/cursortab.js" as CursorTabRules

// The cursor tab over two stand-in plot views of 600 x 400 px, each with its
// three cursors and its axes, and the main view's three evaluators fed by
// the start script's replaceCursors. Oscilloscope: 0 .. 10 ms, -1 .. 2 W.
// Spectrum: 0 .. 50 kHz, decades -20 .. 10 with -15 .. -5 in view.
Item {
    id: window

    width: 800
    height: 600

    Item {
        id: oscilloview

        property alias cursor1: oscCursor1
        property alias cursor2: oscCursor2
        property alias cursor3: oscCursor3
        property QtObject oscilloshader: QtObject {
            property var xaxis: oscXAxis
            property var yaxis: oscYAxis
        }

        width: 600
        height: 400

        Item {
            property alias x_axis: oscXAxis
            property alias y_axis: oscYAxis

            anchors.fill: parent

            Axis { id: oscXAxis; width: 600; height: 20; d0: 0; ddata: 0.01 }
            Axis { id: oscYAxis; orientation: Qt.Vertical; width: 1; height: 400; d0: -1; ddata: 3 }
            Cursor { id: oscCursor1; color: "#AF1E00"; xd0: oscXAxis.d0 }
            Cursor { id: oscCursor2; color: "#007F2F"; xd0: oscXAxis.d0 }
            Cursor { id: oscCursor3; color: "#0053BE"; xd0: oscXAxis.d0 }
        }
    }

    Item {
        id: spectroview

        property alias cursor1: specCursor1
        property alias cursor2: specCursor2
        property alias cursor3: specCursor3
        property QtObject spectroshader: QtObject {
            property var xaxis: specXAxis
            property var yaxis: specYAxis
        }

        width: 600
        height: 400

        Item {
            property alias x_axis: specXAxis
            property alias y_axis: specYAxis

            anchors.fill: parent

            Axis { id: specXAxis; width: 600; height: 20; d0: 0; ddata: 50000 }
            Axis {
                id: specYAxis

                orientation: Qt.Vertical
                islog: true
                width: 1
                height: 400
                d0: -20
                ddata: 30
                view0: -15
                dview: 10
            }
            Cursor { id: specCursor1; color: "#AF1E00"; time_domain: false }
            Cursor { id: specCursor2; color: "#007F2F"; time_domain: false }
            Cursor { id: specCursor3; color: "#0053BE"; time_domain: false }
        }
    }

    CursorTab {
        id: tab

        width: 50
        height: window.height
    }

    EquationParser {
        id: equationParser1

        equationString: Main.replaceCursors(tab.equationString1)
    }

    EquationParser {
        id: equationParser2

        equationString: Main.replaceCursors(tab.equationString2)
    }

    EquationParser {
        id: equationParser3

        equationString: Main.replaceCursors(tab.equationString3)
    }

    TestCase {
        name: "CursorTab"
        when: windowShown

        function row(kind, n) {
            return (kind === "osc" ? tab.oscilloscopeRows : tab.frequencyRows).itemAt(n - 1)
        }

        function cursorOf(kind, n) {
            return (kind === "osc" ? oscilloview : spectroview)["cursor" + n]
        }

        function mathRow(n) {
            return tab["math" + n]
        }

        // Cursors never shown hold 0.00001, so every row's first entry is 0.
        function test_a_start() {
            for (var n = 1; n <= 3; ++n) {
                compare(mathRow(n).equationString, "osc1x - osc2x")
                compare(mathRow(n).value, 0)
                compare(mathRow(n).resultText, " = 0")
            }
            compare(tab.equationString1, "osc1x - osc2x")
            compare(row("osc", 1).xField.text, "10 u")
        }

        // The switch shows the cursor; the first showing centres it in the
        // visible window (the spectrum's in its visible decades) and the row
        // reads it back, the spectrum's y as a linear value.
        function test_rows_show_cursors_data() {
            return [
                { tag: "oscilloscope 1", kind: "osc", n: 1, x: "5 m", y: "500 m" },
                { tag: "oscilloscope 3", kind: "osc", n: 3, x: "5 m", y: "500 m" },
                { tag: "frequency 2", kind: "spec", n: 2, x: "25 k", y: "100 p" },
            ]
        }
        function test_rows_show_cursors(data) {
            var r = row(data.kind, data.n)
            var c = cursorOf(data.kind, data.n)
            compare(r.cursor_name, "Cursor " + data.n)
            verify(!c.visible)
            r.cursor_visible = true
            verify(c.visible)
            verify(Qt.colorEqual(r.color, c.color))
            compare(r.xField.text, data.x)
            compare(r.yField.text, data.y)
            r.cursor_visible = false
            verify(!c.visible)
        }

        // Typed values move the lines through the view's axes; the row then
        // shows what the cursor reads there.
        function test_typed_values_data() {
            return [
                { tag: "time", kind: "osc", n: 1, axis: "x", v: 0.002, pixel: 120, read: 0.002, text: "2 m" },
                { tag: "power", kind: "osc", n: 1, axis: "y", v: 1, pixel: 400 - 400 * 2 / 3, read: 1, text: "1" },
                { tag: "power below zero", kind: "osc", n: 2, axis: "y", v: -0.5, pixel: 400 - 400 / 6, read: -0.5,
                  text: "-500 m" },
                { tag: "frequency", kind: "spec", n: 1, axis: "x", v: 2000, pixel: 24, read: 2000, text: "2 k" },
                { tag: "spectral power", kind: "spec", n: 1, axis: "y", v: 1e-9, pixel: 400 - 400 * 11 / 30,
                  read: -9, text: "1 n" },
            ]
        }
        function test_typed_values(data) {
            var r = row(data.kind, data.n)
            var c = cursorOf(data.kind, data.n)
            if (data.axis === "x") {
                r.newXValue(data.v)
                fuzzyCompare(c.x_pixel, data.pixel, 1e-9)
                fuzzyCompare(c.x_value, data.read, Math.abs(data.read) * 1e-12)
                compare(r.xField.text, data.text)
            } else {
                r.newYValue(data.v)
                fuzzyCompare(c.y_pixel, data.pixel, 1e-9)
                fuzzyCompare(c.y_value, data.read, Math.abs(data.read) * 1e-12)
                compare(r.yField.text, data.text)
            }
        }

        // A spectral power of 0 or below has no decades: the line stays.
        function test_frequency_row_keeps_line_for_no_power() {
            var r = row("spec", 3)
            var c = cursorOf("spec", 3)
            r.newYValue(1e-6)
            var pixel = c.y_pixel
            var value = c.y_value
            r.newYValue(0)
            r.newYValue(-1e-3)
            compare(c.y_pixel, pixel)
            compare(c.y_value, value)
            compare(r.yField.text, "1 u")
        }

        // A frequency cursor at 10^-9 shows 1 n and enters an expression as -9.
        function test_nano_frequency_cursor_in_math() {
            row("spec", 1).newYValue(1e-9)
            compare(row("spec", 1).yField.text, "1 n")
            mathRow(2).equation.editText = "spec1y"
            compare(mathRow(2).resultText, " = -9")
            mathRow(2).equation.editText = "10^spec1y"
            compare(mathRow(2).resultText, " = 1 n")
        }

        function test_centre_data() {
            return [
                { tag: "oscilloscope", kind: "osc", n: 2, x: 300, y: 200, xv: 0.005, yv: 0.5 },
                // The middle of -15 .. -5 decades, not of the linear range.
                { tag: "frequency", kind: "spec", n: 2, x: 300, y: 400 - 400 / 3, xv: 25000, yv: -10 },
            ]
        }
        function test_centre(data) {
            var c = cursorOf(data.kind, data.n)
            c.x_pixel = 17
            c.y_pixel = 23
            row(data.kind, data.n).centerButton.clicked()
            fuzzyCompare(c.x_pixel, data.x, 1e-9)
            fuzzyCompare(c.y_pixel, data.y, 1e-9)
            fuzzyCompare(c.x_value, data.xv, Math.abs(data.xv) * 1e-12)
            fuzzyCompare(c.y_value, data.yv, Math.abs(data.yv) * 1e-12)
        }

        // Each row is evaluated by its own evaluator and shown to 4
        // significant digits with a prefix; no result reads as invalid.
        function test_math_data() {
            return [
                { tag: "prefix after a number", n: 1, eq: "1/2u", text: " = 500 k" },
                { tag: "4 significant digits", n: 2, eq: "1/3", text: " = 333.3 m" },
                { tag: "functions and constants", n: 3, eq: "sin(pi/2) + ln(e) + log10(100)", text: " = 4" },
                { tag: "a prefix in a cursor expression", n: 1, eq: "osc3x * 1M", text: " = 10" },
                { tag: "division by zero", n: 2, eq: "1/0", text: " = Invalid Equation" },
                { tag: "unknown name", n: 3, eq: "foo + 1", text: " = Invalid Equation" },
                { tag: "no such cursor", n: 1, eq: "osc4x", text: " = Invalid Equation" },
                { tag: "letters after a prefix", n: 2, eq: "2ms", text: " = Invalid Equation" },
                { tag: "dangling operator", n: 3, eq: "osc1x -", text: " = Invalid Equation" },
                // finite results beyond and below every prefix, as the number fields show them
                { tag: "1e300", n: 1, eq: "1e300", text: " = 1e+300" },
                { tag: "-1e300", n: 2, eq: "-1e300", text: " = -1e+300" },
                { tag: "fac 170 / 1k", n: 3, eq: "fac 170/1k", text: " = 7.257e+303" },
                { tag: "largest double", n: 1, eq: "-1.7976931348623157e308", text: " = -1.797e+308" },
                { tag: "1e-20", n: 2, eq: "1e-20", text: " = 1e-20" },
                { tag: "1e-20 to 4 digits", n: 3, eq: "1/3 * 1e-20", text: " = 3.333e-21" },
            ]
        }
        function test_math(data) {
            mathRow(data.n).equation.editText = data.eq
            compare(data.n === 1 ? tab.equationString1 : data.n === 2 ? tab.equationString2 : tab.equationString3,
                    data.eq)
            compare(mathRow(data.n).resultText, data.text)
            // shown whole inside the row, a number on one line
            var result = findChild(mathRow(data.n), "result")
            verify(result.contentWidth <= result.width + 0.5, result.contentWidth + " > " + result.width)
            verify(result.contentHeight <= result.height + 0.5, result.contentHeight + " > " + result.height)
            verify(result.x + result.width <= mathRow(data.n).width)
            if (data.text.indexOf("Invalid") < 0)
                compare(result.lineCount, 1)
        }

        // Moving a cursor evaluates every row again.
        function test_math_follows_cursors() {
            mathRow(1).equation.editText = "osc1x - osc2x"
            mathRow(3).equation.editText = "(spec2x - spec1x) / 1k"
            row("osc", 1).newXValue(0.003)
            row("osc", 2).newXValue(0.0015)
            row("spec", 1).newXValue(1000)
            row("spec", 2).newXValue(4000)
            compare(mathRow(1).resultText, " = 1.5 m")
            compare(mathRow(3).resultText, " = 3")
            oscCursor2.x_pixel = 60
            compare(mathRow(1).resultText, " = 2 m")
            specCursor1.x_pixel = 0
            compare(mathRow(3).resultText, " = 4")
        }

        function test_replaceCursors() {
            oscCursor1.x_value = 0.25
            oscCursor2.y_value = -0.5
            specCursor3.y_value = -9
            compare(Main.replaceCursors("osc1x*2m + osc2y - spec3y"), "0.25*2e-3 + (-0.5) - (-9)")
            compare(Main.replaceCursors("sin(pi) + osc1xx"), "sin(pi) + osc1xx")
        }

        function test_help_dialog() {
            tab.helpButton.clicked()
            tryCompare(tab.helpDialog, "opened", true, 5000)
            compare(tab.helpDialog.title, "Cursor math help")
            compare(tab.helpDialog.width, window.width * 2 / 3)
            compare(tab.helpDialog.height, window.height / 2)
            var markup = ["<b>osc1x</b>", "<b>spec2y</b>", "<b>%</b>&nbsp;&nbsp;&nbsp;-&nbsp;&nbsp;&nbsp;Modulus"]
            for (var i = 0; i < markup.length; ++i)
                verify(tab.helpText.indexOf(markup[i]) >= 0, markup[i])
            var shown = tab.helpArea.getText(0, tab.helpArea.length)
            var words = ["type osc1x.", "type spec2y.", "Addition", "Subtraction", "Multiplication", "Division",
                         "Exponentiation", "Modulus", "pow(base, exponent)", "a, f, p, n, u, m, k, M, G and T",
                         "with its own expression interpreter."]
            for (i = 0; i < words.length; ++i)
                verify(shown.indexOf(words[i]) >= 0, words[i])
            // It credits what evaluates the expressions: no outside parser.
            verify(tab.helpText.indexOf("tinyexpr") < 0)
            verify(tab.helpArea.readOnly)
            verify(!tab.helpArea.selectByMouse)
            tab.helpDialog.close()
            tryCompare(tab.helpDialog, "visible", false, 5000)
        }

        // Only web pages open from the help text.
        function test_links_data() {
            return [
                { link: "https://github.com/codeplea/tinyexpr", opened: true },
                { link: "http://example.org/a", opened: true },
                { link: "file:///etc/passwd", opened: false },
                { link: "javascript:alert(1)", opened: false },
                { link: "mailto:someone@example.org", opened: false },
                { link: "", opened: false },
            ]
        }
        function test_links(data) {
            var seen = []
            compare(CursorTabRules.openLink(data.link, function(url) { seen.push(url) }), data.opened)
            compare(seen.length, data.opened ? 1 : 0)
        }

        function test_links_refused_by_the_tab() {
            verify(!tab.openLink("file:///etc/passwd"))
        }
    }
}
