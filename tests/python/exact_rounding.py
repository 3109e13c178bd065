"""The correctly rounded roots of a*x**2 + b*x + c = 0 in a numpy binary
format, from exact rational and integer arithmetic alone: the tests'
reference, independent of the library. A root (p + s*sqrt(d)) / e, with
p, d, e rational and s = +-1, is scaled by 2**k and its floor found with
integer square roots, exactly, with whether anything is left below; that
is rounded to the format's places, ties to even, once."""

from fractions import Fraction
from math import isqrt

import numpy as np


def exact(x):
    """A finite numpy value as the rational it is."""
    return Fraction(*x.as_integer_ratio())


def scaled_floor(p, d, e, s, k):
    """floor(|v| * 2**k) for v = (p + s*sqrt(d)) / e, whether that is all
    of it, and v's sign: (n, exact, negative)."""
    # v * 2**k = (A + s*B*sqrt(G)) / R in integers.
    A = p.numerator * d.denominator * e.denominator
    B = p.denominator * e.denominator
    G = d.numerator * d.denominator
    R = e.numerator * p.denominator * d.denominator
    if k >= 0:
        A, B = A << k, B << k
    else:
        R <<= -k
    root = isqrt(B * B * G)  # floor(B * sqrt(G))
    whole = root * root == B * B * G
    # The numerator Y lies in [L, L + 1): at L where `whole`, else inside.
    if s > 0 or whole:
        L = A + s * root
    else:
        L = A - root - 1
    if R < 0:
        R, L = -R, (-L if whole else -L - 1)
    negative = L < 0
    if negative:
        L = -L if whole else -L - 1
    return L // R, whole and L % R == 0, negative


def rounded(p, d, e, s, dtype):
    """(p + s*sqrt(d)) / e rounded once to `dtype`, ties to even."""
    info = np.finfo(dtype)
    places, least, top = info.nmant, info.minexp, info.maxexp
    # A first scale from the sizes of the terms; then as many places as
    # the value needs, or enough for the smallest subnormal.
    size = max(p.numerator.bit_length() - p.denominator.bit_length(),
               (d.numerator.bit_length() - d.denominator.bit_length()) // 2)
    size -= e.numerator.bit_length() - e.denominator.bit_length()
    k = places + 4 - size
    while True:
        n, whole, negative = scaled_floor(p, d, e, s, k)
        if n == 0 and whole:
            return dtype(0)
        if n == 0 and k >= places + 4 - least:
            # Below a quarter of the smallest subnormal: a zero of its sign.
            return -dtype(0) if negative else dtype(0)
        if n == 0:
            k = places + 4 - least  # places down to the subnormals'
            continue
        exponent = max(n.bit_length() - 1 - k, least)
        ulp = exponent - places  # the place of the last bit kept
        below = k + ulp  # bits of n below it
        if below < 2:
            k += 2 - below
            continue
        kept, rest = n >> below, n & ((1 << below) - 1)
        half = 1 << (below - 1)
        if rest > half or (rest == half and not whole):
            kept += 1
        elif rest == half and kept & 1:
            kept += 1
        return from_integer(-kept if negative else kept, ulp, dtype, top)


def from_integer(m, ulp, dtype, top):
    """m * 2**ulp in `dtype`, m of the format's places at most: exact,
    or an infinity beyond the format."""
    if abs(m).bit_length() + ulp > top:
        return dtype(np.inf) * (1 if m > 0 else -1)
    value, place, rest = dtype(0), 0, abs(m)
    while rest:  # 32 bits at a time, each sum exact
        value += np.ldexp(dtype(rest & 0xFFFFFFFF), place)
        rest >>= 32
        place += 32
    value = np.ldexp(value, ulp)
    return -value if m < 0 else value


def roots(a, b, c, dtype):
    """The count and x1 <= x2 as the library's real roots give them."""
    nan = dtype(np.nan)
    if not all(np.isfinite(x) for x in (a, b, c)):
        return -2, nan, nan
    if a == 0:
        return -1, nan, nan
    a, b, c = exact(a), exact(b), exact(c)
    d = b * b - 4 * a * c
    if d < 0:
        return 0, nan, nan
    two_a = 2 * a
    first, second = (rounded(-b, d, two_a, s, dtype) for s in (-1, 1))
    if d == 0:
        return 1, first, first
    return 2, min(first, second), max(first, second)


def complex_roots(a, b, c, dtype):
    """As roots(), but for a negative discriminant 3, re and |im|."""
    count, x1, x2 = roots(a, b, c, dtype)
    if count != 0:
        return count, x1, x2
    a, b, c = exact(a), exact(b), exact(c)
    re = rounded(-b, Fraction(0), 2 * a, 1, dtype)
    im = rounded(Fraction(0), 4 * a * c - b * b, 2 * abs(a), 1, dtype)
    return 3, re, im
