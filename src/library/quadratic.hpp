// quadratic.hpp: the C++ face of quadratic.h. solve() and solve_complex()
// take float or double coefficients and return what was found with the
// roots, correctly rounded, or solve arrays of them; nothing throws, and
// nothing needs exceptions or RTTI.
#ifndef QUADRATIC_HPP
#define QUADRATIC_HPP

#include "quadratic.h"

#include <cstddef>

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

inline result<double> solve(double a, double b, double c) noexcept {
  result<double> r;
  r.found = static_cast<kind>(quadratic_roots(a, b, c, &r.x1, &r.x2));
  return r;
}
inline result<float> solve(float a, float b, float c) noexcept {
  result<float> r;
  r.found = static_cast<kind>(quadratic_rootsf(a, b, c, &r.x1, &r.x2));
  return r;
}
inline result<double> solve_complex(double a, double b, double c) noexcept {
  result<double> r;
  r.found = static_cast<kind>(quadratic_complex_roots(a, b, c, &r.x1, &r.x2));
  return r;
}
inline result<float> solve_complex(float a, float b, float c) noexcept {
  result<float> r;
  r.found = static_cast<kind>(quadratic_complex_rootsf(a, b, c, &r.x1, &r.x2));
  return r;
}

// n equations at once, as quadratic_roots_array() and its kin.
inline void solve(std::size_t n, const double *a, const double *b,
                  const double *c, int *count, double *x1,
                  double *x2) noexcept {
  quadratic_roots_array(n, a, b, c, count, x1, x2);
}
inline void solve(std::size_t n, const float *a, const float *b, const float *c,
                  int *count, float *x1, float *x2) noexcept {
  quadratic_rootsf_array(n, a, b, c, count, x1, x2);
}
inline void solve_complex(std::size_t n, const double *a, const double *b,
                          const double *c, int *count, double *x1,
                          double *x2) noexcept {
  quadratic_complex_roots_array(n, a, b, c, count, x1, x2);
}
inline void solve_complex(std::size_t n, const float *a, const float *b,
                          const float *c, int *count, float *x1,
                          float *x2) noexcept {
  quadratic_complex_rootsf_array(n, a, b, c, count, x1, x2);
}

// The version of the library linked, and of this header.
inline const char *version() noexcept { return quadratic_version(); }
constexpr const char header_version[] = QUADRATIC_VERSION_STRING;

} // namespace quadratic

#endif
