import QtQuick 2.12

// An axis title; larger and brighter while its axis is highlighted.
Text {
    id: axisLabel

    property color normal_color: "grey"
    property color highlighted_color: "grey"
    // The plot's background, behind the text so that no trace runs through it.
    property color backing: "transparent"

    textFormat: Text.RichText
    font.family: "Arial"
    font.pixelSize: 14
    color: normal_color

    AxisBacking {
        color: axisLabel.backing
        visible: axisLabel.text !== ""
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
