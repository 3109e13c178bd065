// The library's entry points: the C interface of quadratic.h over the
// correctly rounded roots, each call run in the default floating-point
// environment.

#include "quadratic.h"

#include "library/default_environment.h"
#include "solving/accurate_roots.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Not inlined into the entry point, nor analysed with it, so that no
// operation of it can move across the environment's switches.
template <class Float, bool complex>
[[gnu::noipa]] int roots_of(Float a, Float b, Float c, Float *x1, Float *x2) {
  Float first = std::numeric_limits<Float>::quiet_NaN(), second = first;
  int found = 0;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    found = QUADRATIC_NOT_FINITE;
  } else if (a == 0) {
    found = QUADRATIC_NOT_QUADRATIC;
  } else {
    switch (accurate::solve(a, b, c, first, second, complex)) {
    case roots::two: // x1 has -sqrt(D), which is the larger root where a < 0
      if (second < first)
        std::swap(first, second);
      found = 2;
      break;
    case roots::one:
      second = first;
      found = 1;
      break;
    case roots::none:
      found = 0;
      break;
    case roots::complex_pair: // the imaginary part has the sign of a
      second = std::fabs(second);
      found = QUADRATIC_COMPLEX;
      break;
    }
  }
  *x1 = first;
  *x2 = second;
  return found;
}

} // namespace

int quadratic_roots(double a, double b, double c, double *x1, double *x2) {
  return environment::in_default(roots_of<double, false>, a, b, c, x1, x2);
}

int quadratic_rootsf(float a, float b, float c, float *x1, float *x2) {
  return environment::in_default(roots_of<float, false>, a, b, c, x1, x2);
}

int quadratic_complex_roots(double a, double b, double c, double *x1,
                            double *x2) {
  return environment::in_default(roots_of<double, true>, a, b, c, x1, x2);
}

int quadratic_complex_rootsf(float a, float b, float c, float *x1, float *x2) {
  return environment::in_default(roots_of<float, true>, a, b, c, x1, x2);
}

const char *quadratic_version(void) { return QUADRATIC_VERSION_STRING; }
