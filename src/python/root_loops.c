/* root_loops: the ufuncs' loops over arrays of equations, one for each
 * format (float32, float64, and longdouble where the library has its
 * long double functions), each calling the library's array function of
 * that format. */
#include "python/root_loops.h"

#include <string.h>

#include "quadratic.h"

/* Equations at a time: where an argument's elements lie apart, a chunk
 * of them is gathered side by side for the library, or its results
 * scattered back. */
#define CHUNK 256

/* A chunk's elements of `size` bytes from `from`, `step` bytes apart:
 * in place where they lie side by side, else copied into `buffer`. */
static const char *side_by_side(const char *from, npy_intp step, npy_intp size,
                                npy_intp here, char *buffer) {
  if (step == size)
    return from;
  for (npy_intp i = 0; i < here; ++i)
    memcpy(buffer + i * size, from + i * step, (size_t)size);
  return buffer;
}

/* Where a chunk's results go: in place where they lie side by side, else
 * into `buffer`, for scatter() to put in their places. */
static char *result_place(char *to, npy_intp step, npy_intp size,
                          char *buffer) {
  return step == size ? to : buffer;
}

static void scatter(char *to, npy_intp step, npy_intp size, npy_intp here,
                    const char *buffer) {
  if (step == size)
    return;
  for (npy_intp i = 0; i < here; ++i)
    memcpy(to + i * step, buffer + i * size, (size_t)size);
}

/* One loop over n equations, of a format and an array function of the
 * library; the count is the library's return, the roots as it wrote
 * them. */
#define REAL_LOOP(name, type, solve)                                           \
  static void name(char **args, const npy_intp *dimensions,                    \
                   const npy_intp *steps, void *data) {                        \
    (void)data;                                                                \
    for (npy_intp done = 0; done < dimensions[0]; done += CHUNK) {             \
      const npy_intp here =                                                    \
          dimensions[0] - done < CHUNK ? dimensions[0] - done : CHUNK;         \
      type a_buffer[CHUNK], b_buffer[CHUNK], c_buffer[CHUNK];                  \
      const type *a =                                                          \
          (const type *)side_by_side(args[0] + done * steps[0], steps[0],      \
                                     sizeof(type), here, (char *)a_buffer);    \
      const type *b =                                                          \
          (const type *)side_by_side(args[1] + done * steps[1], steps[1],      \
                                     sizeof(type), here, (char *)b_buffer);    \
      const type *c =                                                          \
          (const type *)side_by_side(args[2] + done * steps[2], steps[2],      \
                                     sizeof(type), here, (char *)c_buffer);    \
      npy_int count_buffer[CHUNK];                                             \
      type x1_buffer[CHUNK], x2_buffer[CHUNK];                                 \
      char *count_at = args[3] + done * steps[3];                              \
      char *x1_at = args[4] + done * steps[4];                                 \
      char *x2_at = args[5] + done * steps[5];                                 \
      npy_int *count = (npy_int *)result_place(                                \
          count_at, steps[3], sizeof(npy_int), (char *)count_buffer);          \
      type *x1 = (type *)result_place(x1_at, steps[4], sizeof(type),           \
                                      (char *)x1_buffer);                      \
      type *x2 = (type *)result_place(x2_at, steps[5], sizeof(type),           \
                                      (char *)x2_buffer);                      \
      solve((size_t)here, a, b, c, count, x1, x2);                             \
      scatter(count_at, steps[3], sizeof(npy_int), here, (char *)count);       \
      scatter(x1_at, steps[4], sizeof(type), here, (char *)x1);                \
      scatter(x2_at, steps[5], sizeof(type), here, (char *)x2);                \
    }                                                                          \
  }

REAL_LOOP(roots_float32, float, quadratic_rootsf_array)
REAL_LOOP(roots_float64, double, quadratic_roots_array)
/* The complex functions' parts: the real part and the imaginary part's
 * magnitude of a complex pair, or the real roots. */
REAL_LOOP(complex_parts_float32, float, quadratic_complex_rootsf_array)
REAL_LOOP(complex_parts_float64, double, quadratic_complex_roots_array)
#if QUADRATIC_HAS_LONG_DOUBLE
REAL_LOOP(roots_longdouble, long double, quadratic_rootsl_array)
REAL_LOOP(complex_parts_longdouble, long double, quadratic_complex_rootsl_array)
#endif

/* The complex forms, a chunk at a time from its parts, side by side: for
 * a complex pair, re - i*im and re + i*im; a real root with a zero
 * imaginary part; NaN where there is none. Formed without a branch, as
 * the kinds of roots are as unpredictable as the equations. */
