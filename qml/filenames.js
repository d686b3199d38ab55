.pragma library

// The suffixes a list of name filters offers ("Numpy binary (*.npy)" offers
// ".npy"), in the order of the filters; a filter such as "(*)" offers none.
function offeredSuffixes(nameFilters) {
    var suffixes = []
    for (var i = 0; i < nameFilters.length; ++i) {
        var s = filterSuffix(nameFilters[i])
        if (s && suffixes.indexOf(s) < 0)
            suffixes.push(s)
    }
    return suffixes
}

// The first suffix a name filter offers, or "" when it offers none.
function filterSuffix(nameFilter) {
    var m = /\*(\.[^\s*()]+)/.exec(String(nameFilter))
    return m ? m[1] : ""
}

// The name a save writes, for a name chosen in a dialog under a filter: a
// name that ends in an offered suffix is kept as typed (the suffix picks the
// form, whatever filter shows); any other gets the chosen filter's suffix, as
// a system's save dialog adds it, so that a bare "run" saved as Numpy is
// "run.npy" and not raw samples without a header. A dot ending the name is
// not doubled. Suffixes are compared with case, as the writer picks forms:
// "run.NPY" would be raw, so it becomes "run.NPY.npy".
function completedName(url, nameFilters, filterIndex) {
    var u = String(url)
    var suffixes = offeredSuffixes(nameFilters || [])
    var name = u.slice(u.lastIndexOf("/") + 1)
    if (name === "")
        return u
    for (var i = 0; i < suffixes.length; ++i) {
        if (name.length > suffixes[i].length && name.slice(-suffixes[i].length) === suffixes[i])
            return u
    }
    var index = filterIndex >= 0 && filterIndex < (nameFilters || []).length ? filterIndex : 0
    var suffix = nameFilters && nameFilters.length ? filterSuffix(nameFilters[index]) : ""
    if (suffix === "")
        return u
    return (u.slice(-1) === "." ? u.slice(0, -1) : u) + suffix
}

// The last part of a file URL, as the user reads it.
function shownName(url) {
    var u = String(url)
    var name = u.slice(u.lastIndexOf("/") + 1)
    try {
        return decodeURIComponent(name)
    } catch (e) {
        return name
    }
}
