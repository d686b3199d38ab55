import QtQuick 2.12

// A developer's look at a plot item: its GPU timings and named values.
Rectangle {
    id: debugShader

    property string name: "buffer"
    property var shader: null
    property int ntimers: 0
    property var intervals: []
    property var labels: []
    property var debugValues: ({})
    property var debugKeys: []
    property real padding: 5

    radius: 3
    color: "#e8506050"
    width: content.width + 3 * padding
    height: content.height + 2 * padding

    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            if (!debugShader.shader)
                return
            debugShader.intervals = debugShader.shader.getIntervals()
            debugShader.labels = debugShader.shader.getLabels()
            debugShader.ntimers = debugShader.labels.length
            debugShader.debugValues = debugShader.shader.getDebugValues()
            debugShader.debugKeys = Object.keys(debugShader.debugValues)
        }
    }

    Column {
        id: content

        x: debugShader.padding
        y: debugShader.padding

        Text {
            text: debugShader.name + ":"
            font.bold: true
        }

        Text { text: "OpenGL Timers:" }

        Grid {
            columns: 3
            columnSpacing: 4
            flow: Grid.TopToBottom
            rows: debugShader.ntimers

            Repeater {
                model: debugShader.ntimers

                Text {
                    width: 80
                    horizontalAlignment: Text.AlignRight
                    text: debugShader.labels[index] + ":"
                }
            }

            Repeater {
                model: debugShader.ntimers

                Text { text: debugShader.intervals[index] / 1000000 }
            }

            Repeater {
                model: debugShader.ntimers

                Text { text: "ms" }
            }
        }

        Repeater {
            model: debugShader.debugKeys

            Text { text: modelData + ": " + debugShader.debugValues[modelData] }
        }
    }
}
