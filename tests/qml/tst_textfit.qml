import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/textfit.js" as TextFit
import "qrc:/qml/cursor.js" as CursorRules

TestCase {
    name: "TextFit"

    // Every character 6 px wide at the nominal 12 px.
    property var metrics: ({ advanceWidth: function(text) { return 6 * text.length } })

    // A wrapping text keeps its size unless a piece that cannot be broken is
    // wider than the line; then it takes the size at which that piece fits,
    // never below 9 px.
    function test_pixelSize_data() {
        return [
            { tag: "words that fit", text: "Sweep memory", width: 100, size: 12 },
            { tag: "a word too long", text: "Auflösungsbandbreite", width: 100, size: 10 },
            { tag: "the same with a soft hyphen", text: "Auflösungs\u00adbandbreite", width: 100, size: 12 },
            { tag: "after a hyphen", text: "Trig-Verzögerung:", width: 60, size: 10 },
            { tag: "line breaks", text: "Resolution BW\n(Hz)", width: 60, size: 12 },
            { tag: "Japanese breaks anywhere", text: "フォトダイオード", width: 20, size: 12 },
            { tag: "Korean words", text: "샘플링 속도", width: 20, size: 12 },
            { tag: "never below 9 px", text: "Wasserfalldiagrammeinstellungen", width: 60, size: 9 },
            { tag: "no width yet", text: "Auflösungsbandbreite", width: 0, size: 12 },
        ]
    }
    function test_pixelSize(data) {
        compare(TextFit.pixelSize(metrics, 12, data.text, data.width), data.size)
    }

    // The labels of a switched-on cursor row read on its fill.
    function test_readableOn_data() {
        return [
            { tag: "red", fill: "#AF1E00", text: "white" },
            { tag: "green", fill: "#007F2F", text: "white" },
            { tag: "blue", fill: "#0053BE", text: "white" },
            { tag: "trigger", fill: "#ccccff", text: "black" },
        ]
    }
    function test_readableOn(data) {
        compare(CursorRules.readableOn(Qt.lighter(data.fill, 1.0)), data.text)
    }

    function test_isCjk_data() {
        return [
            { tag: "Chinese", text: "重置", cjk: true },
            { tag: "Japanese", text: "リセット", cjk: true },
            { tag: "Korean", text: "재설정", cjk: true },
            { tag: "German", text: "Zurücksetzen", cjk: false },
        ]
    }
    function test_isCjk(data) {
        compare(TextFit.isCjk(data.text), data.cjk)
    }
}
