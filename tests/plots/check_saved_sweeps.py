"""Reads every sweep file in a folder back with NumPy (and SciPy for MAT
files) and checks its shape and values: the samples of the sweeps hold their
own absolute positions, so each sweep must be a run of consecutive numbers
starting at a rising edge of the trigger input (position % PERIOD == RISE),
and the sweeps of one file must come oldest first.

usage: check_saved_sweeps.py FOLDER ROWS COLUMNS PERIOD RISE [COUNT]
COUNT, when given, is the number of files the folder must hold.
"""
import os
import sys

import numpy as np
import scipy.io


def load(path, rows, cols):
    """The array of a sweep file, by its suffix; raw files have no shape."""
    if path.endswith(".npy"):
        return np.load(path)
    if path.endswith(".mat"):
        # MAT keeps an array of several columns transposed (one sweep per
        # MAT column); turned back, it must equal the other forms.
        got = scipy.io.loadmat(path)["ov_array"]
        return got.T if cols > 1 else got
    if path.endswith(".txt"):
        return np.loadtxt(path, delimiter=",", dtype=np.float32, ndmin=2)
    return np.fromfile(path, dtype="<f4").reshape(rows, cols)


def check_sweeps(name, got, rows, cols, period, rise):
    """Failures of one file's array, and the first sample of each sweep. A
    single column is one sweep; otherwise each row is one."""
    if got.shape != (rows, cols) or got.dtype != np.float32:
        return [f"{name}: {got.dtype} {got.shape}, not float32 {(rows, cols)}"], []
    failures, firsts = [], []
    for sweep in got.T if cols == 1 else got:
        first = int(sweep[0])
        firsts.append(first)
        if not np.array_equal(sweep, np.arange(first, first + sweep.size, dtype=np.float32)):
            failures.append(f"{name}: a sweep from {first} is not consecutive samples")
        if first % period != rise:
            failures.append(f"{name}: a sweep starts at {first}, not at a rising edge")
    if firsts != sorted(firsts):
        failures.append(f"{name}: sweeps not oldest first: {firsts}")
    return failures, firsts


def main():
    folder = sys.argv[1]
    rows, cols, period, rise = (int(x) for x in sys.argv[2:6])
    count = int(sys.argv[6]) if len(sys.argv) > 6 else None
    names = sorted(os.listdir(folder))
    failures = []
    if count is not None and len(names) != count:
        failures.append(f"{len(names)} files, not {count}: {names}")
    for name in names:
        got = load(os.path.join(folder, name), rows, cols)
        failures += check_sweeps(name, got, rows, cols, period, rise)[0]
    for line in failures:
        print(line)
    print(f"{len(names)} files checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
