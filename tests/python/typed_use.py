"""A user's typed program of both ufuncs, which mypy --strict accepts
with the package's stubs (test_typing.py)."""

import numpy as np
import numpy.typing as npt

import quadratic

a32 = np.array([1.0, 1.0], np.float32)
a64 = np.array([1.0, 1.0], np.float64)
count: npt.NDArray[np.int32]
x32: npt.NDArray[np.float32]
count, x32, _ = quadratic.roots(a32, -3 * a32, 2 * a32)
x64: npt.NDArray[np.float64] = quadratic.roots(a64, -3 * a64, 2 * a64)[2]
z64: npt.NDArray[np.complex64] = quadratic.complex_roots(a32, a32, a32)[1]
z128: npt.NDArray[np.complex128] = quadratic.complex_roots(a64, a64, a64)[2]
one: np.float64 = quadratic.roots(1.0, -3.0, 2.0)[1]
pair: np.complex128 = quadratic.complex_roots(1.0, 2.0, 5.0)[2]
kinds: np.int32 = quadratic.complex_roots(1, 2, 5)[0]
quadratic.roots(a64, 0.0, -a64, out=(None, x64, None), where=a64 > 0,
                casting="same_kind", order="C")
anything = quadratic.roots([1.0, 2.0], 0, [[-1.0], [1.0]])
inputs: int = quadratic.roots.nin + quadratic.complex_roots.nout
name: str = quadratic.complex_roots.__name__
version: str = quadratic.__version__
