// What a call of the library costs, beside GSL's gsl_poly_solve_quadratic
// and Boost.Math's quadratic_roots on the same equations (coefficients
// uniform in [-100, 100], so that about two in three have real roots):
// the correctly rounded roots in float and in double, the environment
// check included, and the same with the caller's rounding set upward, so
// that the environment is switched and restored at every call. The least
// of five passes over a million equations. Then the array functions on
// the same equations, as arrays of each coefficient. Last the long double
// and binary128 calls (of the same equations, converted exactly), beside
// the textbook formula in the same type (its numerically stable form:
// q = -(b + sign(b) sqrt(b^2 - 4ac)) / 2, then q/a and c/q), binary128's
// with libquadmath's sqrtq where __float128 is not long double.
#include "least_time.h"
#include "quadratic.h"

#include <cfloat>
#include <cmath>
#if QUADRATIC_HAS_FLOAT128 && LDBL_MANT_DIG != 113
#include <quadmath.h>
#endif

#include <boost/math/tools/roots.hpp>
#include <gsl/gsl_poly.h>

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <cstdio>
#include <random>
#include <type_traits>
#include <vector>

namespace {

volatile double sink;

template <class Float> struct equation { Float a, b, c; };

// The textbook formula's real roots, in Float, with the square root that
// `root` takes: their number, as the library's functions return it.
template <class Float, class Root>
int textbook(Float a, Float b, Float c, Float &x1, Float &x2, Root root) {
  const Float d = b * b - 4 * a * c;
  if (d < 0)
    return 0;
  const Float s = root(d);
  const Float q = -(b + (b < 0 ? -s : s)) / 2;
  x1 = q / a;
  x2 = c / q;
  return d == 0 ? 1 : 2;
}

} // namespace

int main() {
  constexpr std::size_t count = 1'000'000;
  std::mt19937_64 engine(20261217);
  std::uniform_real_distribution<double> coefficient(-100, 100);
  std::vector<equation<double>> doubles(count);
  std::vector<equation<float>> floats(count);
  for (std::size_t i = 0; i < count; ++i) {
    doubles[i] = {coefficient(engine), coefficient(engine),
                  coefficient(engine)};
    floats[i] = {static_cast<float>(doubles[i].a),
                 static_cast<float>(doubles[i].b),
                 static_cast<float>(doubles[i].c)};
  }
  const auto row = [](const char *what, double ns) {
    std::printf("%-46s %6.1f ns a call\n", what, ns);
  };
  row("GSL gsl_poly_solve_quadratic (double)", least_ns_each(count, [&] {
        double sum = 0, x1, x2;
        for (const auto &e : doubles)
          if (gsl_poly_solve_quadratic(e.a, e.b, e.c, &x1, &x2) == 2)
            sum += x1 + x2;
        sink = sum;
      }));
  row("Boost.Math quadratic_roots (double)", least_ns_each(count, [&] {
        double sum = 0;
        for (const auto &e : doubles) {
          const auto roots = boost::math::tools::quadratic_roots(e.a, e.b, e.c);
          sum += roots.first + roots.second;
        }
        sink = sum;
      }));
  const auto float_pass = [&] {
    float sum = 0, x1, x2;
    for (const auto &e : floats)
      if (quadratic_rootsf(e.a, e.b, e.c, &x1, &x2) == 2)
        sum += x1 + x2;
    sink = sum;
  };
  const auto double_pass = [&] {
    double sum = 0, x1, x2;
    for (const auto &e : doubles)
      if (quadratic_roots(e.a, e.b, e.c, &x1, &x2) == 2)
        sum += x1 + x2;
    sink = sum;
  };
  row("quadratic_rootsf, correctly rounded (float)",
      least_ns_each(count, float_pass));
  row("quadratic_roots, correctly rounded (double)",
      least_ns_each(count, double_pass));
  std::fesetround(FE_UPWARD);
  row("quadratic_rootsf, the caller rounding upward",
      least_ns_each(count, float_pass));
  row("quadratic_roots, the caller rounding upward",
      least_ns_each(count, double_pass));
  std::fesetround(FE_TONEAREST);
  const auto array_rows = [&](const auto &equations, auto solve_array,
                              auto solve_complex_array, const char *real_row,
                              const char *complex_row) {
    using Float = decltype(equations[0].a);
    std::vector<std::remove_const_t<std::remove_reference_t<Float>>> a, b, c,
        x1(count), x2(count);
    for (const auto &e : equations) {
      a.push_back(e.a);
      b.push_back(e.b);
      c.push_back(e.c);
    }
    std::vector<int> found(count);
    row(real_row, least_ns_each(count, [&] {
          solve_array(count, a.data(), b.data(), c.data(), found.data(),
                      x1.data(), x2.data());
          sink = x1[count / 2];
        }));
    row(complex_row, least_ns_each(count, [&] {
          solve_complex_array(count, a.data(), b.data(), c.data(), found.data(),
                              x1.data(), x2.data());
          sink = x1[count / 2];
        }));
  };
  array_rows(floats, quadratic_rootsf_array, quadratic_complex_rootsf_array,
             "quadratic_rootsf_array (float)",
             "quadratic_complex_rootsf_array (float)");
  array_rows(doubles, quadratic_roots_array, quadratic_complex_roots_array,
             "quadratic_roots_array (double)",
             "quadratic_complex_roots_array (double)");
  // The wider formats, one call at a time.
  const auto wide_rows = [&](auto zero, auto library, auto root,
                             const char *textbook_row,
                             const char *library_row) {
    using Float = decltype(zero);
    std::vector<equation<Float>> wide;
    for (const auto &e : doubles)
      wide.push_back({e.a, e.b, e.c});
    row(textbook_row, least_ns_each(count, [&] {
          Float sum = 0, x1, x2;
          for (const auto &e : wide)
            if (textbook(e.a, e.b, e.c, x1, x2, root) == 2)
              sum += x1 + x2;
          sink = static_cast<double>(sum);
        }));
    row(library_row, least_ns_each(count, [&] {
          Float sum = 0, x1, x2;
          for (const auto &e : wide)
            if (library(e.a, e.b, e.c, &x1, &x2) == 2)
              sum += x1 + x2;
          sink = static_cast<double>(sum);
        }));
  };
#if QUADRATIC_HAS_LONG_DOUBLE
  wide_rows(
      0.0L, quadratic_rootsl, [](long double x) { return std::sqrt(x); },
      "textbook formula (long double)", "quadratic_rootsl (long double)");
#endif
#if QUADRATIC_HAS_FLOAT128 && LDBL_MANT_DIG != 113
  wide_rows(
      quadratic_float128{0}, quadratic_rootsf128,
      [](quadratic_float128 x) { return sqrtq(x); },
      "textbook formula, sqrtq (binary128)", "quadratic_rootsf128 (binary128)");
#endif
  return 0;
}
