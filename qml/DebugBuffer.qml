import QtQuick 2.12

// A developer's look at a ring buffer: its memory, size and each pointer's fill.
Rectangle {
    id: debugBuffer

    property string name: "buffer"
    property var buff: null
    property real padding: 5
    property var sizes: []

    radius: 3
    color: "#e8305060"
    width: content.width + 2 * padding
    height: content.height + 2 * padding

    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            var values = []
            if (debugBuffer.buff) {
                for (var i = 0; i < debugBuffer.buff.npointers; ++i)
                    values.push(debugBuffer.buff.getSize(i))
            }
            debugBuffer.sizes = values
        }
    }

    Column {
        id: content

        x: debugBuffer.padding
        y: debugBuffer.padding

        Text {
            text: debugBuffer.name + ":"
            font.bold: true
        }

        // The memory follows the sample size of the buffer's type.
        Text {
            text: (debugBuffer.buff ? debugBuffer.buff.size * debugBuffer.buff.samplesize
                                      / (1024 * 1024) : 0).toFixed(3) + " MiB"
        }

        Text { text: (debugBuffer.buff ? debugBuffer.buff.size / (1000 * 1000) : 0).toFixed(3) + " MS" }

        Repeater {
            model: debugBuffer.buff ? debugBuffer.buff.npointers : 0

            Text {
                text: index + ": " + (index < debugBuffer.sizes.length ? debugBuffer.sizes[index] : -1)
            }
        }
    }
}
