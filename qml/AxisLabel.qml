import QtQuick 2.12

// An axis title; larger and brighter while its axis is highlighted.
Text {
    id: axisLabel

    property color normal_color: "grey"
    property color highlighted_color: "grey"
    // The plot's background: a thin outline and a soft halo of it around
    // the glyphs keep the title readable over any trace, which still shows
    // around them.
    property color backing: "transparent"
    // Where its glyphs reach, from its top: a CJK fallback font gives the
    // line more room above and below them than the glyphs use, and tick
    // labels may take that room.
    readonly property real inkTop: baselineOffset + ink.tightBoundingRect.y
    readonly property real inkBottom: inkTop + ink.tightBoundingRect.height

    textFormat: Text.RichText
    font.family: "Arial"
    font.pixelSize: 14
    color: normal_color
    style: Text.Outline
    styleColor: backing

    TextHalo {
        color: axisLabel.backing
    }

    // The text without its markup (a superscript's tags).
    TextMetrics {
        id: ink

        font: axisLabel.font
        text: axisLabel.text.replace(/<[^>]*>/g, "")
    }

    states: [
        State {
            name: "Normal"
            PropertyChanges { target: axisLabel; font.pixelSize: 14; color: axisLabel.normal_color }
        },
        State {
            name: "Highlighted"
            PropertyChanges { target: axisLabel; font.pixelSize: 16; color: axisLabel.highlighted_color }
        }
    ]
    state: "Normal"
}
