# The types of the package quadratic: two ufuncs of three coefficients
# giving (count, x1, x2). Arrays of one float type give arrays of it (of
# its complex type for complex_roots); Python and float64 scalars give
# numpy scalars; anything else numpy takes gives what numpy makes of it.
# longdouble's precision is Any to numpy's stubs without numpy's mypy
# plugin, so that its arrays give Any there.
from typing import Any, Literal, overload

import numpy as np
from numpy.typing import ArrayLike, DTypeLike, NDArray

__version__: str
__all__ = ["roots", "complex_roots"]

_Out = tuple[NDArray[Any] | None, NDArray[Any] | None, NDArray[Any] | None]
_Casting = Literal["no", "equiv", "safe", "same_kind", "unsafe"]
_Order = Literal["K", "A", "C", "F"]
_Signature = str | tuple[DTypeLike, ...] | None
_Scalar = float | np.float64

# numpy's stubs make numpy.ufunc final, as it is to Python; the module's
# ufuncs are of a subtype made in C. Arrays of float32 are arrays of
# float64 to numpy's stubs, so the float32 overloads overlap the float64
# ones, and come first.
class _Roots(np.ufunc):  # type: ignore[misc]
    @property
    def nin(self) -> Literal[3]: ...
    @property
    def nout(self) -> Literal[3]: ...
    @property
    def nargs(self) -> Literal[6]: ...
    @property
    def identity(self) -> None: ...
    @property
    def signature(self) -> None: ...
    @property
    def __name__(self) -> Literal["roots"]: ...
    @overload
    def __call__(  # type: ignore[misc]
        self,
        a: NDArray[np.float32],
        b: NDArray[np.float32],
        c: NDArray[np.float32],
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[NDArray[np.int32], NDArray[np.float32], NDArray[np.float32]]: ...
    @overload
    def __call__(
        self,
        a: NDArray[np.float64],
        b: NDArray[np.float64],
        c: NDArray[np.float64],
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[NDArray[np.int32], NDArray[np.float64], NDArray[np.float64]]: ...
    @overload
    def __call__(
        self,
        a: NDArray[np.longdouble],
        b: NDArray[np.longdouble],
        c: NDArray[np.longdouble],
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[NDArray[np.int32], NDArray[np.longdouble], NDArray[np.longdouble]]: ...
    @overload
    def __call__(
        self,
        a: _Scalar,
        b: _Scalar,
        c: _Scalar,
        /,
        out: None = ...,
        *,
        where: bool = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[np.int32, np.float64, np.float64]: ...
    @overload
    def __call__(
        self,
        a: ArrayLike,
        b: ArrayLike,
        c: ArrayLike,
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[Any, Any, Any]: ...

class _ComplexRoots(np.ufunc):  # type: ignore[misc]
    @property
    def nin(self) -> Literal[3]: ...
    @property
    def nout(self) -> Literal[3]: ...
    @property
    def nargs(self) -> Literal[6]: ...
    @property
    def identity(self) -> None: ...
    @property
    def signature(self) -> None: ...
    @property
    def __name__(self) -> Literal["complex_roots"]: ...
    @overload
    def __call__(  # type: ignore[misc]
        self,
        a: NDArray[np.float32],
        b: NDArray[np.float32],
        c: NDArray[np.float32],
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[NDArray[np.int32], NDArray[np.complex64], NDArray[np.complex64]]: ...
    @overload
    def __call__(
        self,
        a: NDArray[np.float64],
        b: NDArray[np.float64],
        c: NDArray[np.float64],
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[
        NDArray[np.int32], NDArray[np.complex128], NDArray[np.complex128]
    ]: ...
    @overload
    def __call__(
        self,
        a: NDArray[np.longdouble],
        b: NDArray[np.longdouble],
        c: NDArray[np.longdouble],
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[NDArray[np.int32], NDArray[np.clongdouble], NDArray[np.clongdouble]]: ...
    @overload
    def __call__(
        self,
        a: _Scalar,
        b: _Scalar,
        c: _Scalar,
        /,
        out: None = ...,
        *,
        where: bool = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[np.int32, np.complex128, np.complex128]: ...
    @overload
    def __call__(
        self,
        a: ArrayLike,
        b: ArrayLike,
        c: ArrayLike,
        /,
        out: _Out | None = ...,
        *,
        where: ArrayLike = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
        signature: _Signature = ...,
    ) -> tuple[Any, Any, Any]: ...

roots: _Roots
complex_roots: _ComplexRoots
