/* ufunc_type: the type of the module's ufuncs, a subtype of numpy.ufunc. */
#ifndef QUADRATIC_PYTHON_UFUNC_TYPE_H
#define QUADRATIC_PYTHON_UFUNC_TYPE_H

#include "python/numpy_api.h"

/* Readies the type, once, before any ufunc takes it. */
int ready_ufunc_type(void);

/* Gives `ufunc`, made by numpy, the module's type. */
void take_ufunc_type(PyObject *ufunc);

#endif
