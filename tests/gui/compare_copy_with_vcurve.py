#!/usr/bin/env python3
"""Compares the table that the program's grid copied (Ctrl+C, written by the
program test to a file) with the native vcurve's CSV for the same inputs:
the crest example with 100 segments.

    compare_copy_with_vcurve.py <copied-table-file> <native-vcurve>

The copy is tab-separated with a header row of the grid's own; it is turned
into vcurve's CSV form (leading blanks dropped, fields with a comma or a
quote quoted) and compared line by line, line ends aside."""
import subprocess
import sys

INPUTS = ["--g1", "0.02", "--g2", "-0.03", "--length", "100", "--elevation", "100",
          "--station", "1000", "--count", "100", "--separator", ".", "--format", "csv"]


def csv_field(text):
    text = text.lstrip(" ")
    if not any(c in text for c in ',"\n'):
        return text
    return '"' + text.replace('"', '""') + '"'


def main():
    copied_path, vcurve = sys.argv[1], sys.argv[2]
    try:
        native = subprocess.run([vcurve] + INPUTS, check=True, capture_output=True).stdout
    except FileNotFoundError:
        sys.exit(f"FAIL: no native vcurve at {vcurve} (scripts/test-native.sh builds it)")
    try:
        with open(copied_path, "rb") as f:
            copied = f.read().decode("utf-8")
    except FileNotFoundError:
        sys.exit(f"FAIL: {copied_path} is missing: the program test did not copy the table")
    rows = [line for line in copied.replace("\r\n", "\n").split("\n") if line][1:]
    got = [",".join(csv_field(cell) for cell in row.split("\t")) for row in rows]
    want = native.decode("utf-8").replace("\r\n", "\n").rstrip("\n").split("\n")[1:]
    if len(want) != 101:
        sys.exit(f"FAIL: the native vcurve gave {len(want)} points, not 101")
    if got != want:
        for i, (g, w) in enumerate(zip(got, want)):
            if g != w:
                sys.exit(f"FAIL: point row {i + 1} differs\n  copied: {g}\n  native: {w}")
        sys.exit(f"FAIL: {len(got)} rows copied, {len(want)} from the native vcurve")
    print(f"the copied table equals the native vcurve's {len(want)} rows")


if __name__ == "__main__":
    main()
