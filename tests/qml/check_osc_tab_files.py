"""Reads back what the Oscilloscope tab saved on the emulated detector, with
NumPy and SciPy: the kept sweeps in each format ("sweeps_<SWEEPS>x<SIZE>.<suffix>")
and every automatically saved sweep ("auto/auto_<SIZE>_*.npy"). Each must
hold float32 sweeps of the size in its name, and each sweep must be a run of
consecutive samples of the sample buffer saved beside them ("buffer.npy").
The emulated signal repeats, so where in the buffer a sweep lies, and with it
the order of the sweeps, is not told by its samples.

usage: check_osc_tab_files.py FOLDER
"""
import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plots"))
from check_saved_sweeps import load  # noqa: E402


def position(buffer, sweep, tolerance):
    """Where sweep runs in buffer as consecutive samples, or None. Binary
    forms must match exactly; text keeps 6 significant digits."""
    n = sweep.size
    starts = np.flatnonzero(np.abs(buffer[: buffer.size - n + 1] - sweep[0]) <= tolerance)
    for start in starts:
        run = buffer[start : start + n]
        if np.array_equal(run, sweep) if tolerance == 0 else np.allclose(run, sweep, rtol=0, atol=tolerance):
            return int(start)
    return None


def check(name, got, rows, cols, buffer):
    if got.shape != (rows, cols) or got.dtype != np.float32:
        return [f"{name}: {got.dtype} {got.shape}, not float32 {(rows, cols)}"]
    tolerance = 1e-5 * float(np.abs(buffer).max()) if name.endswith(".txt") else 0
    failures = []
    for sweep in got.T if cols == 1 else got:
        if position(buffer, sweep, tolerance) is None:
            failures.append(f"{name}: a sweep is not a run of the buffer's samples")
    return failures


def main():
    folder = sys.argv[1]
    buffer = np.load(os.path.join(folder, "buffer.npy"))
    failures = []
    # One column of samples, oldest first.
    if buffer.dtype != np.float32 or buffer.ndim != 2 or buffer.shape[1] != 1 or not np.all(np.isfinite(buffer)):
        failures.append(f"buffer.npy: {buffer.dtype} {buffer.shape}, not a column of finite float32 samples")
    buffer = buffer.ravel()
    kept = [n for n in sorted(os.listdir(folder)) if n.startswith("sweeps_")]
    suffixes = sorted(os.path.splitext(n)[1] for n in kept)
    if suffixes != [".mat", ".npy", ".raw", ".txt"]:
        failures.append(f"kept sweeps saved as {kept}, not once in each format")
    for name in kept:
        rows, cols = (int(x) for x in re.match(r"sweeps_(\d+)x(\d+)\.", name).groups())
        failures += check(name, load(os.path.join(folder, name), rows, cols), rows, cols, buffer)
    auto = sorted(os.listdir(os.path.join(folder, "auto")))
    if len(auto) < 3:
        failures.append(f"{len(auto)} automatic saves, not 3 or more")
    for name in auto:
        size = int(re.match(r"auto_(\d+)_", name).group(1))
        got = load(os.path.join(folder, "auto", name), size, 1)
        failures += check("auto/" + name, got, size, 1, buffer)
    for line in failures:
        print(line)
    print(f"{len(kept)} sweep files and {len(auto)} automatic saves checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
