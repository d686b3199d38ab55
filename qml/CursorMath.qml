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
    // What the row holds, typed, chosen or set. A change of language makes
    // the box show its chosen entry's text again when the change reaches it
    // (once for each catalogue taken off or put on); the row then puts this
    // back.
    property string heldEquation: ""
    // The language has changed since the user last turned to the box.
    property bool languageChanged: false

    width: parent ? parent.width : 250
    height: 40
    color: "transparent"
    border.width: 1
    border.color: "#bbb"

    // A third of the row is the result's, and the box keeps its 150 px; a
    // result too long for that third even at the smallest legible size (a
    // number such as -1.797e+308) takes what it needs, up to half the row,
    // from the box.
    readonly property real resultWidth: Math.max(Math.min(width / 3, width - 150 - 7),
                                                 Math.min(Math.ceil(resultAtFloor.contentWidth) + 1, width / 2))

    // The result as it would read at its smallest size: a Text that must
    // shrink as far as the result may.
    Text {
        id: resultAtFloor

        visible: false
        width: 1
        height: result.height
        font: result.font
        fontSizeMode: Text.Fit
        minimumPixelSize: result.minimumPixelSize
        minimumPointSize: result.minimumPointSize
        text: isNaN(cursorMath.value) ? "" : result.text
    }

    ComboBox {
        id: equation

        width: Math.min(150, cursorMath.width - cursorMath.resultWidth - 7)
        anchors.verticalCenter: parent.verticalCenter
        editable: true
        model: CursorMathRules.entries

        Component.onCompleted: contentItem.selectByMouse = true
        onEditTextChanged: {
            if (cursorMath.languageChanged && editText === currentText && editText !== cursorMath.heldEquation) {
                editText = cursorMath.heldEquation
            } else if (editText !== cursorMath.heldEquation) {
                cursorMath.heldEquation = editText
                cursorMath.languageChanged = false
            }
        }
        // A choice, or the user at the list or the field, is the user's own.
        onCurrentIndexChanged: cursorMath.languageChanged = false

        // The style's text field keeps its placeholder to itself: an empty
        // row shows it here.
        Label {
            id: placeholder

            parent: equation.contentItem
            anchors.fill: parent
            leftPadding: parent ? parent.leftPadding : 0
            rightPadding: parent ? parent.rightPadding : 0
            verticalAlignment: Text.AlignVCenter
            visible: equation.editText === ""
            color: "#7f7f7f"
            font: equation.font
            text: qsTr("Enter an Equation")
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 7
            minimumPixelSize: 9
        }
    }

    Connections {
        target: typeof trans !== "undefined" ? trans : null

        function onLanguageChanged() {
            cursorMath.languageChanged = true
        }
    }

    Connections {
        target: equation.popup

        function onAboutToShow() {
            cursorMath.languageChanged = false
        }
    }

    Connections {
        target: equation.contentItem

        function onActiveFocusChanged() {
            if (equation.contentItem.activeFocus)
                cursorMath.languageChanged = false
        }
    }

    Label {
        id: result

        objectName: "result"
        anchors.left: equation.right
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        // Inside the row's border. A result stays on one line and takes a
        // smaller font when it is long (= -1.235e+300), so a number is never
        // split or cut; the invalid text (long in some translations) wraps
        // at blanks. Never below 9 px.
        width: cursorMath.resultWidth
        height: cursorMath.height - 4
        verticalAlignment: Text.AlignVCenter
        wrapMode: isNaN(cursorMath.value) ? Text.WordWrap : Text.NoWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        minimumPointSize: 7
        text: CursorMathRules.resultText(cursorMath.value, qsTr("Invalid Equation"))
    }
}
