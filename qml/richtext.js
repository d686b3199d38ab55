.pragma library

// Text that reaches a rich-text view from outside (a version list, a
// detector's product and serial) is shown as text, never read as markup.
function escape(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// Only web addresses are offered or opened from outside text: no file,
// script or program links.
function isWebLink(url) {
    return typeof url === "string" && /^https?:\/\/[^\s]+$/i.test(url)
}

// A link whose target and text are both the address.
function link(url) {
    var safe = escape(url)
    return "<a href=\"" + safe + "\">" + safe + "</a>"
}
