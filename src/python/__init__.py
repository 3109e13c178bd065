"""The correctly rounded roots of quadratic equations, for numpy arrays:
roots() and complex_roots(), ufuncs of float32, float64 and longdouble
equations."""

from quadratic._ufuncs import __version__, complex_roots, roots

__all__ = ["roots", "complex_roots"]
