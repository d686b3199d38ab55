import QtQuick 2.12
import QtQuick.Controls 2.12
import "utils.js" as Utils

// A number field with binary prefixes (K and Ki both mean 1024); its typed
// text stays until the value it shows changes.
TextField {
    id: prefixByteTextField

    property real value
    property real rvalue: 0
    property int nprefix: Utils.nprefixbyte(rvalue)
    property var regex: / *(\d*\.?\d*) ?([KMGTPE]?i?)/

    signal newValue(real newvalue)

    text: Utils.fieldtextbyte(rvalue)
    selectByMouse: true
    validator: RegExpValidator { regExp: prefixByteTextField.regex }

    onValueChanged: rvalue = value
    onEditingFinished: {
        var v = Utils.parsefieldbyte(text, regex)
        if (!isNaN(v) && v !== rvalue)
            newValue(v)
    }
}
