.pragma library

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
