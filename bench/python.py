#!/usr/bin/python3
"""What the module's correctly rounded roots cost, beside numpy's own.

For a million equations of coefficients in [-100, 100], in float32, in
float64 and in longdouble: quadratic.roots, beside numpy's vectorised
textbook formula ((-b - np.sqrt(b*b - 4*a*c)) / (2*a) and its + twin,
which are neither correctly rounded nor safe from cancellation), each the
least of five runs; and np.roots in a loop over a thousand equations
(companion-matrix eigenvalues, one polynomial a call; numpy has none in
longdouble), per equation. Then, with the rounding of the float32
textbook roots against the correctly rounded ones, how many ulps off
they are.

Usage: PYTHONPATH=build/python bench/python.py
(or, with the package pip installed, that environment's python)
"""

import time

import numpy as np

import quadratic


def least_time(function, runs=5):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        function()
        best = min(best, time.perf_counter() - start)
    return best


def textbook(a, b, c):
    with np.errstate(all="ignore"):
        root = np.sqrt(b * b - 4 * a * c)
        return (-b - root) / (2 * a), (-b + root) / (2 * a)


def main():
    n = 1_000_000
    rng = np.random.default_rng(1217)
    print("%-40s %12s %14s" % ("", "ns an equation", "times textbook"))
    for dtype in (np.float32, np.float64, np.longdouble):
        a, b, c = (rng.uniform(-100, 100, n).astype(dtype) for _ in range(3))
        formula = least_time(lambda: textbook(a, b, c)) / n
        ours = least_time(lambda: quadratic.roots(a, b, c)) / n
        name = np.dtype(dtype).name
        print("%-40s %12.1f %14.2f" % ("textbook formula, " + name,
                                       formula * 1e9, 1.0))
        print("%-40s %12.1f %14.2f" % ("quadratic.roots, " + name,
                                       ours * 1e9, ours / formula))
        pairs = least_time(lambda: quadratic.complex_roots(a, b, c)) / n
        print("%-40s %12.1f %14.2f" % ("quadratic.complex_roots, " + name,
                                       pairs * 1e9, pairs / formula))
        if dtype == np.longdouble:
            continue  # np.roots' eigenvalues have no longdouble
        m = 1000
        loop = least_time(lambda: [np.roots([a[i], b[i], c[i]])
                                   for i in range(m)], runs=3) / m
        print("%-40s %12.1f %14.2f" % ("np.roots in a loop, " + name,
                                       loop * 1e9, loop / formula))
    # How far the float32 textbook roots are from the correctly rounded.
    a, b, c = (rng.uniform(-100, 100, n).astype(np.float32) for _ in range(3))
    count, x1, x2 = quadratic.roots(a, b, c)
    low, high = textbook(a, b, c)
    naive = np.where(a > 0, low, high)  # the smaller root
    real = count == 2
    ulps = np.abs(naive[real].view(np.int32).astype(np.int64) -
                  x1[real].view(np.int32).astype(np.int64))
    print("float32 textbook smaller root against the correctly rounded one,"
          " %d equations with two roots:" % real.sum())
    print("  exact %.1f %%, 1 ulp off %.1f %%, more %.1f %%, worst %d ulps"
          % (100 * np.mean(ulps == 0), 100 * np.mean(ulps == 1),
             100 * np.mean(ulps > 1), ulps.max()))


if __name__ == "__main__":
    main()
