.pragma library
.import "../cursor.js" as CursorRules
.import "../richtext.js" as RichText

// The cursor tab's reach into the plot views: cursor n of a view and its
// axes, null where the view does not offer them (yet), and the placements its
// rows make. A placement without a finite pixel leaves the cursor where it is.

function cursorOf(view, n) {
    var cursor = view ? view["cursor" + n] : null
    return cursor ? cursor : null
}

// The axis of a view's plot item: axisOf(oscilloview, "oscilloshader", "xaxis").
function axisOf(view, plotName, axisName) {
    var plot = view ? view[plotName] : null
    var axis = plot ? plot[axisName] : null
    return axis ? axis : null
}

function placeX(cursor, xaxis, v) {
    if (!cursor || !xaxis)
        return
    var p = CursorRules.xPixelFor(xaxis, v)
    if (p !== null)
        cursor.x_pixel = p
}

function placeY(cursor, yaxis, v) {
    if (!cursor || !yaxis)
        return
    var p = CursorRules.yPixelFor(yaxis, yaxis.dpx, v)
    if (p !== null)
        cursor.y_pixel = p
}

// A frequency row takes the linear value of the spectrum's decades; 0 and
// below have no logarithm and leave the line where it is.
function placeLinearY(cursor, yaxis, v) {
    var d = CursorRules.decades(v)
    if (d !== null)
        placeY(cursor, yaxis, d)
}

// Both lines to the middle of the visible windows; on the spectrum's
// logarithmic axis that is the middle of the visible decades.
function centre(cursor, xaxis, yaxis) {
    if (!cursor)
        return
    var px = xaxis ? CursorRules.xCentrePixel(xaxis) : null
    if (px !== null)
        cursor.x_pixel = px
    var py = yaxis ? CursorRules.yCentrePixel(yaxis) : null
    if (py !== null)
        cursor.y_pixel = py
}

// What the rows show: the cursor's values, 0 while there is no cursor; the
// spectrum's y as the linear value of its decades.
function xShown(cursor) {
    return cursor ? cursor.x_value : 0
}

function yShown(cursor) {
    return cursor ? cursor.y_value : 0
}

function linearYShown(cursor) {
    return cursor ? CursorRules.linear(cursor.y_value) : 0
}

// Links of the help text open in the browser only when they are web pages.
function openLink(link, opener) {
    if (!RichText.isWebLink(link))
        return false
    opener(link)
    return true
}
