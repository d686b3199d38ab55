.import "cursormath.js" as CursorMath

// The start script: makes the device source, connects on its own to a single
// detector and opens a side-bar tab. Imported into the main view's own
// context, so that its names are the main view's ids.

var source_components = {}

function onLoaded(root) {
    var sourceName = "ov"
    source_components["ov"] = ovsrc_component

    if (VARARGS["source"] !== undefined) {
        var wanted = String(VARARGS["source"])
        console.log(wanted + " in source varargs")
        if (source_components.hasOwnProperty(wanted)) {
            sourceName = wanted
        } else {
            console.log("no such source " + wanted)
            console.log("defaulting to ov source")
        }
    }

    src = source_components[sourceName].createObject(window)
    newSource()

    var tab = -1
    if (src.numDevices === 1) {
        src.connect(0)
        if (src.isusb2)
            tab = 1
    } else {
        tab = 1
    }

    if (VARARGS["tab"] !== undefined)
        tab = parseInt(VARARGS["tab"], 10)

    if (tab > 0) {
        sidebar.tab_selected = tab
        sidebar.tabClicked()
    }
}

// A cursor-math expression with the cursors' current values and the prefix
// letters put in, ready for the evaluator. Reads every cursor, so a binding
// on it evaluates again whenever any cursor moves.
function replaceCursors(equation) {
    var oscilloscopeView = typeof oscilloview !== "undefined" ? oscilloview : null
    var spectrumView = typeof spectroview !== "undefined" ? spectroview : null
    return CursorMath.replaceCursors(equation, CursorMath.cursorsOf(oscilloscopeView, spectrumView))
}
