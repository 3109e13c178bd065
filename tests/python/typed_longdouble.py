"""A typed program of the longdouble loops, which mypy --strict accepts
with numpy's mypy plugin, through which numpy's stubs know longdouble's
precision (test_typing.py)."""

from typing import assert_type

import numpy as np
import numpy.typing as npt

import quadratic

wide = np.array([1.0, 2.0], np.longdouble)
assert_type(quadratic.roots(wide, wide, wide),
            tuple[npt.NDArray[np.int32], npt.NDArray[np.longdouble],
                  npt.NDArray[np.longdouble]])
assert_type(quadratic.complex_roots(wide, wide, wide),
            tuple[npt.NDArray[np.int32], npt.NDArray[np.clongdouble],
                  npt.NDArray[np.clongdouble]])
