import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/SideBar/detectorchooser.js" as ChooserRules

// Which entry the Data tab's detector chooser shows after the source has
// listed the detectors anew.
TestCase {
    name: "DetectorChooser"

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
}
