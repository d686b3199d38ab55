import QtQuick 2.12
import QtQuick.Controls 2.12
import "cursormath.js" as CursorMathRules

// One cursor-math row: an expression over cursor values and prefixes, and its
// result with an SI prefix.
Rectangle {
    id: cursorMath

    property alias equationString: equation.editText
    property real value: 0
    property alias equation: equation
    property alias resultText: result.text

    width: parent ? parent.width : 250
    height: 40
    color: "transparent"
    border.width: 1
    border.color: "#bbb"

    ComboBox {
        id: equation

        width: 150
        anchors.verticalCenter: parent.verticalCenter
        editable: true
        model: CursorMathRules.entries

        Component.onCompleted: {
            contentItem.placeholderText = qsTr("Enter an Equation")
            contentItem.selectByMouse = true
        }
    }

    Label {
        id: result

        objectName: "result"
        anchors.left: equation.right
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        // A third of the row, inside its border. A result stays on one line
        // and takes a smaller font when it is long (= -1.235e+300), so a
        // number is never split or cut; the invalid text wraps at blanks.
        width: Math.min(cursorMath.width / 3, cursorMath.width - equation.width - anchors.leftMargin - 2)
        height: cursorMath.height - 4
        verticalAlignment: Text.AlignVCenter
        wrapMode: isNaN(cursorMath.value) ? Text.WordWrap : Text.NoWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        minimumPointSize: 5
        text: CursorMathRules.resultText(cursorMath.value, qsTr("Invalid Equation"))
    }
}
