#!/usr/bin/python3
"""Checks libov's filter designs and processors against SciPy.

Runs the dump tool given as the first argument and compares:
- every design's frequency response with scipy.signal.butter / cheby1 and
  the audio-EQ cookbook formulas, at a set of frequencies;
- every filter mode's processor output, built by name, with the calibrated
  input run through the reference design (scipy.signal.sosfilt), the running
  mean of the rectangular FIR, or the calibration alone.
Prints one line per failure and a summary; exits non-zero on any failure.
"""
import json
import subprocess
import sys

import numpy as np
from scipy import signal

# Every IIR design is clamped just below Nyquist.
MAX_NORMALISED = 0.499999
RIPPLE_DB = 0.05
RBJ_Q = 1.0

failures = []


def fail(text):
    failures.append(text)
    print("FAIL " + text)


def rbj(band, fn, q):
    w0 = 2 * np.pi * fn
    cosw, alpha = np.cos(w0), np.sin(w0) / (2 * q)
    if band == "low":
        b = [(1 - cosw) / 2, 1 - cosw, (1 - cosw) / 2]
    else:
        b = [(1 + cosw) / 2, -(1 + cosw), (1 + cosw) / 2]
    a = [1 + alpha, -2 * cosw, 1 - alpha]
    return np.array([np.concatenate([np.array(b) / a[0], np.array(a) / a[0]])])


def reference_sos(kind, band, order, fn, ripple=RIPPLE_DB, q=RBJ_Q):
    fn = min(fn, MAX_NORMALISED)
    if kind == "butter":
        return signal.butter(order, 2 * fn, btype=band + "pass", output="sos")
    if kind == "cheby1":
        return signal.cheby1(order, ripple, 2 * fn, btype=band + "pass", output="sos")
    if kind == "rbj":
        return rbj(band, fn, q)
    raise ValueError(kind)


def ours_sos(sections):
    return np.array([[b0, b1, b2, 1.0, a1, a2] for b0, b1, b2, a1, a2 in sections])


def check_designs(designs):
    for d in designs:
        fn = d["fc"] / d["fs"]
        label = "%s %s-pass order %d at %.6g" % (d["kind"], d["band"], d["order"], fn)
        ref = reference_sos(d["kind"], d["band"], d["order"], fn, d["ripple"], d["q"])
        ours = ours_sos(d["sections"])
        if len(ours) != (d["order"] + 1) // 2:
            fail("%s: %d sections" % (label, len(ours)))
            continue
        fc = min(fn, MAX_NORMALISED)
        freqs = np.unique(np.concatenate([
            np.linspace(0, 0.5, 257),
            fc * np.array([0.5, 0.9, 0.99, 1.0, 1.01, 1.1, 2.0]),
            np.geomspace(1e-6, 0.5, 64),
        ]))
        freqs = freqs[freqs <= 0.5]
        _, h_ref = signal.sosfreqz(ref, worN=2 * np.pi * freqs)
        _, h_ours = signal.sosfreqz(ours, worN=2 * np.pi * freqs)
        err = np.abs(h_ours - h_ref)
        # At the clamp the poles lie some 1e-6 from z = -1, where the rounding
        # of either side moves the response near Nyquist by a few 1e-6.
        rtol = 1e-5 if fc > 0.49 else 1e-7
        bound = rtol * np.abs(h_ref) + 1e-10
        if np.any(err > bound):
            i = int(np.argmax(err / bound))
            fail("%s: response at f=%.6g is %r, SciPy %r" % (label, freqs[i], h_ours[i], h_ref[i]))


# mode name -> (kind, band, order, normalised-cutoff divisor)
IIR_MODES = {
    "badbutter2": ("butter", "low", 1, 2),
    "badbutter4": ("butter", "low", 1, 4),
    "badbutter8": ("butter", "low", 1, 8),
    "butterdfI2": ("butter", "low", 2, 1),
    "butterdfII2": ("butter", "low", 2, 1),
    "buttertdfI2": ("butter", "low", 2, 1),
    "buttertdfII2": ("butter", "low", 2, 1),
    "butterworth2": ("butter", "low", 2, 1),
    "butterworth4": ("butter", "low", 4, 1),
    "butterworth6": ("butter", "low", 6, 1),
    "butterworth8": ("butter", "low", 8, 1),
    "rbj": ("rbj", "low", 2, 1),
    "chebyI2": ("cheby1", "low", 2, 1),
    "chebyI4": ("cheby1", "low", 4, 1),
    "chebyI6": ("cheby1", "low", 6, 1),
    "chebyI8": ("cheby1", "low", 8, 1),
    "hp_rbj": ("rbj", "high", 2, 1),
    "hp_butterworth2": ("butter", "high", 2, 1),
    "hp_butterworth4": ("butter", "high", 4, 1),
}
FIR_MODES = {"fir", "fir_rect"}


def check_runs(runs):
    seen = set()
    for r in runs:
        mode, dtype = r["mode"], np.float32 if r["type"] == "float" else np.float64
        seen.add(mode)
        label = "%s (%s) at fc/fs=%.6g" % (mode, r["type"], r["fc"] / r["fs"])
        if r["result"] != 0:
            fail("%s: build returned %d" % (label, r["result"]))
            continue
        words = np.array(r["words"], dtype=np.uint16)
        x = (words & 0x3FFF).astype(dtype) * dtype(r["scale"]) + dtype(r["offset"])
        out = np.array(r["out"])
        if mode in IIR_MODES:
            kind, band, order, divisor = IIR_MODES[mode]
            sos = reference_sos(kind, band, order, r["fc"] / r["fs"] / divisor)
            ref = signal.sosfilt(sos, x.astype(np.float64))
        elif mode in FIR_MODES:
            taps = max(1, int(r["fs"] / r["fc"]))
            padded = np.concatenate([np.zeros(taps - 1), x.astype(np.float64)])
            ref = np.convolve(padded, np.full(taps, 1.0 / taps), mode="valid")
        elif mode == "none":
            ref = x.astype(np.float64)
        else:
            fail("%s: no reference for this mode" % label)
            continue
        scale = np.max(np.abs(x.astype(np.float64)))
        tol = (5e-6 if dtype == np.float32 else 1e-10) * scale
        err = np.abs(out - ref)
        if not np.all(err <= tol):
            i = int(np.argmax(err))
            fail("%s: output %d is %.17g, reference %.17g" % (label, i, out[i], ref[i]))
    missing = (set(IIR_MODES) | FIR_MODES | {"none"}) - seen
    for mode in sorted(missing):
        fail("mode %s was not run" % mode)


def main():
    dump = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    data = json.loads(dump)
    check_designs(data["designs"])
    check_runs(data["runs"])
    checked = len(data["designs"]) + len(data["runs"])
    print("%d passed, %d failed" % (checked - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
