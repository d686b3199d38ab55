import QtQuick 2.12
import QtQuick.Controls 2.12
import "utils.js" as Utils

// A number field with SI prefixes: shows value, takes a typed number with an
// optional prefix, and reports it through newValue when it differs.
TextField {
    id: prefixTextField

    property real value
    property real rvalue: 0
    property int nprefix: Utils.nprefix(rvalue)
    property var regex: / *(-?\d*\.?\d*) ?([afpnumkMGTPE]?)/
    property bool edited: false
    // The text is wider than the field while nobody edits it: it is shown
    // from its start and cut at its end with a mark, never cut at its start
    // (the field would scroll its end into view, and a user would read
    // "56.7 p" for "456.7 p").
    readonly property bool cut: !activeFocus && contentWidth > width - leftPadding - rightPadding

    signal newValue(real newvalue)

    // A value that cannot be computed (a length in seconds at a rate of 0)
    // shows as an empty field, not as "Infinity" or "NaN".
    function shown(v) {
        return isFinite(v) ? Utils.fieldtext(v) : ""
    }

    // Return sends both accepted and editingFinished; the typed text counts
    // once, and a field only passed through (focus in, focus out) reports
    // nothing, so its rounded display never replaces the value.
    function finishEdit() {
        if (!edited)
            return
        edited = false
        var v = Utils.parsefield(text, regex)
        if (!isNaN(v) && v !== rvalue)
            newValue(v)
    }

    text: shown(rvalue)
    selectByMouse: true
    validator: RegExpValidator { regExp: prefixTextField.regex }
    color: cut ? "transparent" : palette.text

    onValueChanged: rvalue = value
    onTextEdited: edited = true
    onEditingFinished: finishEdit()
    // The field shows the settled value formatted again, also when the owner
    // kept its value.
    onAccepted: {
        finishEdit()
        text = Qt.binding(function() { return shown(rvalue) })
    }

    Text {
        objectName: "cutText"
        x: prefixTextField.leftPadding
        y: prefixTextField.topPadding
        width: prefixTextField.width - prefixTextField.leftPadding - prefixTextField.rightPadding
        height: prefixTextField.height - prefixTextField.topPadding - prefixTextField.bottomPadding
        visible: prefixTextField.cut
        text: prefixTextField.text
        font: prefixTextField.font
        color: prefixTextField.palette.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
