import QtQuick 2.12
import QtQuick.Controls 2.12
import ".."
import "../cursormath.js" as CursorMathRules
import "cursortab.js" as CursorTabRules

// The measurement cursors of both plots, each row showing, moving and
// re-centring one, and three rows of cursor math evaluated by the main view's
// evaluators. Views, cursors or evaluators not there leave their rows idle.
Tab {
    id: cursorTab

    property alias equationString1: math1.equationString
    property alias equationString2: math2.equationString
    property alias equationString3: math3.equationString
    property var oscilloscopeView: typeof oscilloview !== "undefined" ? oscilloview : null
    property var spectrumView: typeof spectroview !== "undefined" ? spectroview : null
    property var oscilloscopeXAxis: CursorTabRules.axisOf(oscilloscopeView, "oscilloshader", "xaxis")
    property var oscilloscopeYAxis: CursorTabRules.axisOf(oscilloscopeView, "oscilloshader", "yaxis")
    property var spectrumXAxis: CursorTabRules.axisOf(spectrumView, "spectroshader", "xaxis")
    property var spectrumYAxis: CursorTabRules.axisOf(spectrumView, "spectroshader", "yaxis")
    property var parser1: typeof equationParser1 !== "undefined" ? equationParser1 : null
    property var parser2: typeof equationParser2 !== "undefined" ? equationParser2 : null
    property var parser3: typeof equationParser3 !== "undefined" ? equationParser3 : null
    property string helpText: "<p>"
        + qsTr("To use the x value of oscilloscope cursor 1, type %1. ").arg("<b>osc1x</b>")
        + qsTr("Similarly, to use the y value of the spectrum cursor 2, type %1. ").arg("<b>spec2y</b>")
        + "</p><p>"
        + qsTr("The following operators can be used with cursor values or numerical constants:")
        + "</p><ul>"
        + operatorItem("+", qsTr("Addition"))
        + operatorItem("-", qsTr("Subtraction"))
        + operatorItem("*", qsTr("Multiplication"))
        + operatorItem("/", qsTr("Division"))
        + operatorItem("^", qsTr("Exponentiation"))
        + operatorItem("%", qsTr("Modulus"))
        + "</ul><p>"
        + qsTr("The following math functions may also be used:")
        + " abs(), acos(), asin(), atan(), ceil(), cos(), cosh(), exp(), floor(), ln(), log10(),"
        + " pow(base, exponent), sin(), sinh(), sqrt(), tan(), tanh(). "
        + qsTr("Constants %1 and '%2 and metric prefixes %3 and %4 may also be used.")
              .arg("pi").arg("e").arg("a, f, p, n, u, m, k, M, G").arg("T")
        + "</p><p>"
        + qsTr("Tessivane evaluates these expressions with its own expression interpreter.")
        + "</p>"
    property alias oscilloscopeRows: oscilloscopeRows
    property alias frequencyRows: frequencyRows
    property alias helpButton: helpButton
    property alias helpDialog: helpDialog
    property alias helpArea: helpArea
    property alias math1: math1
    property alias math2: math2
    property alias math3: math3

    function operatorItem(operator, name) {
        return "<li><b>" + operator + "</b>&nbsp;&nbsp;&nbsp;-&nbsp;&nbsp;&nbsp;" + name + "</li>"
    }

    // Only web pages open from the help text.
    function openLink(link) {
        return CursorTabRules.openLink(link, function(url) { Qt.openUrlExternally(url) })
    }

    url: "qrc:/qml/icons/cursors.png"

    Rectangle {
        objectName: "cursorPanel"
        x: cursorTab.width
        width: cursorTab.panelWidth
        height: parent.height
        color: cursorTab.defaultButtonColor

        Flickable {
            anchors.fill: parent
            flickableDirection: Flickable.VerticalFlick
            contentHeight: cursorColumn.height + 50
            clip: true

            Column {
                id: cursorColumn

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10

                FitGroupBox {
                    width: parent.width * 0.9
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTr("Oscilloscope cursors")

                    Column {
                        width: parent.width
                        spacing: 10

                        Repeater {
                            id: oscilloscopeRows

                            model: 3

                            CursorControl {
                                property var cursor: CursorTabRules.cursorOf(cursorTab.oscilloscopeView, index + 1)

                                cursor_number: index + 1
                                cursor_color: cursor ? cursor.color : "white"
                                xVal: CursorTabRules.xShown(cursor)
                                yVal: CursorTabRules.yShown(cursor)

                                onCursor_visibleChanged: if (cursor) cursor.visible = cursor_visible
                                onNewXValue: CursorTabRules.placeX(cursor, cursorTab.oscilloscopeXAxis, newvalue)
                                onNewYValue: CursorTabRules.placeY(cursor, cursorTab.oscilloscopeYAxis, newvalue)
                                onCenterCursor: CursorTabRules.centre(cursor, cursorTab.oscilloscopeXAxis,
                                                                      cursorTab.oscilloscopeYAxis)
                            }
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width * 0.9
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTr("Frequency cursors")

                    Column {
                        width: parent.width
                        spacing: 10

                        Repeater {
                            id: frequencyRows

                            model: 3

                            CursorControl {
                                property var cursor: CursorTabRules.cursorOf(cursorTab.spectrumView, index + 1)

                                cursor_number: index + 1
                                cursor_color: cursor ? cursor.color : "white"
                                xVal: CursorTabRules.xShown(cursor)
                                yVal: CursorTabRules.linearYShown(cursor)

                                onCursor_visibleChanged: if (cursor) cursor.visible = cursor_visible
                                onNewXValue: CursorTabRules.placeX(cursor, cursorTab.spectrumXAxis, newvalue)
                                onNewYValue: CursorTabRules.placeLinearY(cursor, cursorTab.spectrumYAxis, newvalue)
                                onCenterCursor: CursorTabRules.centre(cursor, cursorTab.spectrumXAxis,
                                                                      cursorTab.spectrumYAxis)
                            }
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width * 0.9
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTr("Cursor math")

                    Column {
                        width: parent.width
                        spacing: 10

                        Button {
                            id: helpButton

                            width: parent.width
                            text: qsTr("Cursor math help")
                            onClicked: helpDialog.open()

                            // A long translation takes a smaller font, never cut short.
                            contentItem: Text {
                                text: helpButton.text
                                font: helpButton.font
                                color: helpButton.palette.buttonText
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                fontSizeMode: Text.HorizontalFit
                                minimumPointSize: 7
                                minimumPixelSize: 9
                            }
                        }

                        CursorMath {
                            id: math1

                            value: CursorMathRules.rowValue(cursorTab.parser1 ? cursorTab.parser1.value : NaN)
                        }

                        CursorMath {
                            id: math2

                            value: CursorMathRules.rowValue(cursorTab.parser2 ? cursorTab.parser2.value : NaN)
                        }

                        CursorMath {
                            id: math3

                            value: CursorMathRules.rowValue(cursorTab.parser3 ? cursorTab.parser3.value : NaN)
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: helpDialog

        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: parent ? parent.width * 2 / 3 : 400
        height: parent ? parent.height / 2 : 300
        title: helpButton.text
        standardButtons: Dialog.Ok

        ScrollView {
            anchors.fill: parent
            clip: true
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            ScrollBar.vertical.interactive: true

            TextArea {
                id: helpArea

                readOnly: true
                selectByMouse: false
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.WordWrap
                textMargin: 10
                text: cursorTab.helpText
                onLinkActivated: cursorTab.openLink(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
