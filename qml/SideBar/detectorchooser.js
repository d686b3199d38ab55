.pragma library
.import "../richtext.js" as RichText

// The entry the detector chooser shows after the list was made anew (a
// detector came or went): the detector shown before, where it is still
// listed, else the first one; -1 for an empty list. serialAt(i) gives the
// serial of entry i.
function chooserIndex(count, serialAt, shownSerial) {
    if (!(count > 0))
        return -1
    for (var i = 0; i < count; ++i) {
        if (serialAt(i) === shownSerial)
            return i
    }
    return 0
}

// How the chooser shows a detector: its product large, its serial small
// beneath. Both come from the device, so they are shown as text, never read
// as markup. The closed box puts a blank before the serial, the open list
// does not.
function entryText(product, serial, closed) {
    return "<big>" + RichText.escape(product) + "</big ><br>" + (closed ? " " : "") + "<small> SN: "
           + RichText.escape(serial) + "</small>"
}
