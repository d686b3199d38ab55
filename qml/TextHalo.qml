import QtQuick 2.12

// A soft halo around a text's glyphs, in the colour the text is meant to be
// read against, so that it reads over any trace, a white one included,
// while the trace still shows a little way off and, dimmed, between the
// glyphs: no plate. It is made of copies of the text, each with a thin
// outline, laid in a ring around the glyphs at partial opacity: next to the
// glyphs, where the copies overlap, it is all but opaque; further out it
// fades. It lies beneath the text it is a child of.
Item {
    id: halo

    property Item source: parent
    property color color: "transparent"
    // How far the ring of copies lies from the glyphs, in pixels; each
    // copy's outline reaches about one pixel further.
    property real radius: 2.25
    property int copies: 12
    // The opacity of each copy.
    property real strength: 0.7
    // Copies only for a text that shows: hidden tick labels keep none. A
    // new tick is shown, moved and hidden again while its axis places it:
    // the copies follow once it has settled, not at each step.
    readonly property bool wanted: source !== null && color.a > 0 && source.visible && source.opacity > 0
                                   && source.text !== ""
    property bool shown: false
    // Room around the text for the copies and their outlines.
    readonly property real reach: Math.ceil(radius) + 2

    anchors.fill: parent
    anchors.margins: -reach
    z: -1
    // Drawn once into a texture of its own, and from there at each frame:
    // the copies' glyphs are not shaded again at every frame of a live plot.
    layer.enabled: shown
    layer.smooth: true
    onWantedChanged: settle.restart()
    Component.onCompleted: settle.restart()

    Timer {
        id: settle

        interval: 0
        onTriggered: halo.shown = halo.wanted
    }

    Repeater {
        model: halo.shown ? halo.copies : 0

        Text {
            readonly property real angle: 2 * Math.PI * index / halo.copies

            x: halo.reach + halo.radius * Math.cos(angle)
            y: halo.reach + halo.radius * Math.sin(angle)
            width: halo.source.width
            height: halo.source.height
            text: halo.source.text
            textFormat: halo.source.textFormat
            font: halo.source.font
            horizontalAlignment: halo.source.horizontalAlignment
            verticalAlignment: halo.source.verticalAlignment
            wrapMode: halo.source.wrapMode
            elide: halo.source.elide
            lineHeight: halo.source.lineHeight
            lineHeightMode: halo.source.lineHeightMode
            fontSizeMode: halo.source.fontSizeMode
            minimumPixelSize: halo.source.minimumPixelSize
            topPadding: halo.source.topPadding
            leftPadding: halo.source.leftPadding
            rightPadding: halo.source.rightPadding
            bottomPadding: halo.source.bottomPadding
            color: Qt.rgba(halo.color.r, halo.color.g, halo.color.b, halo.strength)
            style: Text.Outline
            styleColor: color
        }
    }
}
