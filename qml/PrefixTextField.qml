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
    property bool acceptedJustNow: false

    signal newValue(real newvalue)

    function finishEdit() {
        var v = Utils.parsefield(text, regex)
        if (!isNaN(v) && v !== rvalue)
            newValue(v)
    }

    text: Utils.fieldtext(rvalue)
    selectByMouse: true
    validator: RegExpValidator { regExp: prefixTextField.regex }

    onValueChanged: rvalue = value
    // Return sends accepted and then editingFinished: the edit is finished
    // here, and the field shows the settled value formatted again even when
    // the owner kept its value.
    onAccepted: {
        finishEdit()
        acceptedJustNow = true
        text = Qt.binding(function() { return Utils.fieldtext(rvalue) })
    }
    onEditingFinished: {
        if (acceptedJustNow)
            acceptedJustNow = false
        else
            finishEdit()
    }
}
