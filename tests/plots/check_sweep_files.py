"""Reads the oscilloscope sweeps that the saver wrote back with NumPy and
SciPy: every file has the shape its manifest gives (one row per sweep), each
sweep is a run of consecutive samples starting at a trigger, and the sweeps
come oldest first.

usage: check_sweep_files.py WRITER FOLDER
"""
import os
import shutil
import subprocess
import sys

import numpy as np
import scipy.io

PERIOD, RISE = 3000, 1700


def load(path):
    if path.endswith(".npy"):
        return np.load(path)
    if path.endswith(".mat"):
        return scipy.io.loadmat(path)["ov_array"]
    if path.endswith(".txt"):
        return np.loadtxt(path, delimiter=",", dtype=np.float32, ndmin=2)
    return np.fromfile(path, dtype="<f4")


def main():
    writer, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    subprocess.run([writer, folder], check=True)
    failures = []
    with open(os.path.join(folder, "manifest.txt")) as f:
        entries = [line.split() for line in f if line.strip()]
    if len(entries) != 7:
        failures.append(f"manifest has {len(entries)} entries, not 7")
    for name, rows, cols, *firsts in entries:
        rows, cols, firsts = int(rows), int(cols), [int(x) for x in firsts]
        got = load(os.path.join(folder, name))
        if name.endswith(".raw"):
            got = got.reshape(rows, cols)
        if got.shape != (rows, cols) or got.dtype != np.float32:
            failures.append(f"{name}: {got.dtype} {got.shape}, not float32 {(rows, cols)}")
            continue
        sweeps = got.T if cols == 1 else got
        if cols == 1:
            firsts = firsts[:1]
        if len(sweeps) != len(firsts):
            failures.append(f"{name}: {len(sweeps)} sweeps, manifest says {len(firsts)}")
            continue
        for i, (sweep, first) in enumerate(zip(sweeps, firsts)):
            want = np.arange(first, first + sweep.size, dtype=np.float32)
            if not np.array_equal(sweep, want):
                failures.append(f"{name}: sweep {i} is not {first}, {first + 1}, ...")
            if first % PERIOD != RISE:
                failures.append(f"{name}: sweep {i} starts at {first}, not at a rising edge")
        if cols > 1 and list(firsts) != sorted(firsts):
            failures.append(f"{name}: sweeps not oldest first: {firsts}")
        if cols > 1 and rows != 5:
            failures.append(f"{name}: {rows} sweeps, not the 5 kept")
    for line in failures:
        print(line)
    print(f"{len(entries)} files checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
