// The library's entry points: the C interface of quadratic.h over the
// correctly rounded roots, each call run in the default floating-point
// environment.

#include "quadratic.h"

#include "arithmetic/binary_format.h"
#include "library/default_environment.h"
#include "solving/accurate_roots.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Swaps x and y where `swap` holds, without a branch: the sign of a is as
// unpredictable as the caller's equations, and a mispredicted branch
// would cost a float's call a third of its time.
template <class Float> void swap_where(bool swap, Float &x, Float &y) {
  using bits = typename binary_format<Float>::bits;
  bits x_bits, y_bits;
  std::memcpy(&x_bits, &x, sizeof x);
  std::memcpy(&y_bits, &y, sizeof y);
  const bits differing = (x_bits ^ y_bits) & (bits{0} - bits{swap});
  x_bits ^= differing;
  y_bits ^= differing;
  std::memcpy(&x, &x_bits, sizeof x);
  std::memcpy(&y, &y_bits, sizeof y);
}

// Not inlined into the entry point, nor (with GCC) analysed with it, so
// that no operation of it can move across the environment's switches: the
// call writes memory, which the switches' memory clobbers keep in order.
#ifdef __clang__
#define QUADRATIC_OPAQUE [[gnu::noinline]]
#else
#define QUADRATIC_OPAQUE [[gnu::noipa]]
#endif
template <class Float, bool complex>
QUADRATIC_OPAQUE int roots_of(Float a, Float b, Float c, Float *x1, Float *x2) {
  Float first = std::numeric_limits<Float>::quiet_NaN(), second = first;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    *x1 = *x2 = first;
    return QUADRATIC_NOT_FINITE;
  }
  if (a == 0) {
    *x1 = *x2 = first;
    return QUADRATIC_NOT_QUADRATIC;
  }
  // Two roots or none are the common outcomes, and as unpredictable as the
  // equations: they take no branch of their own here.
  const roots found = accurate::solve(a, b, c, first, second, complex);
  if (found == roots::one)
    second = first;
  if (complex && found == roots::complex_pair)
    second = std::fabs(second); // it had the sign of a
  // x1 has -sqrt(D): the larger root where a < 0.
  swap_where(found == roots::two && a < 0, first, second);
  *x1 = first;
  *x2 = second;
  constexpr int count[] = {2, 1, 0, QUADRATIC_COMPLEX};
  static_assert(static_cast<int>(roots::two) == 0 &&
                    static_cast<int>(roots::one) == 1 &&
                    static_cast<int>(roots::none) == 2 &&
                    static_cast<int>(roots::complex_pair) == 3,
                "count follows the order of roots");
  return count[static_cast<int>(found)];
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
