.pragma library

// The size a wrapping text takes in its box: its font's own size while every
// piece that cannot be broken fits a line (it then wraps between words), or
// the size at which the widest such piece just fits, never below the
// smallest size the interface draws. A piece runs between spaces, up to a
// hyphen, or up to a soft hyphen (with the hyphen the break shows); in
// Chinese, Japanese and Korean text every character is one.

var floorPixels = 9
var cjk = /[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uac00-\ud7af]/

// Whether a text is written in Chinese, Japanese or Korean characters.
function isCjk(text) {
    return cjk.test(text)
}

function pieces(text) {
    var out = []
    String(text).replace(/-/g, "-\n").split(/\s+/).forEach(function(word) {
        var parts = word.split("\u00ad")
        for (var i = 0; i < parts.length; ++i) {
            var part = parts[i] + (i < parts.length - 1 ? "-" : "")
            if (isCjk(part))
                out = out.concat(part.split(""))
            else if (part !== "")
                out.push(part)
        }
    })
    return out
}

// A font's own size in pixels; pixelsPerMm is the screen's logical density.
function nominalPixels(font, pixelsPerMm) {
    return font.pixelSize > 0 ? font.pixelSize : font.pointSize * pixelsPerMm * 25.4 / 72
}

// metrics measures the text in its font at the nominal size.
function pixelSize(metrics, nominal, text, width) {
    var widest = 0
    var all = pieces(text)
    for (var i = 0; i < all.length; ++i)
        widest = Math.max(widest, metrics.advanceWidth(all[i]))
    if (!(width > 0) || widest <= width)
        return Math.round(nominal)
    return Math.max(floorPixels, Math.floor(nominal * width / widest))
}
