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
#include <type_traits>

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

// A double's roots are proposed in double-double, its products' errors
// found as `Products` says.
template <class Float, bool complex, class Products>
int roots_of(Float a, Float b, Float c, Float *x1, Float *x2) {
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
  roots found;
  if constexpr (std::is_same_v<Float, double>)
    found = accurate::solve_with<Products>(a, b, c, first, second, complex);
  else
    found = accurate::solve(a, b, c, first, second, complex);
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

// What the entry points run: not inlined into them, nor (with GCC)
// analysed with them, so that no operation can move across the
// environment's switches: the call writes memory, which the switches'
// memory clobbers keep in order.
#ifdef __clang__
#define QUADRATIC_OPAQUE [[gnu::noinline]]
#else
#define QUADRATIC_OPAQUE [[gnu::noipa]]
#endif
template <class Float, bool complex>
QUADRATIC_OPAQUE int roots_here(Float a, Float b, Float c, Float *x1,
                                Float *x2) {
  return roots_of<Float, complex, native_products>(a, b, c, x1, x2);
}

// x86-64's baseline lacks the fused multiply-add that most of its
// processors have, and a double's roots take about 30% less time with it.
// A copy of the solver for those processors, with everything it calls
// inlined into it, so that none of its code, compiled for them, is shared
// with the baseline's. Its products are exact as Dekker's are: the same
// roots.
#if defined(__x86_64__) && !defined(__FP_FAST_FMA)
template <bool complex>
[[gnu::target("fma"), gnu::flatten]] QUADRATIC_OPAQUE int
fused_roots(double a, double b, double c, double *x1, double *x2) {
  return roots_of<double, complex, fused_multiply_add>(a, b, c, x1, x2);
}

// The processor's features as libgcc's constructor read them; a caller in
// a constructor run before that one has them read here, and any other
// call returns from __builtin_cpu_init at once.
template <bool complex> auto double_roots() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") ? fused_roots<complex>
                                       : roots_here<double, complex>;
}
#else
template <bool complex> auto double_roots() {
  return roots_here<double, complex>;
}
#endif

} // namespace

int quadratic_roots(double a, double b, double c, double *x1, double *x2) {
  return environment::in_default(double_roots<false>(), a, b, c, x1, x2);
}

int quadratic_rootsf(float a, float b, float c, float *x1, float *x2) {
  return environment::in_default(roots_here<float, false>, a, b, c, x1, x2);
}

int quadratic_complex_roots(double a, double b, double c, double *x1,
                            double *x2) {
  return environment::in_default(double_roots<true>(), a, b, c, x1, x2);
}

int quadratic_complex_rootsf(float a, float b, float c, float *x1, float *x2) {
  return environment::in_default(roots_here<float, true>, a, b, c, x1, x2);
}

const char *quadratic_version(void) { return QUADRATIC_VERSION_STRING; }
