import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/buttonrow.js" as ButtonRow

// The widths a dialog gives its buttons side by side: their own while all
// fit, else the narrow ones keep theirs and the others share the rest, so
// that the row never reaches past the dialog.
TestCase {
    name: "ButtonRow"

    function test_widths_data() {
        return [
            { tag: "all fit", naturals: [80, 60], room: 200, spacing: 1, widths: [80, 60] },
            { tag: "just fit", naturals: [139, 60], room: 200, spacing: 1, widths: [139, 60] },
            { tag: "the long one wraps beside a short one", naturals: [330, 60], room: 250, spacing: 1,
              widths: [189, 60] },
            { tag: "the long one is second", naturals: [60, 330], room: 250, spacing: 1, widths: [60, 189] },
            { tag: "both long: equal shares", naturals: [300, 200], room: 251, spacing: 1, widths: [125, 125] },
            { tag: "one button", naturals: [400], room: 250, spacing: 1, widths: [250] },
            { tag: "three, two long", naturals: [40, 200, 300], room: 302, spacing: 1, widths: [40, 130, 130] },
            { tag: "no buttons", naturals: [], room: 250, spacing: 1, widths: [] },
            { tag: "no room", naturals: [80, 60], room: 0, spacing: 1, widths: [0, 0] }
        ]
    }

    function test_widths(data) {
        var widths = ButtonRow.widths(data.naturals, data.room, data.spacing)
        compare(widths, data.widths)
        var total = widths.reduce(function(sum, w) { return sum + w }, 0)
        verify(total + data.spacing * Math.max(0, widths.length - 1) <= Math.max(data.room, data.spacing))
    }
}
