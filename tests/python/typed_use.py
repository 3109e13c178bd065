"""A user's typed program of both ufuncs, which mypy --strict accepts
with the package's stubs, each result of the type asserted
(test_typing.py)."""

from typing import Any, assert_type

import numpy as np
import numpy.typing as npt

import quadratic

a32 = np.array([1.0, 1.0], np.float32)
b32 = np.array([-3.0, 2.0], np.float32)
a64 = np.array([1.0, 1.0], np.float64)
b64 = np.array([-3.0, 2.0], np.float64)
i32 = npt.NDArray[np.int32]
assert_type(quadratic.roots(a32, b32, a32),
            tuple[i32, npt.NDArray[np.float32], npt.NDArray[np.float32]])
assert_type(quadratic.roots(a64, b64, a64),
            tuple[i32, npt.NDArray[np.float64], npt.NDArray[np.float64]])
assert_type(quadratic.complex_roots(a32, b32, a32),
            tuple[i32, npt.NDArray[np.complex64], npt.NDArray[np.complex64]])
assert_type(quadratic.complex_roots(a64, b64, a64),
            tuple[i32, npt.NDArray[np.complex128],
                  npt.NDArray[np.complex128]])
assert_type(quadratic.roots(1.0, -3.0, 2.0),
            tuple[np.int32, np.float64, np.float64])
assert_type(quadratic.complex_roots(1, np.float64(2.0), 5),
            tuple[np.int32, np.complex128, np.complex128])
assert_type(quadratic.roots([1.0, 2.0], 0, [[-1.0], [1.0]]),
            tuple[Any, Any, Any])
x64 = np.zeros(2, np.float64)
quadratic.roots(a64, b64, a64, out=(None, x64, None), where=a64 > 0,
                casting="same_kind", order="C")
count: npt.NDArray[np.int32]
count, x64, _ = quadratic.roots(a64, b64, a64)
inputs: int = quadratic.roots.nin + quadratic.complex_roots.nout
name: str = quadratic.complex_roots.__name__
version: str = quadratic.__version__
