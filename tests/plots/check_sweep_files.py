"""Reads the oscilloscope sweeps that the saver wrote back with NumPy and
SciPy: every file has the shape its manifest gives (one row per sweep), each
sweep is a run of consecutive samples starting at a trigger, the sweeps come
oldest first and are the ones the manifest names.

usage: check_sweep_files.py WRITER FOLDER
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_saved_sweeps import check_sweeps, load  # noqa: E402

PERIOD, RISE, KEPT = 3000, 1700, 5


def main():
    writer, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    subprocess.run([writer, folder], check=True)
    failures = []
    with open(os.path.join(folder, "manifest.txt")) as f:
        entries = [line.split() for line in f if line.strip()]
    if len(entries) != 7:
        failures.append(f"manifest has {len(entries)} entries, not 7")
    for name, rows, cols, *want in entries:
        rows, cols, want = int(rows), int(cols), [int(x) for x in want]
        got = load(os.path.join(folder, name), rows, cols)
        found, firsts = check_sweeps(name, got, rows, cols, PERIOD, RISE)
        failures += found
        if firsts and firsts != want:
            failures.append(f"{name}: sweeps from {firsts}, manifest says {want}")
        if cols > 1 and rows != KEPT:
            failures.append(f"{name}: {rows} sweeps, not the {KEPT} kept")
    for line in failures:
        print(line)
    print(f"{len(entries)} files checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
