import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/SideBar/datatab.js" as DataTab

// The Data tab's edits on their own; the tab itself is tested on emulated
// detectors (tests/qml/emulated).
TestCase {
    name: "DataTabEdits"

    function test_besideName_data() {
        return [
            { tag: "suffix", url: "file:///data/run1.npy", name: "file:///data/run1_sync.npy" },
            { tag: "no suffix", url: "file:///data/run1", name: "file:///data/run1_sync" },
            { tag: "dot in a folder", url: "file:///my.data/run1", name: "file:///my.data/run1_sync" },
            { tag: "name starting with a dot", url: "file:///data/.npy", name: "file:///data/.npy_sync" },
            { tag: "plain path", url: "/tmp/x.y/z.txt", name: "/tmp/x.y/z_sync.txt" },
            { tag: "no folder", url: "run.mat", name: "run_sync.mat" }
        ]
    }

    function test_besideName(data) {
        compare(DataTab.besideName(data.url, "_sync"), data.name)
    }

    // [adcrate, decimation, sweepsize, framesize] and the rate typed.
    function test_rateEdit_data() {
        return [
            { tag: "3 MHz", r: 3e6, adc: 80e6, k0: 1, s0: 10000, k: 27, s: 30720 },
            { tag: "halves round up", r: 32e6, adc: 80e6, k0: 1, s0: 1e6, k: 3, s: 333333 },
            { tag: "placeholder factor 0", r: 1e6, adc: 80e6, k0: 0, s0: 10000, k: 80, s: 30720 },
            { tag: "no detector", r: 1e6, adc: 0, k0: 0, s0: 10000, k: NaN },
            { tag: "rate 0", r: 0, adc: 80e6, k0: 1, s0: 10000, k: NaN },
            { tag: "rate not a number", r: NaN, adc: 80e6, k0: 1, s0: 10000, k: NaN },
            { tag: "rate infinite", r: Infinity, adc: 80e6, k0: 1, s0: 10000, k: NaN }
        ]
    }

    function test_rateEdit(data) {
        var edit = DataTab.rateEdit(data.r, data.adc, data.k0, data.s0, 10240)
        if (isNaN(data.k)) {
            compare(edit, null)
            return
        }
        compare(edit.decimation, data.k)
        compare(edit.sweepsize, data.s)
    }

    function test_downsamplingEdit_data() {
        return [
            { tag: "1 to 10", v: 10, k0: 1, s0: 100000, k: 10, s: 10000 },
            { tag: "rounded factor", v: 2.5, k0: 1, s0: 9000, k: 3, s: 3000 },
            { tag: "sweep of 0", v: 100000, k0: 1, s0: 10000, k: NaN },
            { tag: "placeholder factor 0", v: 1, k0: 0, s0: 10000, k: NaN },
            { tag: "factor 0", v: 0, k0: 1, s0: 10000, k: NaN }
        ]
    }

    function test_downsamplingEdit(data) {
        var edit = DataTab.downsamplingEdit(data.v, data.k0, data.s0)
        if (isNaN(data.k)) {
            compare(edit, null)
            return
        }
        compare(edit.decimation, data.k)
        compare(edit.sweepsize, data.s)
    }

    function test_wavelength_data() {
        return [
            { tag: "plain", text: "1310", wl: 1310 },
            { tag: "blanks and unit", text: "8 5 0nm", wl: 850 },
            { tag: "decimals", text: "1550.5", wl: 1550.5 },
            { tag: "empty", text: "", wl: NaN },
            { tag: "lone minus", text: "-", wl: NaN },
            { tag: "lone point", text: ".", wl: NaN }
        ]
    }

    function test_wavelength(data) {
        var wl = DataTab.wavelength(data.text)
        if (isNaN(data.wl))
            verify(isNaN(wl))
        else
            compare(wl, data.wl)
    }

    function test_bufferSamples_data() {
        return [
            { tag: "one second at 1 MHz", length: 1, rate: 1e6, n: 1e6 },
            { tag: "no detector", length: 1, rate: 0, n: NaN },
            { tag: "negative", length: -1, rate: 1e6, n: NaN },
            { tag: "infinite", length: Infinity, rate: 1e6, n: NaN }
        ]
    }

    function test_bufferSamples(data) {
        var n = DataTab.bufferSamples(data.length, data.rate)
        if (isNaN(data.n))
            verify(isNaN(n))
        else
            compare(n, data.n)
    }
}
