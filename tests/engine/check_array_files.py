"""Reads the arrays that the array-file writer wrote back with NumPy and
SciPy and checks that they hold exactly the data written.

usage: check_array_files.py WRITER FOLDER
WRITER is the program that writes the samples and a manifest into FOLDER.
"""
import os
import shutil
import subprocess
import sys

import numpy as np
import scipy.io

DTYPES = {"u1": np.dtype("<u1"), "f4": np.dtype("<f4"), "f8": np.dtype("<f8")}
failures = []


def fail(name, why):
    failures.append(f"{name}: {why}")


def expected_array(folder, dtype, rows, cols, reference):
    if reference.startswith("arange:"):
        first = int(reference.split(":")[1])
        return np.arange(first, first + rows * cols).astype(dtype).reshape(rows, cols)
    raw = np.fromfile(os.path.join(folder, reference), dtype=dtype)
    return raw.reshape(rows, cols)


def same(a, b):
    """Equal shape, dtype and bits (so -0.0 and NaN compare as written)."""
    return a.shape == b.shape and a.dtype == b.dtype and a.tobytes() == b.tobytes()


def check_npy(path, want):
    got = np.load(path)
    if not same(got, want):
        return f"numpy.load gave {got.dtype} {got.shape}, not {want.dtype} {want.shape} or other values"
    with open(path, "rb") as f:
        head = f.read(10)
    length = head[8] | (head[9] << 8)
    if (10 + length) % 16:
        return f"data start at {10 + length}, not on a 16-byte boundary"
    return None


def check_mat(path, want):
    got = scipy.io.loadmat(path)["ov_array"]
    if got.dtype != want.dtype:
        return f"scipy.io.loadmat gave class {got.dtype}, not {want.dtype}"
    # Written as it comes: an array of several columns is stored transposed,
    # one MAT column per row.
    if want.shape[1] > 1:
        want = want.T
    if got.shape != want.shape or got.tobytes() != np.ascontiguousarray(want).tobytes():
        return f"scipy.io.loadmat gave {got.shape}, not {want.shape}, or other values"
    with open(path, "rb") as f:
        text = f.read(116).rstrip(b"\0")
    if text != b"MATLAB 5.0 MAT-file, saved from Orvantec Tessivane.":
        return f"header text {text!r}"
    return None


def check_txt(path, want):
    with open(path, "rb") as f:
        content = f.read()
    lines = content.split(b"\r\n")
    if lines[-1] != b"":
        return "last line not ended by CR LF"
    lines = lines[:-1]
    if len(lines) != want.shape[0]:
        return f"{len(lines)} lines, not {want.shape[0]}"
    for r, line in enumerate(lines):
        fields = line.decode("ascii").split(", ")
        if len(fields) != want.shape[1]:
            return f"line {r} has {len(fields)} values"
        for c, field in enumerate(fields):
            v = want[r, c]
            text = str(int(v)) if want.dtype == np.uint8 else "%g" % float(v)
            if field != text:
                return f"line {r} value {c} reads {field!r}, not {text!r}"
    if want.size:
        got = np.loadtxt(path, delimiter=",", ndmin=2)
        if not np.array_equal(got, np.array([[float("%g" % v) for v in row] for row in want.astype(float)])):
            return "numpy.loadtxt reads other values"
    return None


def check_raw(path, want):
    got = np.fromfile(path, dtype=want.dtype)
    if got.tobytes() != np.ascontiguousarray(want).tobytes():
        return "raw bytes differ"
    return None


def main():
    writer, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run([writer, folder], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, QT_LOGGING_RULES="*.debug=false"))
    checks = {".npy": check_npy, ".mat": check_mat, ".txt": check_txt, ".bin": check_raw}
    count = 0
    with open(os.path.join(folder, "manifest.txt")) as manifest:
        for line in manifest:
            name, dtype, rows, cols, reference = line.split()
            want = expected_array(folder, DTYPES[dtype], int(rows), int(cols), reference)
            try:
                why = checks[os.path.splitext(name)[1]](os.path.join(folder, name), want)
            except Exception as e:  # a reader that refuses the file
                why = f"{type(e).__name__}: {e}"
            if why:
                fail(name, why)
            count += 1
    for f in failures:
        print("FAIL", f)
    print(f"{count - len(failures)} passed, {len(failures)} failed")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
