import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml"

// The warnings bar's icons and version rules. The root stands in for the main
// view; its update check goes to a closed loopback port and finds nothing (the
// replies themselves are tested against a loopback server in tests/app).
Item {
    id: window

    property QtObject src: QtObject {
        property bool isusb2: false
        property var fwversion: [255, 255, 255]
    }

    width: 900
    height: 600

    QtObject {
        id: buff

        property int datalossCount: 0

        function resetOverflows() {
            datalossCount = 0
        }

        onDatalossCountChanged: warningsBar.dataloss = datalossCount > 0
    }

    WarningsBar {
        id: warningsBar

        x: 10
    }

    Component {
        id: dialogComponent

        WarningsDialog {}
    }

    TestCase {
        name: "WarningsBar"
        when: windowShown

        function init() {
            buff.datalossCount = 0
            src.isusb2 = false
            src.fwversion = [255, 255, 255]
            var dialogs = [warningsBar.tessivaneDialog, warningsBar.firmwareDialog]
            for (var i = 0; i < dialogs.length; ++i) {
                dialogs[i].version = [0, 0, 0]
                dialogs[i].url = ""
                dialogs[i].newsUrl = ""
            }
        }

        function test_ver2int_data() {
            return [
                { tag: "1.0.1", v: [1, 0, 1], value: 65537 },
                { tag: "1.0.0", v: [1, 0, 0], value: 65536 },
                { tag: "2.0.0", v: [2, 0, 0], value: 131072 },
                { tag: "1.255.255", v: [1, 255, 255], value: 131071 },
                { tag: "no detector", v: [255, 255, 255], value: 16777215 },
                { tag: "a part above 255", v: [1, 0, 256], value: 0 },
                { tag: "a negative part", v: [1, -1, 0], value: 0 },
                { tag: "a fraction", v: [1, 0.5, 0], value: 0 },
                { tag: "a text part", v: [1, 0, "2"], value: 0 },
                { tag: "two parts", v: [1, 0], value: 0 },
                { tag: "four parts", v: [1, 0, 0, 0], value: 0 },
                { tag: "no list", v: undefined, value: 0 },
                { tag: "a text", v: "1.0.1", value: 0 },
                { tag: "a list look-alike", v: { length: 3, 0: 9, 1: 0, 2: 0 }, value: 0 }
            ]
        }

        function test_ver2int(data) {
            compare(warningsBar.ver2int(data.v), data.value)
        }

        function test_icons_data() {
            return [
                { tag: "none", loss: 0, usb2: false, json: {}, icons: 0 },
                { tag: "data loss", loss: 3, usb2: false, json: {}, icons: 1 },
                { tag: "data loss and USB 2", loss: 1, usb2: true, json: {}, icons: 2 },
                { tag: "newer program", loss: 0, usb2: false,
                  json: { latestTessivane: { version: [1, 0, 1], url: "https://example.com/t.exe" } },
                  icons: 1 },
                { tag: "same program", loss: 0, usb2: false,
                  json: { latestTessivane: { version: [1, 0, 0], url: "https://example.com/t.exe" } },
                  icons: 0 }
            ]
        }

        function test_icons(data) {
            buff.datalossCount = data.loss
            src.isusb2 = data.usb2
            warningsBar.checkJSON(data.json)
            compare(warningsBar.nicons, data.icons)
            compare(warningsBar.visible, data.icons > 0)
            compare(warningsBar.width, 50 * (data.icons + 1))
        }

        function test_clear_dataloss() {
            buff.datalossCount = 3
            verify(warningsBar.dataloss)
            var loss = findChild(warningsBar, "datalossCount")
            compare(loss.text, "3")
            warningsBar.datalossDialog.open()
            verify(warningsBar.datalossDialog.text.indexOf("So far, 3 packets") >= 0)
            // An open dialog follows the count as more is lost.
            buff.datalossCount = 7
            verify(warningsBar.datalossDialog.text.indexOf("So far, 7 packets") >= 0)
            warningsBar.datalossDialog.cancelPressed()
            compare(buff.datalossCount, 0)
            verify(!warningsBar.dataloss)
            warningsBar.datalossDialog.close()
        }

        // WCAG's relative luminance and contrast ratio, 1 (none) to 21.
        function luminance(c) {
            function linear(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        }
        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The count reads on the icon's fill and on the warning triangle,
        // which a long count reaches.
        function test_dataloss_count_reads_on_its_icon() {
            buff.datalossCount = 12345
            var loss = findChild(warningsBar, "datalossCount")
            var icon = loss.parent
            verify(contrast(loss.color, icon.color) >= 4.5, "on the fill: " + contrast(loss.color, icon.color))
            verify(contrast(loss.color, icon.iconColor) >= 4.5, "on the triangle: " + contrast(loss.color, icon.iconColor))
        }

        // A text longer than the dialog shows its scroll bar without being
        // touched, so that a cut sentence is seen to go on; a short one shows
        // none.
        function test_dialog_shows_that_its_text_goes_on_data() {
            var sentence = "In USB 2.0 mode the device settings can be controlled, but data cannot be streamed. "
            return [
                { tag: "short", text: "One line.", bar: false },
                { tag: "long", text: new Array(12).join(sentence + "<br><br>"), bar: true }
            ]
        }

        function test_dialog_shows_that_its_text_goes_on(data) {
            var dialog = createTemporaryObject(dialogComponent, window, { text: data.text })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var bar = dialog.contentChildren[0].ScrollBar.vertical
            if (data.bar)
                tryVerify(function() { return bar.contentItem.opacity > 0.5 }, 2000, "no scroll bar")
            else
                compare(bar.contentItem.opacity, 0)
            dialog.close()
        }

        // A third of a 1024x768 screen's window leaves no line of the text
        // readable; a large window keeps the dialog at its share.
        function test_dialog_keeps_lines_of_text_data() {
            return [
                { tag: "small window", windowHeight: 460, share: 1 / 3, lines: 5, height: 0 },
                { tag: "small window, half", windowHeight: 460, share: 1 / 2, lines: 5, height: 0 },
                { tag: "window too low for the lines", windowHeight: 150, share: 1 / 3, lines: 0, height: 150 },
                { tag: "large window", windowHeight: 1200, share: 1 / 3, lines: 5, height: 400 }
            ]
        }

        function test_dialog_keeps_lines_of_text(data) {
            var holder = createTemporaryQmlObject("import QtQuick 2.12; Item { width: 614 }", window)
            holder.height = data.windowHeight
            var dialog = createTemporaryObject(dialogComponent, window,
                                               { parent: holder, heightShare: data.share, text: "One line." })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var text = dialog.contentChildren[0]
            var metrics = Qt.createQmlObject("import QtQuick 2.12; FontMetrics {}", dialog)
            metrics.font = dialog.font
            verify(text.height >= data.lines * metrics.height,
                   "text " + text.height + " px for " + data.lines + " lines of " + metrics.height)
            verify(dialog.height <= data.windowHeight, "dialog " + dialog.height)
            if (data.height > 0)
                compare(dialog.height, data.height)
            dialog.close()
        }

        function test_firmware_follows_detector() {
            warningsBar.checkJSON({ latestFirmware: { version: [1, 2, 0],
                                                      url: "https://example.com/fw.img" } })
            verify(!warningsBar.newFirmwareAvailable)
            src.fwversion = [1, 1, 9]
            verify(warningsBar.newFirmwareAvailable)
            verify(!warningsBar.newTessivaneAvailable)
            src.fwversion = [255, 255, 255]
            verify(!warningsBar.newFirmwareAvailable)
        }

        function test_reply_data() {
            var url = "https://example.com/t.exe"
            return [
                { tag: "not an object", json: [1, 2, 3], version: [0, 0, 0], url: "", news: "" },
                { tag: "null", json: null, version: [0, 0, 0], url: "", news: "" },
                { tag: "entry not an object", json: { latestTessivane: "2.0.0" },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "no url", json: { latestTessivane: { version: [2, 0, 0] } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "no version", json: { latestTessivane: { url: url } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "script link", json: { latestTessivane: { version: [2, 0, 0],
                                                                 url: "javascript:alert(1)" } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "file link", json: { latestTessivane: { version: [2, 0, 0],
                                                               url: "file:///bin/sh" } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "version part too large", json: { latestTessivane: { version: [1, 0, 300],
                                                                            url: url } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "release", json: { latestTessivane: { version: [2, 0, 0], url: url } },
                  version: [2, 0, 0], url: url, news: "" },
                { tag: "news alone", json: { latestTessivane: { newsUrl: "http://example.com/n" } },
                  version: [0, 0, 0], url: "", news: "http://example.com/n" },
                { tag: "news not a web link", json: { latestTessivane: { version: [2, 0, 0], url: url,
                                                                         newsUrl: "mailto:a@b" } },
                  version: [2, 0, 0], url: url, news: "" },
                { tag: "version a list look-alike",
                  json: { latestTessivane: { version: { length: 3, 0: 9, 1: 0, 2: 0 }, url: url } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "version of four parts",
                  json: { latestTessivane: { version: [9, 0, 0, 0], url: url } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "link at the length bound",
                  json: { latestTessivane: { version: [2, 0, 0], url: longLink(2048),
                                             newsUrl: longLink(2048) } },
                  version: [2, 0, 0], url: longLink(2048), news: longLink(2048) },
                { tag: "link beyond the length bound",
                  json: { latestTessivane: { version: [2, 0, 0], url: longLink(2049) } },
                  version: [0, 0, 0], url: "", news: "" },
                { tag: "news beyond the length bound",
                  json: { latestTessivane: { version: [2, 0, 0], url: url, newsUrl: longLink(60000) } },
                  version: [2, 0, 0], url: url, news: "" }
            ]
        }

        // A web address of the given length.
        function longLink(length) {
            var start = "https://example.com/"
            return start + new Array(length - start.length + 1).join("a")
        }

        function test_reply(data) {
            warningsBar.checkJSON(data.json)
            var dialog = warningsBar.tessivaneDialog
            compare(dialog.version, data.version)
            compare(dialog.url, data.url)
            compare(dialog.newsUrl, data.news)
            compare(warningsBar.newTessivaneAvailable, data.url !== "")
        }

        function test_news_link_escaped() {
            warningsBar.checkJSON({ latestTessivane: {
                version: [2, 0, 0], url: "https://example.com/t.exe",
                newsUrl: "https://example.com/\"><img/src=x>?a=1&b=2" } })
            var text = warningsBar.tessivaneDialog.text
            verify(text.indexOf("<img") < 0, text)
            verify(text.indexOf("&lt;img/src=x&gt;?a=1&amp;b=2") >= 0, text)
            verify(text.indexOf("&quot;") >= 0, text)
        }

        function test_dialogs_name_what_they_offer() {
            warningsBar.checkJSON({
                latestTessivane: { version: [1, 2, 3], url: "https://example.com/t.exe" },
                latestFirmware: { version: [4, 5, 6], url: "https://example.com/fw.img" } })
            var program = warningsBar.tessivaneDialog
            var firmware = warningsBar.firmwareDialog
            compare(program.title, "Tessivane 1.2.3 is available")
            verify(program.text.indexOf("Version 1.2.3 of Tessivane is now available.") === 0)
            compare(firmware.title, "QRD80 Firmware 4.5.6 is available")
            verify(firmware.text.indexOf("Version 4.5.6 of the QRD80 detector firmware") === 0,
                   firmware.text)
            verify(firmware.text.indexOf("Tessivane is now available") < 0)
        }

        // The news sentence stands only with a news link to end it.
        function test_news_sentence_only_with_a_link_data() {
            var url = "https://example.com/t.exe"
            return [
                { tag: "news link", news: "https://example.com/news", sentence: true },
                { tag: "no news link", news: undefined, sentence: false },
                { tag: "news not a web link", news: "javascript:alert(1)", sentence: false },
                { tag: "news too long", news: longLink(2049), sentence: false }
            ]
        }

        function test_news_sentence_only_with_a_link(data) {
            var entry = { version: [2, 0, 0], url: "https://example.com/t.exe" }
            if (data.news !== undefined)
                entry.newsUrl = data.news
            warningsBar.checkJSON({ latestTessivane: entry, latestFirmware: entry })
            var dialogs = [warningsBar.tessivaneDialog, warningsBar.firmwareDialog]
            for (var i = 0; i < dialogs.length; ++i) {
                var text = dialogs[i].text
                var visit = "For an overview of the update and a list of changes please visit "
                var at = text.indexOf(visit)
                compare(at >= 0, data.sentence, text)
                if (data.sentence)
                    verify(text.indexOf(visit + "<a href=\"" + data.news + "\">" + data.news + "</a><br><br>")
                           === at, text)
                verify(text.indexOf("please visit <br>") < 0, text)
                verify(text.indexOf("<br><br><br><br>") < 0, text)
                verify(text.indexOf("Visit ") > 0, text)
                verify(text.length < 3 * 2048, text.length)
            }
        }
    }
}
