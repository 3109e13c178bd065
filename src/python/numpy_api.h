/* numpy_api: Python's and numpy's headers for the module's units, which
 * share one copy of numpy's tables of functions: the module's own unit
 * fills them when it is imported (QUADRATIC_FILLS_NUMPY_API), the others
 * use them. */
#ifndef QUADRATIC_PYTHON_NUMPY_API_H
#define QUADRATIC_PYTHON_NUMPY_API_H

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#define PY_ARRAY_UNIQUE_SYMBOL quadratic_numpy_array_api
#define PY_UFUNC_UNIQUE_SYMBOL quadratic_numpy_ufunc_api
#ifndef QUADRATIC_FILLS_NUMPY_API
#define NO_IMPORT_ARRAY
#define NO_IMPORT_UFUNC
#endif
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#endif
