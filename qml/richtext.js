.pragma library

// Text that reaches a rich-text view from outside (a version list, a
// detector's product and serial) is shown as text, never read as markup.
function escape(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// Longest address taken from outside text. Real release and news addresses
// are far shorter; a longer one only costs layout time on the GUI thread.
var maxLinkLength = 2048

// Only web addresses of a sane length are offered or opened from outside
// text: no file, script or program links.
function isWebLink(url) {
    return typeof url === "string" && url.length <= maxLinkLength
           && /^https?:\/\/[^\s]+$/i.test(url)
}

// A link whose target and text are both the address.
function link(url) {
    var safe = escape(url)
    return "<a href=\"" + safe + "\">" + safe + "</a>"
}
