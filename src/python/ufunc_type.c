/* ufunc_type: the module's ufuncs are numpy ufuncs of a subtype of
 * numpy.ufunc, with its layout and all its behaviour but two. Its call
 * first refuses out= arrays that would round a root twice
 * (one_rounding.c). And its __doc__ is the ufunc's own documentation,
 * whose first line is its signature naming a, b and c: numpy 1.24 puts a
 * signature of its own above every ufunc's documentation, naming the
 * inputs x1, x2, x3, and lets no ufunc change it. numpy.ufunc cannot be
 * subclassed from Python, so the subtype is made here, and a ufunc made
 * by numpy takes it as its type. numpy pickles a ufunc by its name through
 * a table of exact types; the subtype does the same itself. */
#include "python/ufunc_type.h"

#include "python/one_rounding.h"

static PyObject *own_doc(PyObject *self, void *closure) {
  (void)closure;
  return PyUnicode_FromString(((PyUFuncObject *)self)->doc);
}

static PyObject *by_name(PyObject *self, PyObject *unused) {
  (void)unused;
  return PyUnicode_FromString(((PyUFuncObject *)self)->name);
}

static PyObject *call_with_one_rounding(PyObject *self, PyObject *args,
                                        PyObject *kwargs) {
  if (check_one_rounding((PyUFuncObject *)self, args, kwargs) < 0)
    return NULL;
  return PyUFunc_Type.tp_call(self, args, kwargs);
}

static PyGetSetDef own_getset[] = {{"__doc__", own_doc, NULL, NULL, NULL},
                                   {NULL, NULL, NULL, NULL, NULL}};

static PyMethodDef own_methods[] = {{"__reduce__", by_name, METH_NOARGS, NULL},
                                    {NULL, NULL, 0, NULL}};

static PyTypeObject ufunc_type = {
    PyVarObject_HEAD_INIT(NULL, 0).tp_name = "quadratic.ufunc",
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_doc = "A numpy ufunc that rounds each root once, and whose "
              "documentation begins with its own signature.",
    .tp_call = call_with_one_rounding,
    .tp_getset = own_getset,
    .tp_methods = own_methods,
};

int ready_ufunc_type(void) {
  ufunc_type.tp_base = &PyUFunc_Type;
  ufunc_type.tp_basicsize = PyUFunc_Type.tp_basicsize;
  /* numpy's call, which call_with_one_rounding ends in, is a vector call
   * through the ufunc's own function; Python itself calls tp_call. */
  ufunc_type.tp_vectorcall_offset = PyUFunc_Type.tp_vectorcall_offset;
  return PyType_Ready(&ufunc_type);
}

void take_ufunc_type(PyObject *ufunc) { Py_SET_TYPE(ufunc, &ufunc_type); }