#define COMPLEX_LOOP(name, type, complex_type, parts)                          \
  static void name(char **args, const npy_intp *dimensions,                    \
                   const npy_intp *steps, void *data) {                        \
    for (npy_intp done = 0; done < dimensions[0]; done += CHUNK) {             \
      const npy_intp here =                                                    \
          dimensions[0] - done < CHUNK ? dimensions[0] - done : CHUNK;         \
      npy_int count[CHUNK];                                                    \
      type x1[CHUNK], x2[CHUNK];                                               \
      char *parts_args[] = {args[0] + done * steps[0],                         \
                            args[1] + done * steps[1],                         \
                            args[2] + done * steps[2],                         \
                            (char *)count,                                     \
                            (char *)x1,                                        \
                            (char *)x2};                                       \
      const npy_intp parts_steps[] = {steps[0],     steps[1],                  \
                                      steps[2],     sizeof(npy_int),           \
                                      sizeof(type), sizeof(type)};             \
      parts(parts_args, &here, parts_steps, data);                             \
      complex_type z1_buffer[CHUNK], z2_buffer[CHUNK];                         \
      char *count_at = args[3] + done * steps[3];                              \
      char *z1_at = args[4] + done * steps[4];                                 \
      char *z2_at = args[5] + done * steps[5];                                 \
      complex_type *z1 = (complex_type *)result_place(                         \
          z1_at, steps[4], sizeof(complex_type), (char *)z1_buffer);           \
      complex_type *z2 = (complex_type *)result_place(                         \
          z2_at, steps[5], sizeof(complex_type), (char *)z2_buffer);           \
      for (npy_intp i = 0; i < here; ++i) {                                    \
        const int pair = count[i] == QUADRATIC_COMPLEX, real = count[i] > 0;   \
        /* x1 and x2 are the real roots, or NaN where there is none */         \
        z1[i].real = x1[i];                                                    \
        z1[i].imag = pair ? -x2[i] : real ? (type)0 : x1[i];                   \
        z2[i].real = pair ? x1[i] : x2[i];                                     \
        z2[i].imag = real && !pair ? (type)0 : x2[i];                          \
      }                                                                        \
      for (npy_intp i = 0; i < here; ++i)                                      \
        *(npy_int *)(count_at + i * steps[3]) = count[i];                      \
      scatter(z1_at, steps[4], sizeof(complex_type), here, (char *)z1);        \
      scatter(z2_at, steps[5], sizeof(complex_type), here, (char *)z2);        \
    }                                                                          \
  }

COMPLEX_LOOP(complex_roots_float32, float, npy_cfloat, complex_parts_float32)
COMPLEX_LOOP(complex_roots_float64, double, npy_cdouble, complex_parts_float64)
#if QUADRATIC_HAS_LONG_DOUBLE
COMPLEX_LOOP(complex_roots_longdouble, long double, npy_clongdouble,
             complex_parts_longdouble)
#endif

PyUFuncGenericFunction roots_loops[ROOT_LOOPS] = {
    roots_float32,
    roots_float64,
#if QUADRATIC_HAS_LONG_DOUBLE
    roots_longdouble,
#endif
};
PyUFuncGenericFunction complex_roots_loops[ROOT_LOOPS] = {
    complex_roots_float32,
    complex_roots_float64,
#if QUADRATIC_HAS_LONG_DOUBLE
    complex_roots_longdouble,
#endif
};
char roots_types[ROOT_LOOPS * 6] = {
    NPY_FLOAT,      NPY_FLOAT,      NPY_FLOAT,      NPY_INT,
    NPY_FLOAT,      NPY_FLOAT,      NPY_DOUBLE,     NPY_DOUBLE,
    NPY_DOUBLE,     NPY_INT,        NPY_DOUBLE,     NPY_DOUBLE,
#if QUADRATIC_HAS_LONG_DOUBLE
    NPY_LONGDOUBLE, NPY_LONGDOUBLE, NPY_LONGDOUBLE, NPY_INT,
    NPY_LONGDOUBLE, NPY_LONGDOUBLE,
#endif
};
char complex_roots_types[ROOT_LOOPS * 6] = {
    NPY_FLOAT,       NPY_FLOAT,       NPY_FLOAT,      NPY_INT,
    NPY_CFLOAT,      NPY_CFLOAT,      NPY_DOUBLE,     NPY_DOUBLE,
    NPY_DOUBLE,      NPY_INT,         NPY_CDOUBLE,    NPY_CDOUBLE,
#if QUADRATIC_HAS_LONG_DOUBLE
    NPY_LONGDOUBLE,  NPY_LONGDOUBLE,  NPY_LONGDOUBLE, NPY_INT,
    NPY_CLONGDOUBLE, NPY_CLONGDOUBLE,
#endif
};
