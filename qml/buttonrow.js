.pragma library

// The widths of buttons side by side in a row of the given room, spacing
// apart, from each one's own width: each keeps its own width while all fit;
// otherwise the narrow ones keep theirs and the others share what is left
// equally (their labels then wrap), so the row never reaches past the room.
function widths(naturals, room, spacing) {
    var n = naturals.length
    var left = Math.max(0, room - spacing * Math.max(0, n - 1))
    var order = naturals.map(function(w, i) { return i })
    order.sort(function(a, b) { return naturals[a] - naturals[b] })
    var out = naturals.slice()
    for (var k = 0; k < n; ++k) {
        var i = order[k]
        out[i] = Math.min(naturals[i], left / (n - k))
        left -= out[i]
    }
    return out
}
