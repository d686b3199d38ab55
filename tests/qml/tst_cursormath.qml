import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/cursormath.js" as CursorMath

TestCase {
    name: "CursorMath"

    property var cursors: ({
        oscilloscope: [{ x: 0.003, y: 0.25 }, { x: 0.001, y: -0.5 }, { x: 1e-7, y: 2 }],
        spectrum: [{ x: 1500, y: -9 }, { x: 500, y: -6 }, { x: 1e21, y: 0 }]
    })
    // Cursors never shown hold 0.00001.
    property var unshown: ({
        oscilloscope: [{ x: 0.00001, y: 0.00001 }, { x: 0.00001, y: 0.00001 }, { x: 0.00001, y: 0.00001 }],
        spectrum: [{ x: 0.00001, y: 0.00001 }, { x: 0.00001, y: 0.00001 }, { x: 0.00001, y: 0.00001 }]
    })

    EquationParser {
        id: parser
    }

    function test_replace_data() {
        return [
            { tag: "difference", eq: "osc1x - osc2x", text: "0.003 - 0.001" },
            { tag: "negative value", eq: "osc1y - osc2y", text: "0.25 - (-0.5)" },
            { tag: "every use", eq: "osc1x+osc1x", text: "0.003+0.003" },
            { tag: "exponent form", eq: "osc3x", text: "1e-7" },
            { tag: "spectrum in decades", eq: "spec1y", text: "(-9)" },
            { tag: "large", eq: "spec3x", text: "1e+21" },
            { tag: "prefix after a number", eq: "1/2u", text: "1/2e-6" },
            { tag: "prefix after a decimal", eq: "1.5k", text: "1.5e3" },
            { tag: "prefix after an exponent", eq: "2e3k", text: "2e6" },
            { tag: "every prefix", eq: "1a+1f+1p+1n+1u+1m+1k+1M+1G+1T",
              text: "1e-18+1e-15+1e-12+1e-9+1e-6+1e-3+1e3+1e6+1e9+1e12" },
            { tag: "functions stay", eq: "sin(pi/2) + ln(e) + abs(-1) + floor(1.5)",
              text: "sin(pi/2) + ln(e) + abs(-1) + floor(1.5)" },
            { tag: "names containing cursor names", eq: "xosc1x + osc1xy", text: "xosc1x + osc1xy" },
            { tag: "a letter alone", eq: "m", text: "m" },
            { tag: "no prefix before more letters", eq: "2ms", text: "2ms" },
            { tag: "cursor then prefix", eq: "osc1x*1m", text: "0.003*1e-3" },
        ]
    }
    function test_replace(data) {
        compare(CursorMath.replaceCursors(data.eq, cursors), data.text)
    }

    function test_evaluate_data() {
        return [
            { tag: "1/2u", eq: "1/2u", value: 5e5 },
            { tag: "osc1x - osc2x", eq: "osc1x - osc2x", value: 0.002 },
            { tag: "negative cursor squared", eq: "osc2y^2", value: 0.25 },
            { tag: "sin and pi", eq: "sin(pi/2)", value: 1 },
            { tag: "ln and e", eq: "ln(e)", value: 1 },
            { tag: "exp", eq: "exp(0)", value: 1 },
            { tag: "tanh", eq: "tanh(0)", value: 0 },
            { tag: "pow", eq: "pow(2, 10)", value: 1024 },
            { tag: "decades back to linear", eq: "10^spec1y", value: 1e-9 },
            { tag: "prefix and cursor", eq: "spec1x/1k", value: 1.5 },
            { tag: "millivolts", eq: "250m + 250m", value: 0.5 },
        ]
    }
    function test_evaluate(data) {
        parser.equationString = CursorMath.replaceCursors(data.eq, cursors)
        fuzzyCompare(parser.value, data.value, Math.abs(data.value) * 1e-12 + 1e-15)
    }

    function test_invalid_data() {
        return [
            { tag: "empty", eq: "" },
            { tag: "dangling operator", eq: "osc1x +" },
            { tag: "unknown name", eq: "osc4x" },
            { tag: "letters after a number", eq: "2ms" },
        ]
    }
    function test_invalid(data) {
        parser.equationString = CursorMath.replaceCursors(data.eq, cursors)
        verify(isNaN(parser.value))
        compare(CursorMath.resultText(parser.value, "Invalid Equation"), " = Invalid Equation")
    }

    function test_entries_at_start() {
        for (var i = 0; i < CursorMath.entries.length; ++i) {
            parser.equationString = CursorMath.replaceCursors(CursorMath.entries[i], unshown)
            compare(CursorMath.resultText(CursorMath.rowValue(parser.value), "x"), " = 0")
        }
    }

    function test_resultText_data() {
        return [
            { value: 1500, text: " = 1.5 k" },
            { value: 5, text: " = 5" },
            { value: 0.002, text: " = 2 m" },
            { value: -0.002, text: " = -2 m" },
            { value: 0, text: " = 0" },
            { value: 1e-9, text: " = 1 n" },
            { value: Infinity, text: " = Infinity" },
            // finite beyond every prefix: never Infinity
            { value: 1e300, text: " = 1e+300" },
            { value: -1e300, text: " = -1e+300" },
            { value: 1.7976931348623157e308, text: " = 1.7976931348623157e+308" },
            // below every prefix: the number fields' own shortest form, never 0
            { value: 1e-20, text: " = 1e-20" },
            { value: -2.5e-21, text: " = -2.5e-21" },
        ]
    }
    function test_resultText(data) {
        compare(CursorMath.resultText(data.value, "Invalid Equation"), data.text)
    }

    function test_rowValue() {
        compare(CursorMath.rowValue(0.0020000001), 0.002)
        compare(CursorMath.rowValue(123456), 123500)
        verify(isNaN(CursorMath.rowValue(NaN)))
        // A division by zero is no result a row can show.
        verify(isNaN(CursorMath.rowValue(Infinity)))
        verify(isNaN(CursorMath.rowValue(-Infinity)))
        compare(CursorMath.rowValue(1e300), 1e300)
        compare(CursorMath.rowValue(-1.23456e300), -1.235e300)
        compare(CursorMath.rowValue(1.23456e-20), 1.235e-20)
        // rounded to 4 digits the largest doubles would be infinite
        compare(CursorMath.rowValue(1.7976931348623157e308), 1.797e308)
        compare(CursorMath.rowValue(-1.7976931348623157e308), -1.797e308)
        compare(CursorMath.rowValue(1.79749e308), 1.797e308)
    }
}
