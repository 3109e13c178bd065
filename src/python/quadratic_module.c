/* quadratic_module: the library's correctly rounded roots for whole
 * arrays of equations, as the numpy ufuncs quadratic.roots and
 * quadratic.complex_roots. Each has a loop for float32 equations, which
 * calls the library's float function (no detour through double, whose
 * roots rounded again to float could differ), and one for float64; numpy
 * chooses between them by its own promotion, and refuses what cannot be
 * cast to either safely. The loops hold no Python object, so numpy runs
 * them without the GIL. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <math.h>

#include "quadratic.h"

/* One loop over n equations, of a format and a function of the library;
 * the count is the library's return, the roots as it wrote them. */
#define REAL_LOOP(name, type, solve)                                           \
  static void name(char **args, const npy_intp *dimensions,                    \
                   const npy_intp *steps, void *data) {                        \
    (void)data;                                                                \
    char *a = args[0], *b = args[1], *c = args[2];                             \
    char *count = args[3], *x1 = args[4], *x2 = args[5];                       \
    for (npy_intp i = 0; i < dimensions[0]; ++i) {                             \
      *(npy_int *)count = solve(*(const type *)a, *(const type *)b,            \
                                *(const type *)c, (type *)x1, (type *)x2);     \
      a += steps[0], b += steps[1], c += steps[2];                             \
      count += steps[3], x1 += steps[4], x2 += steps[5];                       \
    }                                                                          \
  }

REAL_LOOP(roots_float32, float, quadratic_rootsf)
REAL_LOOP(roots_float64, double, quadratic_roots)

/* The complex forms: for a complex pair, re - i*im and re + i*im; a real
 * root with a zero imaginary part; NaN where there is none. */
#define COMPLEX_LOOP(name, type, complex_type, solve)                          \
  static void name(char **args, const npy_intp *dimensions,                    \
                   const npy_intp *steps, void *data) {                        \
    (void)data;                                                                \
    char *a = args[0], *b = args[1], *c = args[2];                             \
    char *count = args[3], *z1 = args[4], *z2 = args[5];                       \
    for (npy_intp i = 0; i < dimensions[0]; ++i) {                             \
      type x1, x2;                                                             \
      const int found = solve(*(const type *)a, *(const type *)b,              \
                              *(const type *)c, &x1, &x2);                     \
      complex_type *first = (complex_type *)z1, *second = (complex_type *)z2;  \
      *(npy_int *)count = found;                                               \
      if (found == QUADRATIC_COMPLEX) {                                        \
        first->real = x1, first->imag = -x2;                                   \
        second->real = x1, second->imag = x2;                                  \
      } else {                                                                 \
        /* x1 and x2 are the real roots, or NaN */                             \
        first->real = x1, first->imag = found > 0 ? (type)0 : x1;              \
        second->real = x2, second->imag = found > 0 ? (type)0 : x2;            \
      }                                                                        \
      a += steps[0], b += steps[1], c += steps[2];                             \
      count += steps[3], z1 += steps[4], z2 += steps[5];                       \
    }                                                                          \
  }

COMPLEX_LOOP(complex_roots_float32, float, npy_cfloat, quadratic_complex_rootsf)
COMPLEX_LOOP(complex_roots_float64, double, npy_cdouble,
             quadratic_complex_roots)

static PyUFuncGenericFunction roots_loops[] = {roots_float32, roots_float64};
static PyUFuncGenericFunction complex_roots_loops[] = {complex_roots_float32,
                                                       complex_roots_float64};
static void *no_data[] = {NULL, NULL};
static char roots_types[] = {NPY_FLOAT,  NPY_FLOAT, NPY_FLOAT,  NPY_INT,
                             NPY_FLOAT,  NPY_FLOAT, NPY_DOUBLE, NPY_DOUBLE,
                             NPY_DOUBLE, NPY_INT,   NPY_DOUBLE, NPY_DOUBLE};
static char complex_roots_types[] = {
    NPY_FLOAT,  NPY_FLOAT,  NPY_FLOAT,  NPY_INT, NPY_CFLOAT,  NPY_CFLOAT,
    NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_INT, NPY_CDOUBLE, NPY_CDOUBLE};

static const char roots_doc[] =
    "roots(a, b, c, /, out=(None, None, None), *, where=True, ...)\n"
    "\n"
    "The correctly rounded real roots of a*x**2 + b*x + c = 0, for arrays\n"
    "of equations: (count, x1, x2). Each root is the exact root of the\n"
    "equation of the values given, rounded once to the nearest value of\n"
    "their format, ties to even; float32 equations are solved as float32,\n"
    "float64 ones as float64, and mixed ones as numpy promotes them.\n"
    "count is 2 with x1 <= x2, 1 for a double root (in both), 0 where the\n"
    "exact discriminant is negative, -1 where a is zero, and -2 where a\n"
    "coefficient is NaN or infinite; x1 and x2 are NaN where there is no\n"
    "root. A root may round to an infinity.\n"
    "\n"
    ">>> import numpy as np, quadratic\n"
    ">>> quadratic.roots(np.float32(1), np.float32(-3), np.float32(2))\n"
    "(2, 1.0, 2.0)\n"
    ">>> count, x1, x2 = quadratic.roots([1.0, 1.0], [0.0, 2.0], [-2.0, 1.0])\n"
    ">>> count, x1\n"
    "(array([2, 1], dtype=int32), array([-1.41421356, -1.        ]))\n";

static const char complex_roots_doc[] =
    "complex_roots(a, b, c, /, out=(None, None, None), *, where=True, ...)\n"
    "\n"
    "As roots(), but where the discriminant is negative: count 3 and the\n"
    "complex pair z1 = re - i*im, z2 = re + i*im, with re = -b/(2a) and\n"
    "im = sqrt(4ac - b**2)/(2|a|) each correctly rounded. Real roots come\n"
    "with zero imaginary parts; where there is no root, z1 and z2 are NaN.\n"
    "float32 equations give complex64 roots, float64 ones complex128.\n"
    "\n"
    ">>> import quadratic\n"
    ">>> quadratic.complex_roots(1.0, 2.0, 5.0)\n"
    "(3, (-1-2j), (-1+2j))\n";

static struct PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "quadratic",
    "The correctly rounded roots of quadratic equations, for numpy arrays:\n"
    "roots() and complex_roots(), ufuncs of float32 and float64 equations.",
    -1,
    NULL,
    NULL,
    NULL,
    NULL,
    NULL};

static int add_ufunc(PyObject *m, PyUFuncGenericFunction *loops, char *types,
                     const char *name, const char *doc) {
  PyObject *ufunc = PyUFunc_FromFuncAndData(loops, no_data, types, 2, 3, 3,
                                            PyUFunc_None, name, doc, 0);
  if (ufunc == NULL)
    return -1;
  if (PyModule_AddObject(m, name, ufunc) < 0) {
    Py_DECREF(ufunc);
    return -1;
  }
  return 0;
}

PyMODINIT_FUNC PyInit_quadratic(void) {
  import_array();
  import_umath();
  PyObject *m = PyModule_Create(&module);
  if (m == NULL)
    return NULL;
  if (add_ufunc(m, roots_loops, roots_types, "roots", roots_doc) < 0 ||
      add_ufunc(m, complex_roots_loops, complex_roots_types, "complex_roots",
                complex_roots_doc) < 0 ||
      PyModule_AddStringConstant(m, "__version__", QUADRATIC_VERSION_STRING) <
          0) {
    Py_DECREF(m);
    return NULL;
  }
  return m;
}
