"""Compares the FFT thread's spectra with NumPy's rfft of the same frames.

usage: check_fft_frames.py WRITER FOLDER
WRITER transforms sample frames and writes their inputs and outputs into
FOLDER with a manifest.
"""
import os
import shutil
import subprocess
import sys

import numpy as np

# Largest error allowed, relative to the largest bin of the spectrum.
TOLERANCE = {np.dtype("float32"): 2e-5, np.dtype("float64"): 1e-12}


def main():
    writer, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run([writer, folder], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, QT_LOGGING_RULES="*.debug=false"))
    failures = []
    count = 0
    alignments = set()
    with open(os.path.join(folder, "manifest.txt")) as manifest:
        for line in manifest:
            name_in, name_out, points, alignment = line.split()
            n = int(points)
            x = np.load(os.path.join(folder, name_in))[:, 0]
            y = np.load(os.path.join(folder, name_out))[:, 0]
            alignments.add((x.dtype, int(alignment)))
            want = np.fft.rfft(x.astype(np.float64))
            got = y[0::2].astype(np.float64) + 1j * y[1::2].astype(np.float64)
            count += 1
            if got.shape != (n // 2 + 1,):
                failures.append(f"{name_out}: {got.shape[0]} bins, not {n // 2 + 1}")
                continue
            error = np.max(np.abs(got - want)) / np.max(np.abs(want))
            if error > TOLERANCE[x.dtype]:
                failures.append(f"{name_out}: largest error {error:.3g} of the largest bin")
    if (np.dtype("float32"), 8) not in alignments:
        failures.append("no float frame off the 16-byte grid was transformed")
    for f in failures:
        print("FAIL", f)
    print(f"{count - len(failures)} passed, {len(failures)} failed")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
