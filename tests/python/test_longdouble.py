"""The longdouble loops (x87's 64-bit format here, binary128 where long
double is that) against exact_rounding.py's roots, from rational and
integer arithmetic alone, on generated equations of every kind: roots far
apart and a few units apart, exact and double roots, roots beyond the
format and among its subnormals, on a midpoint and within a hair of one,
discriminants beyond the format, complex roots, and any finite values.
The same generator and reference in float64, whose loop the program's
roots hold already (test_quadratic.py), show the reference itself right."""

from fractions import Fraction

import numpy as np
import pytest

import exact_rounding
import quadratic

FORMATS = [np.float64]
if np.finfo(np.longdouble).nmant > np.finfo(np.float64).nmant:
    FORMATS.append(np.longdouble)


def generated(dtype, per, seed):
    """`per` equations of each kind, in `dtype`."""
    rng = np.random.default_rng(seed)
    info = np.finfo(dtype)
    bits, least, greatest = info.nmant + 1, info.minexp, info.maxexp - 1
    smallest = info.minexp - info.nmant  # the subnormals' place

    def value(mantissa, exponent):
        return exact_rounding.from_integer(int(mantissa), int(exponent),
                                           dtype, info.maxexp)

    def scaled(low, high):
        """Random values of every bit, exponents in [low, high)."""
        return [value(rng.choice([-1, 1]) *
                      (int(rng.integers(1 << 30, 1 << 31)) << (bits - 31) |
                       int(rng.integers(0, 1 << min(bits - 31, 62)))),
                      e - bits + 1)
                for e in rng.integers(low, high, per)]

    def rounded(x):
        return exact_rounding.rounded(x, Fraction(0), Fraction(1), 1, dtype)

    def short(width, low, high):
        return [value(rng.choice([-1, 1]) * rng.integers(1, 1 << width), e)
                for e in rng.integers(low, high, per)]

    kinds = []
    # One root far smaller than the other.
    kinds.append((scaled(-20, 20), scaled(10, greatest // 2), scaled(-20, 20)))
    # Two roots a few units apart, their sum and product rounded once.
    a, r1 = scaled(-30, 30), scaled(-40, 40)
    r2 = [np.nextafter(np.nextafter(np.nextafter(r, dtype(np.inf)),
                                    dtype(np.inf)), dtype(np.inf)) for r in r1]
    exact = exact_rounding.exact
    kinds.append((a, [rounded(-exact(x) * (exact(y) + exact(z)))
                      for x, y, z in zip(a, r1, r2)],
                  [rounded(exact(x) * exact(y) * exact(z))
                   for x, y, z in zip(a, r1, r2)]))
    # (m x - u)(n x - v) of short numbers; m = n, u = v a double root.
    m, u, n, v = (short(w, -3, 4) for w in (5, 12, 5, 12))
    n = [x if i % 4 == 0 else y for i, (x, y) in enumerate(zip(m, n))]
    v = [x if i % 4 == 0 else y for i, (x, y) in enumerate(zip(u, v))]
    kinds.append(([x * y for x, y in zip(m, n)],
                  [-(x * y + z * w) for x, y, z, w in zip(m, v, n, u)],
                  [x * y for x, y in zip(u, v)]))
    # Roots beyond the format, and among its subnormals.
    kinds.append((scaled(least, least + 60), scaled(-30, 30), scaled(-30, 30)))
    kinds.append((scaled(greatest - 60, greatest), scaled(-30, 30),
                  scaled(-30, 30)))
    # Roots on a midpoint: -b/a, a = 2, b an odd number of subnormals.
    kinds.append(([dtype(2) * rng.choice([-1, 1]) for _ in range(per)],
                  [value(rng.choice([-1, 1]) * (2 * rng.integers(0, 1 << 40) + 1),
                         smallest) for _ in range(per)],
                  [dtype(0)] * per))
    # Roots within a hair of a midpoint: a x^2 - c, sqrt(c/a) near one.
    kinds.append(near_midpoints(dtype, per, rng))
    # Discriminants beyond the format.
    kinds.append((scaled(least, greatest), scaled(greatest // 2, greatest),
                  scaled(least, greatest)))
    # Complex roots: c of a's sign, b small.
    a = scaled(-30, 30)
    kinds.append((a, scaled(-40, 0),
                  [abs(x) * np.sign(y) for x, y in zip(scaled(-10, 30), a)]))
    # Any finite values.
    kinds.append(tuple(scaled(smallest + bits, greatest + 1) for _ in range(3)))
    a, b, c = (np.array(sum((list(k[i]) for k in kinds), []), dtype)
               for i in range(3))
    a[::97] = 0  # not quadratic
    b[5::211], c[7::223] = np.nan, np.inf
    return a, b, c


def near_midpoints(dtype, count, rng):
    """Equations a x^2 - c = 0 whose root sqrt(c/a) lies within a tiny
    fraction of a unit of a midpoint between two values of the format: a
    and c integers of its places, from the continued fraction of m^2 /
    2^(2p), m an odd (p+1)-bit integer."""
    bits = np.finfo(dtype).nmant + 1
    found_a, found_c = [], []
    while len(found_a) < count:
        m = 2 * int(rng.integers(1 << 40, 1 << 41)) << (bits - 41) | 1
        num, den = m * m, 1 << (2 * bits)
        h0, h1, k0, k1 = 0, 1, 1, 0
        while den:
            q = num // den
            num, den = den, num - q * den
            h0, h1 = h1, q * h1 + h0
            k0, k1 = k1, q * k1 + k0
            if h1 >> bits or k1 >> bits:
                break
            error = abs(h1 * (1 << (2 * bits)) - k1 * m * m)
            if error and error << (bits + 8) < k1 * m * m:
                found_a.append(k1)
                found_c.append(h1)
                break
    top = np.finfo(dtype).maxexp
    as_value = [exact_rounding.from_integer(x, 0, dtype, top)
                for x in found_a + found_c]
    return as_value[:count], [dtype(0)] * count, [-x for x in as_value[count:]]


def same(x, y):
    """Equal, sign of zero too, or both NaN."""
    return ((x == y) & (np.signbit(x) == np.signbit(y))) | \
        (np.isnan(x) & np.isnan(y))


@pytest.mark.parametrize("dtype", FORMATS)
@pytest.mark.parametrize("name", ["roots", "complex_roots"])
def test_roots_are_the_exact_ones_rounded_once(dtype, name):
    a, b, c = generated(dtype, 200, 7)
    count, z1, z2 = getattr(quadratic, name)(a, b, c)
    reference = getattr(exact_rounding, name)
    expected = [reference(x, y, z, dtype) for x, y, z in zip(a, b, c)]
    assert np.array_equal(count, [e[0] for e in expected])
    first = np.array([e[1] for e in expected], dtype)
    second = np.array([e[2] for e in expected], dtype)
    if name == "roots":
        assert z1.dtype == dtype
        x1, x2 = z1, z2
    else:
        assert z1.dtype == np.result_type(dtype, np.complex64)
        pair = count == 3
        assert pair.sum() > 100
        assert same(z1.real[pair], z2.real[pair]).all()
        assert same(-z1.imag[pair], z2.imag[pair]).all()
        assert (z1.imag[~pair & (count > 0)] == 0).all()
        x1, x2 = z1.real, np.where(pair, z2.imag, z2.real)
    wrong = ~(same(x1, first) & same(x2, second))
    assert not wrong.any(), list(zip(a[wrong], b[wrong], c[wrong]))[:5]
    # The kinds: every count, roots beyond the format and subnormal ones.
    kinds = {-2, -1, 0, 1, 2} if name == "roots" else {-2, -1, 1, 2, 3}
    assert set(np.unique(count)) == kinds
    assert np.isinf(x1).any() or np.isinf(x2).any()
    tiny = np.finfo(dtype).tiny
    assert ((x1 != 0) & (abs(x1) < tiny)).any()
