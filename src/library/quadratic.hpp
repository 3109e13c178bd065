// quadratic.hpp: the C++ face of quadratic.h. solve() and solve_complex()
// take coefficients of any arithmetic type and return what was found with
// the roots, correctly rounded, or solve arrays of them; nothing throws,
// and nothing needs exceptions or RTTI. Integers are solved as doubles,
// and coefficients of mixed types in their common type.
#ifndef QUADRATIC_HPP
#define QUADRATIC_HPP

#include "quadratic.h"

#include <cstddef>
#include <type_traits>

namespace quadratic {

// The C interface's return values, by name.
enum class kind : int {
  not_finite = QUADRATIC_NOT_FINITE,
  not_quadratic = QUADRATIC_NOT_QUADRATIC,
  no_real_root = 0,
  double_root = 1,                  // in x1 and x2
  two_roots = 2,                    // x1 <= x2
  complex_pair = QUADRATIC_COMPLEX, // x1 -+ i*x2, x2 > 0
};

template <class Float> struct result {
  kind found;
  Float x1, x2; // NaN where there is no root
};

// Each format's C functions, by its type.
template <class Float> struct c_functions;
template <> struct c_functions<float> {
  static int roots(float a, float b, float c, float *x1, float *x2) {
    return quadratic_rootsf(a, b, c, x1, x2);
  }
  static int complex_roots(float a, float b, float c, float *x1, float *x2) {
    return quadratic_complex_rootsf(a, b, c, x1, x2);
  }
  static void roots(std::size_t n, const float *a, const float *b,
                    const float *c, int *count, float *x1, float *x2) {
    quadratic_rootsf_array(n, a, b, c, count, x1, x2);
  }
  static void complex_roots(std::size_t n, const float *a, const float *b,
                            const float *c, int *count, float *x1, float *x2) {
    quadratic_complex_rootsf_array(n, a, b, c, count, x1, x2);
  }
};
template <> struct c_functions<double> {
  static int roots(double a, double b, double c, double *x1, double *x2) {
    return quadratic_roots(a, b, c, x1, x2);
  }
  static int complex_roots(double a, double b, double c, double *x1,
                           double *x2) {
    return quadratic_complex_roots(a, b, c, x1, x2);
  }
  static void roots(std::size_t n, const double *a, const double *b,
                    const double *c, int *count, double *x1, double *x2) {
    quadratic_roots_array(n, a, b, c, count, x1, x2);
  }
  static void complex_roots(std::size_t n, const double *a, const double *b,
                            const double *c, int *count, double *x1,
                            double *x2) {
    quadratic_complex_roots_array(n, a, b, c, count, x1, x2);
  }
};
#if QUADRATIC_HAS_LONG_DOUBLE
template <> struct c_functions<long double> {
  typedef long double L;
  static int roots(L a, L b, L c, L *x1, L *x2) {
    return quadratic_rootsl(a, b, c, x1, x2);
  }
  static int complex_roots(L a, L b, L c, L *x1, L *x2) {
    return quadratic_complex_rootsl(a, b, c, x1, x2);
  }
  static void roots(std::size_t n, const L *a, const L *b, const L *c,
                    int *count, L *x1, L *x2) {
    quadratic_rootsl_array(n, a, b, c, count, x1, x2);
  }
  static void complex_roots(std::size_t n, const L *a, const L *b, const L *c,
                            int *count, L *x1, L *x2) {
    quadratic_complex_rootsl_array(n, a, b, c, count, x1, x2);
  }
};
#endif
#if QUADRATIC_HAS_FLOAT128 &&                                                  \
    !(defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113)
template <> struct c_functions<quadratic_float128> {
  typedef quadratic_float128 Q;
  static int roots(Q a, Q b, Q c, Q *x1, Q *x2) {
    return quadratic_rootsf128(a, b, c, x1, x2);
  }
  static int complex_roots(Q a, Q b, Q c, Q *x1, Q *x2) {
    return quadratic_complex_rootsf128(a, b, c, x1, x2);
  }
  static void roots(std::size_t n, const Q *a, const Q *b, const Q *c,
                    int *count, Q *x1, Q *x2) {
    quadratic_rootsf128_array(n, a, b, c, count, x1, x2);
  }
  static void complex_roots(std::size_t n, const Q *a, const Q *b, const Q *c,
                            int *count, Q *x1, Q *x2) {
    quadratic_complex_rootsf128_array(n, a, b, c, count, x1, x2);
  }
};
#endif

// The format a coefficient is solved in: its own, or double for an
// integer (a bool or a char among them).
template <class T> struct format_of { typedef T type; };
template <class T, bool integral = std::is_integral<T>::value>
struct solved_as : format_of<T> {};
template <class T> struct solved_as<T, true> : format_of<double> {};

// The format of an equation: the common type of its coefficients'
// formats, which has the C functions.
template <class A, class B, class C>
using format_for = typename std::enable_if<
    sizeof(c_functions<typename std::common_type<
               typename solved_as<A>::type, typename solved_as<B>::type,
               typename solved_as<C>::type>::type>) != 0,
    typename std::common_type<typename solved_as<A>::type,
                              typename solved_as<B>::type,
                              typename solved_as<C>::type>::type>::type;

template <class A, class B, class C>
inline result<format_for<A, B, C>> solve(A a, B b, C c) noexcept {
  typedef format_for<A, B, C> F;
  result<F> r;
  r.found = static_cast<kind>(c_functions<F>::roots(
      static_cast<F>(a), static_cast<F>(b), static_cast<F>(c), &r.x1, &r.x2));
  return r;
}

template <class A, class B, class C>
inline result<format_for<A, B, C>> solve_complex(A a, B b, C c) noexcept {
  typedef format_for<A, B, C> F;
  result<F> r;
  r.found = static_cast<kind>(c_functions<F>::complex_roots(
      static_cast<F>(a), static_cast<F>(b), static_cast<F>(c), &r.x1, &r.x2));
  return r;
}

// n equations at once, as quadratic_roots_array() and its kin.
template <class F>
inline void solve(std::size_t n, const F *a, const F *b, const F *c, int *count,
                  F *x1, F *x2) noexcept {
  c_functions<F>::roots(n, a, b, c, count, x1, x2);
}
template <class F>
inline void solve_complex(std::size_t n, const F *a, const F *b, const F *c,
                          int *count, F *x1, F *x2) noexcept {
  c_functions<F>::complex_roots(n, a, b, c, count, x1, x2);
}

// The version of the library linked, and of this header.
inline const char *version() noexcept { return quadratic_version(); }
constexpr const char header_version[] = QUADRATIC_VERSION_STRING;

} // namespace quadratic

#endif
