/* root_loops: the ufuncs' loops, one for each format, with the types of
 * each loop's operands: the three coefficients, the count and the two
 * roots. */
#ifndef QUADRATIC_PYTHON_ROOT_LOOPS_H
#define QUADRATIC_PYTHON_ROOT_LOOPS_H

#include "python/numpy_api.h"

#include "quadratic.h"

/* float32 and float64, and longdouble where the library has it (not where
 * long double is IBM's pair of doubles). */
enum { ROOT_LOOPS = 2 + QUADRATIC_HAS_LONG_DOUBLE };

extern PyUFuncGenericFunction roots_loops[ROOT_LOOPS];
extern PyUFuncGenericFunction complex_roots_loops[ROOT_LOOPS];
extern char roots_types[ROOT_LOOPS * 6];
extern char complex_roots_types[ROOT_LOOPS * 6];

#endif
