/* one_rounding: out= arrays that would round the ufuncs' roots a second
 * time, refused. */
#ifndef QUADRATIC_PYTHON_ONE_ROUNDING_H
#define QUADRATIC_PYTHON_ONE_ROUNDING_H

#include "python/numpy_api.h"

/* For a call of `ufunc` with `args` and `kwargs`: -1 with a TypeError
 * where an out= array for a root cannot hold the roots of the loop numpy
 * chooses exactly, else 0 (also where numpy is to refuse the arguments
 * itself). */
int check_one_rounding(PyUFuncObject *ufunc, PyObject *args, PyObject *kwargs);

#endif
