#!/usr/bin/python3
"""Reference analysis with SciPy for the peakeval benchmark.

Reads a chromatogram file of module 1 (the benchmark's input), and for every section of both
systems smooths the measurement with a moving average, finds the peaks with
scipy.signal.find_peaks, integrates each above a straight baseline between its bases with
the trapezoid rule and matches it to the nearest peak-table entry of its system within the
entry's retention tolerances.

Usage: scipy_peaks.py FILE [REPETITIONS]. Reading and analysis are timed together inside this
process, after the imports, REPETITIONS times (default 1). Prints the shortest of these times
in seconds, the peak count and the process's peak resident memory in kilobytes.
"""
import re
import resource
import sys
import time

import numpy as np
from scipy.ndimage import uniform_filter1d
from scipy.signal import find_peaks


def read(path):
    sections = {}
    table = {}
    rows = []
    name = None
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                name = line[1:-1]
                in_data = name.endswith(".Data")
                title = in_data
                continue
            if name is None:
                continue
            if name.endswith(".Data"):
                if title:
                    title = False
                    continue
                if line:
                    rows.append(line)
                continue
            m = re.match(r"HDX\d\.System(\d)\.Section(\d+)$", name)
            if m and "=" in line:
                key, value = line.split("=", 1)
                sections.setdefault((int(m.group(1)), int(m.group(2))), {})[key] = float(value)
            m = re.match(r"HDX\d\.PeakTableEntry(\d+)$", name)
            if m and "=" in line:
                key, value = line.split("=", 1)
                if key in ("PeakRet", "RetTolLef", "RetTolRig", "System"):
                    table.setdefault(int(m.group(1)), {})[key] = float(value)
    data = np.loadtxt(rows, dtype=np.int64)
    return sections, table, data


def match(table, system, retention):
    best, distance = None, None
    for k, e in table.items():
        if int(e["System"]) != system:
            continue
        d = retention - e["PeakRet"]
        if -e["RetTolLef"] <= d <= e["RetTolRig"] and (distance is None or abs(d) < distance):
            best, distance = k, abs(d)
    return best


def analyse(sections, table, data):
    peaks = 0
    for (system, _), p in sorted(sections.items()):
        meas = data[:, 1 if system == 1 else 3].astype(float)
        start, end = int(p["Start"] * 100), min(int(p["End"] * 100), len(meas))
        x = uniform_filter1d(meas[start:end], size=max(1, int(p["AVGDepth"])))
        if p["DetPeakPol"] != 0:
            x = -x
        found, props = find_peaks(x, prominence=p["MiHiPe"], width=max(1, int(p["MiWiPe"] / 10)))
        for apex, left, right in zip(found, props["left_bases"], props["right_bases"]):
            seg = x[left:right + 1]
            base = np.linspace(seg[0], seg[-1], len(seg))
            np.trapz(seg - base)
            match(table, system, (start + apex) / 100)
        peaks += len(found)
    return peaks


def main():
    path = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    best, peaks = None, 0
    for _ in range(repetitions):
        begin = time.perf_counter()
        sections, table, data = read(path)
        peaks = analyse(sections, table, data)
        elapsed = time.perf_counter() - begin
        best = elapsed if best is None else min(best, elapsed)
        del sections, table, data
    peak_kb = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"{best:.6f} {peaks} {peak_kb}")


if __name__ == "__main__":
    main()
