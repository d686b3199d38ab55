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

    signal newValue(real newvalue)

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

    text: Utils.fieldtext(rvalue)
    selectByMouse: true
    validator: RegExpValidator { regExp: prefixTextField.regex }

    onValueChanged: rvalue = value
    onTextEdited: edited = true
    onEditingFinished: finishEdit()
    // The field shows the settled value formatted again, also when the owner
    // kept its value.
    onAccepted: {
        finishEdit()
        text = Qt.binding(function() { return Utils.fieldtext(rvalue) })
    }
}
