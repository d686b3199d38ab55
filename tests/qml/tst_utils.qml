import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/utils.js" as Utils

TestCase {
    name: "Utils"

    function test_nprefix_data() {
        return [
            { tag: "0", x: 0, n: 0 },
            { tag: "1", x: 1, n: 0 },
            { tag: "999.5", x: 999.5, n: 0 },
            { tag: "1000 (just below 3)", x: 1000, n: 0 },
            { tag: "1500", x: 1500, n: 1 },
            { tag: "10000", x: 10000, n: 1 },
            { tag: "1e6", x: 1e6, n: 1 },
            { tag: "1e9", x: 1e9, n: 2 },
            { tag: "0.001", x: 0.001, n: -1 },
            { tag: "0.5", x: 0.5, n: -1 },
            { tag: "-0.5", x: -0.5, n: -1 },
            { tag: "1e18", x: 1e18, n: 5 },
            { tag: "1e21", x: 1e21, n: 6 },
            { tag: "1e22", x: 1e22, n: 0 },
            { tag: "1e-18", x: 1e-18, n: -6 },
            { tag: "1e-19", x: 1e-19, n: 0 },
        ]
    }
    function test_nprefix(data) {
        compare(Utils.nprefix(data.x), data.n)
    }

    function test_prefix_data() {
        return [
            { x: 0.001, p: "m" }, { x: 2e-6, p: "u" }, { x: 3e-9, p: "n" },
            { x: 4e-12, p: "p" }, { x: 5e-15, p: "f" }, { x: 6e-18, p: "a" },
            { x: 12, p: "" }, { x: 2e3, p: "k" }, { x: 2e6, p: "M" }, { x: 2e9, p: "G" },
            { x: 2e12, p: "T" }, { x: 2e15, p: "P" }, { x: 2e18, p: "E" },
        ]
    }
    function test_prefix(data) {
        compare(Utils.prefix(data.x), data.p)
    }

    function test_nprefixbyte_data() {
        return [
            { x: 1, n: 0 }, { x: 1023, n: 0 }, { x: 1024, n: 1 }, { x: 1536, n: 1 },
            { x: 1048576, n: 2 }, { x: 4294967296, n: 3 },
        ]
    }
    function test_nprefixbyte(data) {
        compare(Utils.nprefixbyte(data.x), data.n)
    }

    function test_round_data() {
        return [
            { x: 2.5, d: 0, r: 3 }, { x: -2.5, d: 0, r: -2 }, { x: 1.23456, d: 2, r: 1.23 },
            { x: 1.235, d: 1, r: 1.2 }, { x: 0, d: 3, r: 0 },
            // no decimals left to round: the value itself, never an overflow
            { x: 1e300, d: 9, r: 1e300 }, { x: -1e300, d: 9, r: -1e300 },
            { x: 1.7976931348623157e308, d: 3, r: 1.7976931348623157e308 },
            { x: 1.2345e25, d: 9, r: 1.2345e25 }, { x: 4503599627370497, d: 0, r: 4503599627370497 },
        ]
    }
    function test_round(data) {
        compare(Utils.round(data.x, data.d), data.r)
    }

    function test_sign() {
        compare(Utils.sign(-3), -1)
        compare(Utils.sign(0), 1)
        compare(Utils.sign(2), 1)
    }

    function test_prefixfy_data() {
        return [
            { tag: "2500", x: 2500, d: undefined, v: 2.5, total: "2.5 k" },
            { tag: "1/3 to 3 decimals", x: 1 / 3, d: 3, v: 333.333, total: "333.333 m" },
            { tag: "1e-20 keeps its value", x: 1e-20, d: 3, v: 1e-20, total: "1e-20 " },
            { tag: "1.23456e-20 to 3", x: 1.23456e-20, d: 3, v: 1.23e-20, total: "1.23e-20 " },
            { tag: "12", x: 12, d: 2, v: 12, total: "12 " },
            { tag: "1e300 to 3", x: 1e300, d: 3, v: 1e300, total: "1e+300 " },
        ]
    }
    function test_prefixfy(data) {
        compare(Utils.prefixfy(data.x, data.d), data.v)
        compare(Utils.prefixfytotal(data.x, data.d), data.total)
    }

    function test_prefixfybyte() {
        compare(Utils.prefixbyte(1536), "Ki")
        compare(Utils.prefixfybyte(1536), 1.5)
        compare(Utils.prefixfybytetotal(3 * 1048576, 2), "3 Mi")
        compare(Utils.prefixfybytetotal(1000, 2), "1000 ")
    }

    function test_unitfy() {
        compare(Utils.unitfy(0.0025, "W"), "2.500 mW")
    }

    // What a number field shows.
    function test_fieldtext_data() {
        return [
            { x: 100000000, text: "100 M" },
            { x: 0.5, text: "500 m" },
            { x: 12, text: "12" },
            { x: 0, text: "0" },
            { x: 1000, text: "1000" },
            { x: 1000000, text: "1000 k" },
            { x: 1000000000, text: "1000 M" },
            { x: 999.5, text: "999.5" },
            { x: 1500, text: "1.5 k" },
            { x: 1e18, text: "1000 P" },
            { x: 1e21, text: "1000 E" },
            { x: 1e22, text: "1e+22" },
            { x: 1e-18, text: "1 a" },
            { x: -3e-6, text: "-3 u" },
            { x: 1 / 3, text: "333.333333333 m" },
            // too small for any prefix: never 0
            { x: 1e-19, text: "1e-19" },
            { x: 1e-20, text: "1e-20" },
            { x: -2.5e-21, text: "-2.5e-21" },
            { x: 1 / 3 * 1e-20, text: "3.33333333333e-21" },
            // too large for any prefix: finite, never Infinity
            { x: 1e300, text: "1e+300" },
            { x: -1e300, text: "-1e+300" },
            { x: 1.2345e299, text: "1.2345e+299" },
            { x: 1.7976931348623157e308, text: "1.7976931348623157e+308" },
        ]
    }
    function test_fieldtext(data) {
        compare(Utils.fieldtext(data.x), data.text)
    }

    function test_fieldtextbyte_data() {
        return [
            { x: 1048576, text: "1 Mi" }, { x: 1536, text: "1.5 Ki" }, { x: 512, text: "512" },
            { x: 1023, text: "1023" }, { x: 4294967296, text: "4 Gi" },
        ]
    }
    function test_fieldtextbyte(data) {
        compare(Utils.fieldtextbyte(data.x), data.text)
    }
}
