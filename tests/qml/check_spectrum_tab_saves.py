"""Runs the Spectrum tab's test on an emulated detector streaming a 100-kHz
sine at 1 MS/s, then reads the spectra that its save wrote with NumPy and
SciPy: every format holds the same rows of the FFT size the tab chose, and
each row peaks at the sine's bin.

usage: check_spectrum_tab_saves.py FOLDER COMMAND...
COMMAND runs with TESSIVANE_TEST_OUTPUT=FOLDER and writes spectra.npy,
spectra.mat, spectra.txt and spectra.raw there.
"""
import os
import shutil
import subprocess
import sys

import numpy as np
import scipy.io

folder, command = sys.argv[1], sys.argv[2:]
shutil.rmtree(folder, ignore_errors=True)
os.makedirs(folder)
subprocess.run(command, check=True, env=dict(os.environ, TESSIVANE_TEST_OUTPUT=folder))

# What the test sets: a resolution bandwidth of 10 Hz at 1 MS/s settles on
# 102400 samples (ten analysis frames), and two rows are kept.
rate, ftsize, rows, sine = 1e6, 102400, 2, 1e5
bins = ftsize // 2 + 1
peak = round(sine * ftsize / rate)

failures = []


def read(name):
    path = os.path.join(folder, name)
    if name.endswith(".npy"):
        got = np.load(path)
        if got.dtype != np.dtype("<f4"):
            failures.append(f"{name}: dtype {got.dtype}")
        return got
    if name.endswith(".mat"):
        got = scipy.io.loadmat(path)["ov_array"]
        # MAT keeps each row of bins as one column.
        return got.T if got.shape[0] == bins else got
    if name.endswith(".txt"):
        return np.atleast_2d(np.loadtxt(path, delimiter=",", dtype=np.float64))
    return np.fromfile(path, dtype="<f4").reshape(-1, bins)


reference = None
for name in ["spectra.npy", "spectra.mat", "spectra.txt", "spectra.raw"]:
    got = read(name)
    if got.shape != (rows, bins):
        failures.append(f"{name}: shape {got.shape}, not {(rows, bins)}")
        continue
    if not np.all(np.isfinite(got)) or np.any(got < 0):
        failures.append(f"{name}: powers that are not finite and positive")
        continue
    for r, row in enumerate(got):
        top = int(np.argmax(row[1:])) + 1
        if abs(top - peak) > 1:
            failures.append(f"{name}: row {r} peaks at bin {top}, not at the sine's bin {peak}")
        elif row[top] < 1e4 * np.median(row):
            failures.append(f"{name}: row {r} has no clear peak ({row[top]:.3g} over a median of {np.median(row):.3g})")
    if reference is None:
        reference = got
    else:
        # Text keeps six significant digits.
        rtol = 1e-5 if name.endswith(".txt") else 0
        if not np.allclose(got, reference, rtol=rtol, atol=1e-30):
            failures.append(f"{name}: differs from spectra.npy")

for f in failures:
    print("FAIL", f)
print(f"spectra of {rows} x {bins} checked, {len(failures)} failures")
sys.exit(1 if failures else 0)
