import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/SideBar/detectorchooser.js" as ChooserRules

// Which entry the Data tab's detector chooser shows after the source has
// listed the detectors anew, and how it shows a detector's product and
// serial, which come from the device: as the text they are.
TestCase {
    name: "DetectorChooser"

    // Reads rich text as a reader sees it.
    TextEdit {
        id: shown

        textFormat: TextEdit.RichText
    }

    function test_chooserIndex_data() {
        return [
            { tag: "still listed, same place", listed: ["A", "B"], shown: "A", index: 0 },
            { tag: "still listed, moved", listed: ["C", "A", "B"], shown: "A", index: 1 },
            { tag: "gone: the first one", listed: ["B"], shown: "A", index: 0 },
            { tag: "none shown before", listed: ["B", "C"], shown: "", index: 0 },
            { tag: "empty list", listed: [], shown: "A", index: -1 },
            { tag: "a serial containing the shown one", listed: ["A2", "A"], shown: "A", index: 1 }
        ]
    }

    function test_chooserIndex(data) {
        compare(ChooserRules.chooserIndex(data.listed.length, function(i) { return data.listed[i] }, data.shown),
                data.index)
    }

    function test_entryText_data() {
        return [
            { tag: "plain serial", product: "QRD80", serial: "QRD80-D2345-IC7", closed: true,
              reads: "QRD80\nSN: QRD80-D2345-IC7" },
            { tag: "markup in the serial", product: "QRD80", serial: "<b>x</b>", closed: true,
              reads: "QRD80\nSN: <b>x</b>" },
            { tag: "markup in the serial, open list", product: "QRD80", serial: "<b>x</b>", closed: false,
              reads: "QRD80\nSN: <b>x</b>" },
            { tag: "markup in the product", product: "<i>QRD80</i><br>", serial: "S1", closed: false,
              reads: "<i>QRD80</i><br>\nSN: S1" },
            { tag: "entities and quotes", product: "A&amp;B \"Q\" 'R'", serial: "&lt;1&gt;", closed: true,
              reads: "A&amp;B \"Q\" 'R'\nSN: &lt;1&gt;" }
        ]
    }

    function test_entryText(data) {
        shown.text = ChooserRules.entryText(data.product, data.serial, data.closed)
        // A break reads as a new line; blanks at its start do not show.
        compare(shown.getText(0, shown.length).replace(/[\u2028\u2029] */g, "\n"), data.reads)
    }
}
