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

/* Equations at a time where an array's elements lie apart: gathered
 * into contiguous ones for the library, and the results scattered back. */
#define CHUNK 256

/* Whether every argument's elements lie side by side, each of `size`
 * bytes but the count's. */
static int contiguous(const npy_intp *steps, npy_intp size) {
  return steps[0] == size && steps[1] == size && steps[2] == size &&
         steps[3] == (npy_intp)sizeof(npy_int) && steps[4] == size &&
         steps[5] == size;
}

/* One loop over n equations, of a format and an array function of the
 * library; the count is the library's return, the roots as it wrote
 * them. */
#define REAL_LOOP(name, type, solve)                                           \
  static void name(char **args, const npy_intp *dimensions,                    \
                   const npy_intp *steps, void *data) {                        \
    (void)data;                                                                \
    const npy_intp n = dimensions[0];                                          \
    if (contiguous(steps, sizeof(type))) {                                     \
      solve((size_t)n, (const type *)args[0], (const type *)args[1],           \
            (const type *)args[2], (int *)args[3], (type *)args[4],            \
            (type *)args[5]);                                                  \
      return;                                                                  \
    }                                                                          \
    type a[CHUNK], b[CHUNK], c[CHUNK], x1[CHUNK], x2[CHUNK];                   \
    int count[CHUNK];                                                          \
    for (npy_intp done = 0; done < n; done += CHUNK) {                         \
      const npy_intp here = n - done < CHUNK ? n - done : CHUNK;               \
      for (npy_intp i = 0; i < here; ++i) {                                    \
        a[i] = *(const type *)(args[0] + (done + i) * steps[0]);               \
        b[i] = *(const type *)(args[1] + (done + i) * steps[1]);               \
        c[i] = *(const type *)(args[2] + (done + i) * steps[2]);               \
      }                                                                        \
      solve((size_t)here, a, b, c, count, x1, x2);                             \
      for (npy_intp i = 0; i < here; ++i) {                                    \
        *(npy_int *)(args[3] + (done + i) * steps[3]) = count[i];              \
        *(type *)(args[4] + (done + i) * steps[4]) = x1[i];                    \
        *(type *)(args[5] + (done + i) * steps[5]) = x2[i];                    \
      }                                                                        \
    }                                                                          \
  }

REAL_LOOP(roots_float32, float, quadratic_rootsf_array)
REAL_LOOP(roots_float64, double, quadratic_roots_array)

/* The complex forms, a chunk at a time: for a complex pair, re - i*im and
 * re + i*im; a real root with a zero imaginary part; NaN where there is
 * none. */
#define COMPLEX_LOOP(name, type, complex_type, solve)                          \
  static void name(char **args, const npy_intp *dimensions,                    \
                   const npy_intp *steps, void *data) {                        \
    (void)data;                                                                \
    const npy_intp n = dimensions[0];                                          \
    type a[CHUNK], b[CHUNK], c[CHUNK], x1[CHUNK], x2[CHUNK];                   \
    complex_type z1[CHUNK], z2[CHUNK];                                         \
    int count[CHUNK];                                                          \
    for (npy_intp done = 0; done < n; done += CHUNK) {                         \
      const npy_intp here = n - done < CHUNK ? n - done : CHUNK;               \
      for (npy_intp i = 0; i < here; ++i) {                                    \
        a[i] = *(const type *)(args[0] + (done + i) * steps[0]);               \
        b[i] = *(const type *)(args[1] + (done + i) * steps[1]);               \
        c[i] = *(const type *)(args[2] + (done + i) * steps[2]);               \
      }                                                                        \
      solve((size_t)here, a, b, c, count, x1, x2);                             \
      /* Formed side by side without a branch (the kinds of roots are as       \
       * unpredictable as the equations), then put in their places. */         \
      for (npy_intp i = 0; i < here; ++i) {                                    \
        const int pair = count[i] == QUADRATIC_COMPLEX, real = count[i] > 0;   \
        /* x1 and x2 are the real roots, or NaN where there is none */         \
        z1[i].real = x1[i];                                                    \
        z1[i].imag = pair ? -x2[i] : real ? (type)0 : x1[i];                   \
        z2[i].real = pair ? x1[i] : x2[i];                                     \
        z2[i].imag = real && !pair ? (type)0 : x2[i];                          \
      }                                                                        \
      for (npy_intp i = 0; i < here; ++i) {                                    \
        *(npy_int *)(args[3] + (done + i) * steps[3]) = count[i];              \
        *(complex_type *)(args[4] + (done + i) * steps[4]) = z1[i];            \
        *(complex_type *)(args[5] + (done + i) * steps[5]) = z2[i];            \
      }                                                                        \
    }                                                                          \
  }

COMPLEX_LOOP(complex_roots_float32, float, npy_cfloat,
             quadratic_complex_rootsf_array)
COMPLEX_LOOP(complex_roots_float64, double, npy_cdouble,
             quadratic_complex_roots_array)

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
