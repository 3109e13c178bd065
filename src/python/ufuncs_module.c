/* ufuncs_module: the module quadratic._ufuncs, whose ufuncs roots and
 * complex_roots the package quadratic gives: the library's correctly
 * rounded roots for whole arrays of equations. Each has a loop for each
 * format (root_loops.c), which calls the library's function of that format
 * (no detour through a wider one, whose roots rounded again could differ);
 * numpy chooses between them by its own promotion, refuses what cannot be
 * cast to any safely, and here also out= arrays that would round a root
 * twice (one_rounding.c, ufunc_type.c). The loops hold no Python object, so
 * numpy runs them without the GIL. */
#define QUADRATIC_FILLS_NUMPY_API
#include "python/numpy_api.h"
#include "python/root_loops.h"
#include "python/ufunc_type.h"

#include "quadratic.h"

static const char roots_doc[] =
    "roots(a, b, c, /, out=(None, None, None), *, where=True, ...)\n"
    "\n"
    "The correctly rounded real roots of a*x**2 + b*x + c = 0, for arrays\n"
    "of equations: (count, x1, x2). Each root is the exact root of the\n"
    "equation of the values given, rounded once to the nearest value of\n"
    "their format, ties to even; float32 equations are solved as float32,\n"
    "float64 ones as float64, longdouble ones as longdouble, and mixed ones\n"
    "as numpy promotes them.\n"
    "count is 2 with x1 <= x2, 1 for a double root (in both), 0 where the\n"
    "exact discriminant is negative, -1 where a is zero, and -2 where a\n"
    "coefficient is NaN or infinite; x1 and x2 are NaN where there is no\n"
    "root. A root may round to an infinity. An out= array for a root must\n"
    "hold the loop's roots exactly: float32 roots may go into float64, but\n"
    "float64 roots into float32 would be rounded twice, and are refused\n"
    "with a TypeError (give float32 coefficients to solve in float32).\n"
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
    "float32 equations give complex64 roots, float64 ones complex128,\n"
    "longdouble ones clongdouble.\n"
    "\n"
    ">>> import quadratic\n"
    ">>> quadratic.complex_roots(1.0, 2.0, 5.0)\n"
    "(3, (-1-2j), (-1+2j))\n";

static struct PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "quadratic._ufuncs",
    "The ufuncs of the package quadratic, which gives them.",
    -1,
    NULL,
    NULL,
    NULL,
    NULL,
    NULL};

static void *no_data[ROOT_LOOPS];

static int add_ufunc(PyObject *m, PyUFuncGenericFunction *loops, char *types,
                     const char *name, const char *doc) {
  PyObject *ufunc = PyUFunc_FromFuncAndData(loops, no_data, types, ROOT_LOOPS,
                                            3, 3, PyUFunc_None, name, doc, 0);
  if (ufunc == NULL)
    return -1;
  take_ufunc_type(ufunc);
  if (PyModule_AddObject(m, name, ufunc) < 0) {
    Py_DECREF(ufunc);
    return -1;
  }
  return 0;
}

PyMODINIT_FUNC PyInit__ufuncs(void) {
  import_array();
  import_umath();
  if (ready_ufunc_type() < 0)
    return NULL;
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
