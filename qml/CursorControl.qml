import QtQuick 2.12
import QtQuick.Controls 2.12
import "cursor.js" as CursorRules
import "textfit.js" as TextFit

// One cursor's row in the cursor tab: its values, a switch that shows it and
// a button that brings it back to the middle of the view.
Rectangle {
    id: cursorControl

    property color cursor_color: "white"
    property int cursor_number: 1
    property string cursor_name: qsTr("Cursor %1").arg(cursor_number)
    property string x_label: "x:"
    property string y_label: "y:"
    property real xVal: 0
    property real yVal: 0
    property int pixelSize: 10
    property int cursorNameIndent: 30
    property alias cursor_visible: cursorSwitch.checked
    property bool cursorEnabled: cursorSwitch.checked
    property alias xField: xField
    property alias yField: yField
    property alias centerButton: centerButton
    property alias cursorSwitch: cursorSwitch
    // The labels' colour: readable on the row's fill while it shows.
    property color textColor: cursorSwitch.checked ? CursorRules.readableOn(cursor_color)
                                                   : cursorSwitch.palette.windowText

    // The gaps of the row's right half, from its right edge: the fields'
    // margin, between a label and its field, and clear of the reset button.
    readonly property int fieldMargin: 5
    readonly property int labelGap: 3
    readonly property int buttonGap: 2
    // The room kept for a short label, as "x:".
    readonly property int shortLabelWidth: 14
    // Where the labels may start: right of the reset button.
    readonly property real labelsLeft: centerButton.x + centerButton.width + buttonGap
    // The two number fields share one width: 50 pixels, or what the widest
    // value shown with 4 significant digits and a prefix needs, or what the
    // value shown now needs, as far as the reset button and a short label
    // leave room. A text wider still is cut at its end with a mark.
    readonly property int fieldPadding: 2
    readonly property real fieldRoom: width - fieldMargin - labelsLeft - labelGap - shortLabelWidth
    readonly property real fieldWidth: Math.max(0, Math.min(fieldRoom, Math.ceil(Math.max(
        50 - 2 * fieldPadding, widestValue.advanceWidth, xField.contentWidth, yField.contentWidth)) + 2 * fieldPadding))

    signal newXValue(real newvalue)
    signal newYValue(real newvalue)
    signal centerCursor()

    height: 65
    width: parent ? parent.width : 250
    color: cursorSwitch.checked ? cursor_color : "#00000000"
    border.width: 1
    border.color: cursorSwitch.checked ? "#666" : "#bbb"

    // The widest text a field shows for a value with 4 significant digits
    // and a prefix ("m" is the widest prefix letter).
    TextMetrics {
        id: widestValue

        font: xField.font
        text: "-888.8 m"
    }

    // A long name (a translation) wraps between words and takes a smaller
    // font, keeping clear of the reset button and of the switch beneath it.
    Label {
        id: name

        x: cursorControl.cursorNameIndent
        y: 10
        width: Math.max(0, centerButton.x - x - 4)
        height: cursorSwitch.y - y
        text: cursorControl.cursor_name
        color: cursorControl.textColor
        font.pixelSize: cursorControl.pixelSize + 2
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
    }

    PrefixTextField {
        id: xField

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: cursorControl.fieldMargin
        width: cursorControl.fieldWidth
        height: 25
        leftPadding: cursorControl.fieldPadding
        rightPadding: cursorControl.fieldPadding
        font.pixelSize: cursorControl.pixelSize
        value: CursorRules.shown(cursorControl.xVal)
        onNewValue: cursorControl.newXValue(newvalue)
    }

    Label {
        anchors.right: xField.left
        anchors.rightMargin: cursorControl.labelGap
        anchors.verticalCenter: xField.verticalCenter
        // Never under the reset button: a long label wraps between words
        // and takes a smaller font.
        width: Math.min(implicitWidth, xField.x - cursorControl.labelGap - cursorControl.labelsLeft)
        height: xField.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        color: cursorControl.textColor
        text: cursorControl.x_label
        font.pixelSize: cursorControl.pixelSize
    }

    PrefixTextField {
        id: yField

        anchors.top: xField.bottom
        anchors.right: parent.right
        anchors.rightMargin: cursorControl.fieldMargin
        width: cursorControl.fieldWidth
        height: 25
        leftPadding: cursorControl.fieldPadding
        rightPadding: cursorControl.fieldPadding
        font.pixelSize: cursorControl.pixelSize
        value: CursorRules.shown(cursorControl.yVal)
        onNewValue: cursorControl.newYValue(newvalue)
    }

    Label {
        anchors.right: yField.left
        anchors.rightMargin: cursorControl.labelGap
        anchors.verticalCenter: yField.verticalCenter
        // Never under the reset button: a long label wraps between words
        // and takes a smaller font.
        width: Math.min(implicitWidth, yField.x - cursorControl.labelGap - cursorControl.labelsLeft)
        height: yField.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        color: cursorControl.textColor
        text: cursorControl.y_label
        font.pixelSize: cursorControl.pixelSize
    }

    Switch {
        id: cursorSwitch

        anchors.top: xField.bottom
        anchors.left: parent.left
        anchors.leftMargin: 17
        checked: false
    }

    Button {
        id: centerButton

        y: 5
        width: 30
        height: 55
        anchors.horizontalCenter: parent.horizontalCenter
        padding: 0
        onClicked: cursorControl.centerCursor()

        contentItem: Item {
            // Turned on its side: its lines run along the button's height,
            // and two of them fit across its width. Chinese, Japanese and
            // Korean stand upright instead, one character under the other:
            // their dense glyphs, small and turned on their side, blur into
            // a smear.
            Label {
                readonly property bool upright: TextFit.isCjk(resetText)
                readonly property string resetText: qsTr("Reset")

                anchors.centerIn: parent
                rotation: upright ? 0 : 270
                width: upright ? centerButton.width - 2 : centerButton.height - 4
                height: upright ? centerButton.height - 4 : centerButton.width - 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
                lineHeight: upright ? 0.8 : 1
                text: upright ? resetText.split("").join("\n") : resetText
                // Dense characters need the name's larger size to read.
                font.pixelSize: upright ? cursorControl.pixelSize + 2 : cursorControl.pixelSize
            }
        }
    }
}
