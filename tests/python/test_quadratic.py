"""The numpy ufuncs of the module against the program's correctly rounded
roots (--accurate --hex --batch), bit for bit, on generated equations of
every kind, in float32 and float64, real and complex; numpy's dtype
rules, broadcasting, out=, where=, strided and empty arrays, the
coefficients that have no roots; out= arrays that would round a root
twice, refused; the ufuncs' own documentation and numpy's ways with a
ufunc; and threads solving at once."""

import os
import pickle
import pydoc
import subprocess
import threading

import numpy as np
import pytest

import quadratic

PROGRAM = os.environ["QUADRATIC_BINARY"]


def generated(dtype, count, seed):
    """Coefficients of the kinds that are hard to solve right: roots far
    apart or a few units apart, exact and double roots, roots beyond the
    format or below it, on a rounding midpoint, discriminants beyond the
    format, complex roots, and any finite values."""
    rng = np.random.default_rng(seed)
    info = np.finfo(dtype)
    least, greatest = int(np.log2(info.smallest_subnormal)), info.maxexp - 1
    per = count // 8

    def scaled(low, high, n):
        signs = rng.choice([-1.0, 1.0], n)
        return (signs * rng.uniform(1, 2, n) *
                np.exp2(rng.integers(low, high, n).astype(float))).astype(dtype)

    def small(bits, low, high, n):
        return (rng.choice([-1.0, 1.0], n) * rng.integers(1, 2 ** bits, n) *
                np.exp2(rng.integers(low, high, n).astype(float))).astype(dtype)

    parts = []
    # One root far smaller than the other.
    parts.append((scaled(-20, 20, per), scaled(10, greatest // 2, per),
                  scaled(-20, 20, per)))
    # Two roots a few units apart, their sum and product rounded once.
    r1 = scaled(-40, 40, per)
    r2 = r1.copy()
    for _ in range(3):
        r2 = np.nextafter(r2, dtype(np.inf))
    a = scaled(-30, 30, per)
    wide = np.longdouble
    parts.append((a, (-wide(a) * (wide(r1) + wide(r2))).astype(dtype),
                  (wide(a) * wide(r1) * wide(r2)).astype(dtype)))
    # (m x - u)(n x - v) of short numbers; m = n, u = v a double root.
    m, u = small(5, -2, 3, per), small(8, -3, 4, per)
    twice = rng.integers(0, 4, per) == 0
    n = np.where(twice, m, small(5, -2, 3, per))
    v = np.where(twice, u, small(8, -3, 4, per))
    parts.append(((m * n).astype(dtype), (-(m * v + n * u)).astype(dtype),
                  (u * v).astype(dtype)))
    # Roots beyond the format, or below it.
    parts.append((scaled(least, least + 49, per), scaled(-30, 30, per),
                  scaled(-30, 30, per)))
    # Roots on a rounding midpoint: -b/a, a = 2, b an odd subnormal.
    odd = (2 * rng.integers(0, 2 ** (info.nmant - 1), per) + 1).astype(float)
    parts.append((np.full(per, 2, dtype) * rng.choice([-1, 1], per),
                  (rng.choice([-1.0, 1.0], per) * odd *
                   np.exp2(float(least))).astype(dtype),
                  np.zeros(per, dtype)))
    # Discriminants beyond the format.
    parts.append((scaled(least, greatest, per),
                  scaled(greatest // 2, greatest, per),
                  scaled(least, greatest, per)))
    # Complex roots: c of a's sign, b small.
    a = scaled(-30, 30, per)
    parts.append((a, scaled(-40, 0, per),
                  (np.sign(a) * np.abs(scaled(-10, 30, per))).astype(dtype)))
    # Any finite values.
    bits = rng.integers(0, 2 ** (8 * np.dtype(dtype).itemsize - 1),
                        (3, count - 7 * per), dtype=np.int64)
    bits = bits.astype(np.uint64 if dtype == np.float64 else np.uint32)
    values = bits.view(dtype) if dtype == np.float64 else \
        bits.astype(np.uint32).view(np.float32)
    values = np.where(np.isfinite(values), values, dtype(1))
    values = values * rng.choice([-1, 1], values.shape).astype(dtype)
    parts.append(tuple(values))
    a, b, c = (np.concatenate([p[i] for p in parts]).astype(dtype)
               for i in range(3))
    a[::997] = 0  # not quadratic
    return a, b, c


def program_roots(a, b, c, dtype, complex_roots):
    """The program's count, x1 <= x2, or re and |im|, for each equation."""
    options = ["--accurate", "--hex", "--batch"]
    if dtype == np.float64:
        options.append("--double")
    if complex_roots:
        options.append("--complex")
    lines = "".join("%s %s %s\n" % (float(x).hex(), float(y).hex(),
                                    float(z).hex())
                    for x, y, z in zip(a, b, c))
    out = subprocess.run([PROGRAM] + options, input=lines, text=True,
                         capture_output=True, check=True).stdout
    count = np.empty(len(a), np.int32)
    first = np.full(len(a), np.nan, dtype)
    second = np.full(len(a), np.nan, dtype)
    for i, line in enumerate(out.splitlines()):
        if line.startswith("a jest rowne 0"):
            count[i] = -1
        elif line == "brak rozwiazan":
            count[i] = 0
        elif line.startswith("x = "):
            count[i] = 1
            first[i] = second[i] = float.fromhex(line[4:])
        elif line.endswith("i"):  # x1 = R - Ii v x2 = R + Ii
            count[i] = 3
            real, imaginary = line.split(" v ")[0][5:].split(" ")[::2]
            first[i] = float.fromhex(real)
            second[i] = abs(float.fromhex(imaginary[:-1]))
        else:
            x1, x2 = (float.fromhex(t) for t in line[5:].split(" v x2 = "))
            count[i] = 2
            first[i], second[i] = min(x1, x2), max(x1, x2)
    return count, first, second


def same_bits(x, y):
    """Equal bit for bit, NaN for NaN; complex values part by part."""
    x, y = np.ascontiguousarray(x), np.ascontiguousarray(y)
    if np.iscomplexobj(x):
        return same_bits(x.real, y.real) & same_bits(x.imag, y.imag)
    unsigned = np.uint64 if x.dtype == np.float64 else np.uint32
    return (x.view(unsigned) == y.view(unsigned)) | (np.isnan(x) & np.isnan(y))


@pytest.mark.parametrize("dtype", [np.float32, np.float64])
def test_real_roots_are_the_programs(dtype):
    a, b, c = generated(dtype, 16000, 1)
    count, x1, x2 = quadratic.roots(a, b, c)
    assert x1.dtype == dtype and x2.dtype == dtype and count.dtype == np.int32
    expected = program_roots(a, b, c, dtype, False)
    assert np.array_equal(count, expected[0])
    assert same_bits(x1, expected[1]).all()
    assert same_bits(x2, expected[2]).all()
    # The kinds: every count, and roots beyond the format.
    assert set(np.unique(count)) == {-1, 0, 1, 2}
    assert np.isinf(x1).any()


@pytest.mark.parametrize("dtype", [np.float32, np.float64])
def test_complex_roots_are_the_programs(dtype):
    a, b, c = generated(dtype, 16000, 2)
    count, z1, z2 = quadratic.complex_roots(a, b, c)
    assert z1.dtype == np.result_type(dtype, np.complex64)
    expected, first, second = program_roots(a, b, c, dtype, True)
    assert np.array_equal(count, expected)
    pair = count == 3
    assert pair.sum() > 1000
    # The program writes a zero real part as 0, whatever its sign.
    assert ((z1.real[pair] == first[pair])).all()
    assert same_bits(z2.imag[pair], second[pair]).all()
    assert same_bits(-z1.imag[pair], second[pair]).all()
    assert same_bits(z1.real[pair], z2.real[pair]).all()
    real = (count == 1) | (count == 2)
    assert same_bits(z1.real[real], first[real]).all()
    assert same_bits(z2.real[real], second[real]).all()
    assert (z1.imag[real] == 0).all() and (z2.imag[real] == 0).all()
    none = ~pair & ~real
    assert np.isnan(z1[none]).all() and np.isnan(z2[none]).all()


def test_float32_is_solved_as_float32():
    """Not through double: the float32 loop's roots are the program's
    float ones, where the double roots rounded to float32 are not."""
    a, b, c = near_float_midpoints()
    count, x1, x2 = quadratic.roots(a, b, c)
    assert x1.dtype == np.float32
    expected = program_roots(a, b, c, np.float32, False)
    assert same_bits(x1, expected[1]).all() and same_bits(x2, expected[2]).all()
    _, d1, d2 = quadratic.roots(a.astype(np.float64), b.astype(np.float64),
                                c.astype(np.float64))
    twice = np.concatenate([d1, d2]).astype(np.float32)
    assert not same_bits(np.concatenate([x1, x2]), twice).all()


def near_float_midpoints():
    """Equations a x^2 - c = 0 whose root sqrt(c/a) lies within 2^-54 of a
    midpoint between two float32 values: a and c float32, found from the
    continued fraction of m^2 / 2^48, m an odd 25-bit integer. Rounded to
    double, such a root lands on the midpoint, and then to float32 by the
    tie rule; rounded once, it goes the way it lies."""
    rng = np.random.default_rng(3)
    found_a, found_c = [], []
    while len(found_a) < 8:
        m = int(2 * rng.integers(2 ** 23, 2 ** 24) + 1)  # m / 2^24 in [1, 2)
        target = (m * m, 1 << 48)  # (m / 2^24)^2 = m^2 / 2^48
        # Convergents p/q of target, q and p below 2^24.
        num, den = target
        h0, h1, k0, k1 = 0, 1, 1, 0
        while den:
            q = num // den
            num, den = den, num - q * den
            h0, h1 = h1, q * h1 + h0
            k0, k1 = k1, q * k1 + k0
            if h1 >= 2 ** 24 or k1 >= 2 ** 24:
                break
            c_int, a_int = h1, k1
            # |c/a - m^2/2^48| relative to it, against 2^-53.
            error = abs(c_int * (1 << 48) - a_int * m * m)
            if error * 2 ** 53 < a_int * m * m and error != 0:
                found_a.append(float(a_int))
                found_c.append(float(c_int))
                break
    return (np.array(found_a, np.float32), np.zeros(len(found_a), np.float32),
            -np.array(found_c, np.float32))


def test_promotion_and_refused_dtypes():
    f32, f64 = np.float32(1), np.float64(1)
    assert quadratic.roots(f32, np.float32(-3), f32)[1].dtype == np.float32
    assert quadratic.roots(f32, np.float64(-3), f32)[1].dtype == np.float64
    assert quadratic.roots(1, -3, 2)[1].dtype == np.float64
    assert quadratic.roots(np.float16(1), np.float16(-3),
                           np.float16(2))[1].dtype == np.float32
    assert quadratic.complex_roots(f32, f32, f32)[1].dtype == np.complex64
    assert quadratic.complex_roots(f64, f64, f64)[1].dtype == np.complex128
    wide = np.longdouble
    assert quadratic.roots(wide(1), f64, f32)[1].dtype == wide
    assert quadratic.complex_roots(wide(1), f64, f64)[1].dtype == np.clongdouble
    for refused in (np.complex128(1), np.array([1], object)):
        with pytest.raises(TypeError):
            quadratic.roots(refused, f64, f64)
    assert quadratic.__version__ == os.environ["QUADRATIC_VERSION"]
    assert "(2, 1.0, 2.0)" in quadratic.roots.__doc__
    assert "complex" in quadratic.complex_roots.__doc__


# Coefficients' type, ufunc, out= types (None where not given), and
# whether the call is refused: an out= array for a root must hold the
# loop's roots exactly; the count may go into any integer type.
OUT_CASES = [
    (np.float64, "roots", (np.int32, np.float32, np.float32), True),
    (np.float64, "roots", (None, np.float32, None), True),
    (np.float64, "roots", (None, None, np.float16), True),
    (np.float32, "roots", (None, np.float16, None), True),
    (np.float64, "complex_roots", (None, np.complex64, None), True),
    (np.longdouble, "roots", (None, np.float64, None), True),
    (np.longdouble, "complex_roots", (None, None, np.complex128), True),
    (np.float64, "roots", (np.int8, np.float64, np.longdouble), False),
    (np.float32, "roots", (np.int64, np.float64, np.float32), False),
    (np.float32, "complex_roots", (None, np.complex128, np.complex64), False),
]


@pytest.mark.parametrize("dtype, name, outs, refused", OUT_CASES)
def test_out_arrays_that_would_round_twice_are_refused(dtype, name, outs,
                                                        refused):
    a, b, c = near_float_midpoints()
    a, b, c = a.astype(dtype), b.astype(dtype), c.astype(dtype)
    ufunc = getattr(quadratic, name)
    given = tuple(None if t is None else np.zeros(a.size, t) for t in outs)
    for call in (lambda: ufunc(a, b, c, out=given),
                 lambda: ufunc(a, b, c, *given)):
        if refused:
            with pytest.raises(TypeError, match="rounded a second time"):
                call()
            assert not any(g.any() for g in given if g is not None)
        else:
            results = call()
            alone = ufunc(a, b, c)
            for got, expected in zip(results, alone):
                assert got.astype(expected.dtype).tobytes() == \
                    expected.tobytes()


def test_out_arrays_of_the_loop_numpy_chooses_for_scalars():
    """A Python float beside float32 arrays leaves them float32, as numpy
    promotes; the float32 roots are then theirs to hold."""
    a, b, c = near_float_midpoints()
    x1 = np.zeros(a.size, np.float32)
    quadratic.roots(a, b, -1.5, out=(None, x1, None))
    assert same_bits(x1, quadratic.roots(a, b, np.float32(-1.5))[1]).all()
    with pytest.raises(TypeError):
        quadratic.roots(a.astype(np.float64), 0.0, -1.5, out=(None, x1, None))


@pytest.mark.parametrize("name", ["roots", "complex_roots"])
def test_a_ufunc_with_its_own_signature_first(name):
    ufunc = getattr(quadratic, name)
    signature = name + "(a, b, c, /, out=(None, None, None), *, where=True, ...)"
    assert ufunc.__doc__.splitlines()[0] == signature
    shown = pydoc.render_doc(ufunc, renderer=pydoc.plaintext).splitlines()
    assert shown[3].strip() == signature
    assert not any("x1, x2, x3" in line for line in shown)
    # Still a ufunc to numpy and to whoever asks.
    assert isinstance(ufunc, np.ufunc) and (ufunc.nin, ufunc.nout) == (3, 3)
    assert repr(ufunc) == "<ufunc '%s'>" % name
    assert pickle.loads(pickle.dumps(ufunc)) is ufunc


def test_broadcasting_out_where_strides_and_empty():
    a = np.array([1.0, 2.0, 1.0])
    c = np.array([[-1.0], [1.0]])
    count, x1, x2 = quadratic.roots(a, 0.0, c)
    assert count.shape == (2, 3)
    assert np.array_equal(count, [[2, 2, 2], [0, 0, 0]])
    outs = (np.zeros(3, np.int32), np.zeros(3), np.zeros(3))
    result = quadratic.roots(a, -3.0, 2.0, out=outs)
    assert result[0] is outs[0] and outs[1][0] == 1.0 and outs[2][0] == 2.0
    kept = np.full(3, 7.0)
    quadratic.roots(a, -3.0, 2.0, out=(None, kept, None),
                    where=np.array([True, False, True]))
    assert kept[1] == 7.0 and kept[0] == 1.0
    empty = quadratic.roots(np.array([]), np.array([]), np.array([]))
    assert all(e.shape == (0,) for e in empty)


@pytest.mark.parametrize("dtype", [np.float32, np.float64])
def test_strided_and_overwritten_arrays(dtype):
    # Spread over more than the loops gather at a time, and with roots
    # written over their coefficients: the same as from contiguous arrays.
    a, b, c = generated(dtype, 3000, 5)
    for ufunc in (quadratic.roots, quadratic.complex_roots):
        whole = ufunc(a, b, c)
        spread = np.empty((3, 2 * a.size), dtype)
        spread[:, ::2] = a, b, c
        outs = tuple(np.zeros(3 * a.size, r.dtype) for r in whole)
        ufunc(spread[0, ::2], spread[1, ::2], spread[2, ::2],
              out=tuple(o[::3] for o in outs))
        for got, expected in zip(outs, whole):
            assert same_bits(got[::3], expected).all()
        assert not outs[0][1::3].any()
    count, x1, x2 = quadratic.roots(a, b, c)
    over = a.copy(), b.copy(), c.copy()
    quadratic.roots(*over, out=(None, over[0], over[2]))
    assert same_bits(over[0], x1).all() and same_bits(over[2], x2).all()


def test_coefficients_without_roots():
    count, x1, x2 = quadratic.roots([0.0, -0.0, np.nan, np.inf, 0.0, 1.0],
                                    [1.0, 1.0, 1.0, 1.0, np.nan, -np.inf],
                                    [1.0, 1.0, 1.0, 1.0, 1.0, 1.0])
    assert list(count) == [-1, -1, -2, -2, -2, -2]
    assert np.isnan(x1).all() and np.isnan(x2).all()


def test_threads_solving_at_once():
    a, b, c = generated(np.float64, 800000, 4)
    alone = quadratic.roots(a, b, c)
    results = [None] * 6

    def solve(i):
        results[i] = quadratic.roots(a, b, c)

    threads = [threading.Thread(target=solve, args=(i,)) for i in range(6)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for result in results:
        assert all(same_bits(r, s).all() for r, s in zip(result[1:], alone[1:]))
        assert np.array_equal(result[0], alone[0])
