"""The correctly rounded roots of quadratic equations, for numpy arrays:
roots() and complex_roots(), ufuncs of float32 and float64 equations."""

from quadratic._ufuncs import __version__, complex_roots, roots

__all__ = ["roots", "complex_roots"]
