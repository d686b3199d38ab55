"""Reads the spectra that the spectrum's save wrote back with NumPy and SciPy
and checks them against NumPy's own average of the FFT frames: the mean over
five frames of ft2psd |X|^2, doubled in every bin but bin 0 when
single-sided, NaN powers counted as 0.

usage: check_spectrum_files.py FOLDER WRITER [ARGS...]
The command WRITER ARGS... FOLDER writes the frames, the saved spectra and a
manifest into FOLDER; each saved file holds one row, the average of frames
5 to 9.
"""
import os
import shutil
import subprocess
import sys

import numpy as np
import scipy.io

folder, command = sys.argv[1], sys.argv[2:]
first = 5
shutil.rmtree(folder, ignore_errors=True)
subprocess.run(command + [folder], check=True)

failures = []
checked = 0
with open(os.path.join(folder, "manifest.txt")) as manifest:
    lines = [line.split() for line in manifest if line.strip()]
if not lines:
    sys.exit("no spectra were written")

for frames_path, saved, navgs, singlesided, ft2psd, precision in lines:
    navgs, singlesided, ft2psd = int(navgs), bool(int(singlesided)), float(ft2psd)
    frames = np.load(frames_path)
    x = frames[first:first + navgs, 0::2].astype(np.float64) + 1j * frames[first:first + navgs, 1::2]
    power = np.abs(x) ** 2
    power[np.isnan(power)] = 0
    want = ft2psd * power.mean(axis=0)
    if singlesided:
        want[1:] *= 2
    want = want.astype(np.float32).reshape(1, -1)

    if saved.endswith(".npy"):
        got = np.load(saved)
        if got.dtype != np.dtype("<f4"):
            failures.append(f"{saved}: dtype {got.dtype}")
    elif saved.endswith(".mat"):
        # MAT keeps a row of several bins as one MAT column.
        got = scipy.io.loadmat(saved)["ov_array"]
        if want.shape[1] > 1:
            got = got.T
    elif saved.endswith(".txt"):
        got = np.atleast_2d(np.loadtxt(saved, delimiter=",", dtype=np.float64))
    else:
        got = np.fromfile(saved, dtype="<f4").reshape(-1, want.shape[1])
    # Text keeps six significant digits; the binary forms hold floats, each
    # frame's average rounded to a float once more.
    rtol = 1e-5 if saved.endswith(".txt") else 1e-6
    if got.shape != want.shape:
        failures.append(f"{saved}: shape {got.shape}, not {want.shape}")
    elif not np.allclose(got, want, rtol=rtol, atol=0):
        worst = np.max(np.abs(got - want) / np.abs(want))
        failures.append(f"{saved}: differs from NumPy's average (worst relative {worst:.3g})")
    checked += 1

for f in failures:
    print("FAIL", f)
print(f"{checked - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
