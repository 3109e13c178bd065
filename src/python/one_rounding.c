/* one_rounding: numpy casts a loop's results into the out= arrays given
 * as casting='same_kind' allows, float64 roots into a float32 array among
 * them. Each root would then be rounded twice, by the library to float64
 * and by the cast to float32, and could differ from the float32 root
 * rounded once. numpy 1.24 chooses the loop from the coefficients alone
 * and offers a ufunc no say in the casts of its results, so the ufuncs'
 * call (ufunc_type.c) asks numpy's own type resolver which loop it is,
 * with the operands as given, and refuses an out= array for a root that
 * cannot hold that loop's roots exactly (a safe cast). The count may go
 * into any integer array numpy allows. Where signature= or dtype= names
 * the loop, numpy's casting applies as the caller asked. */
#include "python/one_rounding.h"

/* The out= arrays given, at `outputs[0..nout)`, as borrowed references
 * or NULL; 0 where there are none, -1 where numpy is to judge them. */
static int given_outputs(PyUFuncObject *ufunc, PyObject *args, PyObject *kwargs,
                         PyObject **outputs) {
  const Py_ssize_t positional = PyTuple_GET_SIZE(args);
  PyObject *out = kwargs == NULL ? NULL : PyDict_GetItemString(kwargs, "out");
  for (int i = 0; i < ufunc->nout; ++i)
    outputs[i] = positional > ufunc->nin + i
                     ? PyTuple_GET_ITEM(args, ufunc->nin + i)
                     : NULL;
  if (out != NULL) {
    if (positional > ufunc->nin || !PyTuple_Check(out) ||
        PyTuple_GET_SIZE(out) != ufunc->nout)
      return -1;
    for (int i = 0; i < ufunc->nout; ++i)
      outputs[i] = PyTuple_GET_ITEM(out, i);
  }
  for (int i = 0; i < ufunc->nout; ++i)
    if (outputs[i] == Py_None)
      outputs[i] = NULL;
  return 0;
}

int check_one_rounding(PyUFuncObject *ufunc, PyObject *args, PyObject *kwargs) {
  PyObject *outputs[NPY_MAXARGS];
  if (PyTuple_GET_SIZE(args) < ufunc->nin ||
      given_outputs(ufunc, args, kwargs, outputs) < 0 ||
      (kwargs != NULL && (PyDict_GetItemString(kwargs, "signature") != NULL ||
                          PyDict_GetItemString(kwargs, "dtype") != NULL)))
    return 0;
  /* The count is the first output; the roots follow it. */
  int roots_given = 0;
  for (int i = 1; i < ufunc->nout; ++i) {
    if (outputs[i] != NULL && !PyArray_Check(outputs[i]))
      return 0;
    roots_given |= outputs[i] != NULL;
  }
  if (!roots_given)
    return 0;
  PyArrayObject *operands[NPY_MAXARGS] = {NULL};
  PyArray_Descr *loop[NPY_MAXARGS] = {NULL};
  int result = 0;
  for (int i = 0; i < ufunc->nin && result == 0; ++i) {
    operands[i] = (PyArrayObject *)PyArray_FromAny(PyTuple_GET_ITEM(args, i),
                                                   NULL, 0, 0, 0, NULL);
    if (operands[i] == NULL) {
      PyErr_Clear(); /* numpy's call says what is wrong with it */
      result = 1;
    }
  }
  for (int i = 0; i < ufunc->nout; ++i)
    operands[ufunc->nin + i] = (PyArrayObject *)outputs[i];
  /* The loop as numpy's promotion finds it, value-based for scalars. */
  if (result == 0 && PyUFunc_DefaultTypeResolver(ufunc, NPY_UNSAFE_CASTING,
                                                 operands, NULL, loop) < 0) {
    PyErr_Clear();
    result = 1;
  }
  for (int i = ufunc->nin + 1; i < ufunc->nargs && result == 0; ++i) {
    if (operands[i] == NULL ||
        PyArray_CanCastTypeTo(loop[i], PyArray_DESCR(operands[i]),
                              NPY_SAFE_CASTING))
      continue;
    PyErr_Format(PyExc_TypeError,
                 "%s: the %S roots of these coefficients would be rounded a "
                 "second time into the %S out= array; cast the coefficients "
                 "to the type to solve in (each root is rounded once, to its "
                 "type), or give out= arrays that hold %S",
                 ufunc->name, (PyObject *)loop[i],
                 (PyObject *)PyArray_DESCR(operands[i]), (PyObject *)loop[i]);
    result = -1;
  }
  for (int i = 0; i < ufunc->nargs; ++i)
    Py_XDECREF(loop[i]);
  for (int i = 0; i < ufunc->nin; ++i)
    Py_XDECREF(operands[i]);
  return result < 0 ? -1 : 0;
}
