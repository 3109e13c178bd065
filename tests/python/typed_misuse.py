"""Uses of the ufuncs that mypy must refuse with the package's stubs,
each on a line marked "refused" (test_typing.py)."""

import numpy as np
import numpy.typing as npt

import quadratic

a32 = np.array([1.0], np.float32)
a64 = np.array([1.0], np.float64)
x32: npt.NDArray[np.float32] = quadratic.roots(a64, a64, a64)[1]  # refused
count: npt.NDArray[np.float64] = quadratic.roots(a64, a64, a64)[0]  # refused
z: npt.NDArray[np.float32] = quadratic.complex_roots(a32, a32, a32)[1]  # refused
real: np.float64 = quadratic.complex_roots(1.0, 2.0, 5.0)[1]  # refused
quadratic.roots(a64, a64)  # refused
quadratic.complex_roots(a64, a64, a64, casting="sometimes")  # refused
quadratic.roots(a64, a64, a64, out=(None, None, None, None))  # refused
quadratic.solve(1.0, -3.0, 2.0)  # refused
three: str = quadratic.roots.nin  # refused
