import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/SideBar"
import "qrc:/qml/main.js" as Main

// The cursor tab and the evaluators before the plot views offer any cursor:
// the rows stay idle, and cursor math counts the cursors as never shown.
Item {
    id: window

    width: 800
    height: 600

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
        name: "CursorTabWithoutCursors"
        when: windowShown

        function test_math_counts_cursors_as_never_shown() {
            compare(Main.replaceCursors("osc1x + spec3y"), "0.00001 + 0.00001")
            compare(tab.math1.resultText, " = 0")
            tab.math2.equation.editText = "1/2u"
            compare(tab.math2.resultText, " = 500 k")
        }

        function test_rows_idle() {
            var rows = [tab.oscilloscopeRows, tab.frequencyRows]
            for (var i = 0; i < rows.length; ++i) {
                for (var n = 0; n < 3; ++n) {
                    var r = rows[i].itemAt(n)
                    compare(r.xField.text, "0")
                    compare(r.yField.text, "0")
                    r.cursor_visible = true
                    r.newXValue(1)
                    r.newYValue(1)
                    r.centerButton.clicked()
                    r.cursor_visible = false
                }
            }
        }
    }
}
