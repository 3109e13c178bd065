// The library's entry points: the C interface of quadratic.h over the
// correctly rounded roots, each call run in the default floating-point
// environment.

#include "quadratic.h"

#include "arithmetic/binary_format.h"
#include "library/default_environment.h"
#include "solving/accurate_roots.h"
#include "solving/extended_in_pairs.h"
#include "solving/lane_roots.h"

#include <algorithm>
#include <cfloat>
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
  if constexpr (sizeof(Float) > 8) {
    // The wider formats' calls take far longer than a branch.
    if (swap)
      std::swap(x, y);
  } else {
    bits x_bits, y_bits;
    std::memcpy(&x_bits, &x, sizeof x);
    std::memcpy(&y_bits, &y, sizeof y);
    const bits differing = (x_bits ^ y_bits) & (bits{0} - bits{swap});
    x_bits ^= differing;
    y_bits ^= differing;
    std::memcpy(&x, &x_bits, sizeof x);
    std::memcpy(&y, &y_bits, sizeof y);
  }
}

template <class Float> bool finite(Float x) {
  if constexpr (sizeof(Float) <= 8)
    return std::isfinite(x);
  else
    return ordinal_of(x) < infinity_place<Float>();
}

template <class Float> Float magnitude(Float x) {
  if constexpr (sizeof(Float) <= 8)
    return std::fabs(x);
  else
    return x < 0 ? -x : x;
}

// A double's roots are proposed in double-double, its products' errors
// found as `Products` says.
template <class Float, bool complex, class Products>
int roots_of(Float a, Float b, Float c, Float *x1, Float *x2) {
  Float first = quiet_nan<Float>(), second = first;
  if (!finite(a) || !finite(b) || !finite(c)) {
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
    second = magnitude(second); // it had the sign of a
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

// Each equation of an array in turn, solved by `roots`, and read before
// its roots are written, so that an output may be an input's array itself.
template <class Float, int (*roots)(Float, Float, Float, Float *, Float *)>
QUADRATIC_OPAQUE void each_of(std::size_t n, const Float *a, const Float *b,
                              const Float *c, int *count, Float *x1,
                              Float *x2) {
  for (std::size_t i = 0; i < n; ++i) {
    Float first, second;
    count[i] = roots(a[i], b[i], c[i], &first, &second);
    x1[i] = first;
    x2[i] = second;
  }
}

// An array a block at a time: the block's proposals in vector lanes, and
// the equations they leave unsettled solved one by one by `roots`.
template <class Lanes, bool complex, class Float,
          int (*roots)(Float, Float, Float, Float *, Float *)>
[[gnu::always_inline]] inline void blocks_of(std::size_t n, const Float *a,
                                             const Float *b, const Float *c,
                                             int *count, Float *x1, Float *x2) {
  lanes::equations<Float> block{};
  for (std::size_t done = 0; done < n; done += lanes::block) {
    const std::size_t here = std::min(n - done, lanes::block);
    // A whole block is copied by a constant size, which takes a third of
    // the time that a size known only when running takes.
    const auto copy = [here](auto *to, const auto *from) {
      if (here == lanes::block)
        std::memcpy(to, from, lanes::block * sizeof *from);
      else
        std::memcpy(to, from, here * sizeof *from);
    };
    copy(block.a, a + done);
    copy(block.b, b + done);
    copy(block.c, c + done);
    if (lanes::solve_block<Lanes, complex>(block))
      for (std::size_t i = 0; i < here; ++i)
        if (block.unsettled[i])
          block.count[i] = roots(block.a[i], block.b[i], block.c[i],
                                 &block.x1[i], &block.x2[i]);
    copy(count + done, block.count);
    copy(x1 + done, block.x1);
    copy(x2 + done, block.x2);
  }
}

// A float's blocks proposed in double; a double's in double-double, its
// products' errors found as `Products` says, and those it leaves solved
// by `double_alone`.
template <class Products,
          int (*double_alone)(double, double, double, double *, double *),
          class Float, bool complex>
[[gnu::always_inline]] inline void lanes_for(std::size_t n, const Float *a,
                                             const Float *b, const Float *c,
                                             int *count, Float *x1, Float *x2) {
  if constexpr (std::is_same_v<Float, float>)
    blocks_of<lanes::in_double, complex, float, roots_here<float, complex>>(
        n, a, b, c, count, x1, x2);
  else
    blocks_of<lanes::in_double_double<Products>, complex, double, double_alone>(
        n, a, b, c, count, x1, x2);
}

// The lanes in the target's baseline instructions (AArch64's NEON, for
// one, computes them two doubles wide); a double's one by one in the
// extended format where double arithmetic does not round once, as
// double-double needs.
template <class Float, bool complex>
QUADRATIC_OPAQUE void array_here(std::size_t n, const Float *a, const Float *b,
                                 const Float *c, int *count, Float *x1,
                                 Float *x2) {
  if constexpr (std::is_same_v<Float, double> && FLT_EVAL_METHOD != 0)
    each_of<double, roots_here<double, complex>>(n, a, b, c, count, x1, x2);
  else
    lanes_for<native_products, roots_here<double, complex>, Float, complex>(
        n, a, b, c, count, x1, x2);
}

// long double in the x87 format, on x86-64, with its roots proposed in
// SSE's double-double where that settles them (extended_in_pairs.h).
#if defined(__x86_64__) && FLT_EVAL_METHOD == 0 && LDBL_MANT_DIG == 64
#define QUADRATIC_EXTENDED_IN_PAIRS 1
using extended_in_pairs::stored_bits;
template <bool complex>
QUADRATIC_OPAQUE int in_pairs(stored_bits a, stored_bits b, stored_bits c,
                              long double *x1, long double *x2) {
  return extended_in_pairs::roots<native_products, complex>(a, b, c, x1, x2);
}
#endif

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

// The lanes four doubles wide, or eight, where the processor has them,
// with a double's products by the fused multiply-add.
template <class Float, bool complex>
[[gnu::target("avx2,fma"), gnu::flatten]] QUADRATIC_OPAQUE void
array_avx2(std::size_t n, const Float *a, const Float *b, const Float *c,
           int *count, Float *x1, Float *x2) {
  lanes_for<fused_multiply_add, fused_roots<complex>, Float, complex>(
      n, a, b, c, count, x1, x2);
}
template <class Float, bool complex>
[[gnu::target("avx512f,avx512dq,avx512vl,fma"),
  gnu::flatten]] QUADRATIC_OPAQUE void
array_avx512(std::size_t n, const Float *a, const Float *b, const Float *c,
             int *count, Float *x1, Float *x2) {
  lanes_for<fused_multiply_add, fused_roots<complex>, Float, complex>(
      n, a, b, c, count, x1, x2);
}

#if QUADRATIC_EXTENDED_IN_PAIRS
template <bool complex>
[[gnu::target("fma"), gnu::flatten]] QUADRATIC_OPAQUE int
fused_pairs(stored_bits a, stored_bits b, stored_bits c, long double *x1,
            long double *x2) {
  return extended_in_pairs::roots<fused_multiply_add, complex>(a, b, c, x1, x2);
}
#endif

// The processor's features as libgcc's constructor read them; a caller in
// a constructor run before that one has them read here, and any other
// call returns from __builtin_cpu_init at once.
template <bool complex> auto double_roots() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") ? fused_roots<complex>
                                       : roots_here<double, complex>;
}
#if QUADRATIC_EXTENDED_IN_PAIRS
template <bool complex> auto pairs_roots() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") ? fused_pairs<complex>
                                       : in_pairs<complex>;
}
#endif
template <class Float, bool complex> auto array_of() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
      __builtin_cpu_supports("avx512vl"))
    return array_avx512<Float, complex>;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
    return array_avx2<Float, complex>;
  // The baseline's SSE2 has no comparison of 64-bit integers, and GCC
  // vectorises none of the lanes without it: there each equation alone,
  // which takes a fifth less time.
  if constexpr (std::is_same_v<Float, double>)
    if (__builtin_cpu_supports("fma"))
      return each_of<double, fused_roots<complex>>;
  return each_of<Float, roots_here<Float, complex>>;
}
#else
template <bool complex> auto double_roots() {
  return roots_here<double, complex>;
}
#if QUADRATIC_EXTENDED_IN_PAIRS
template <bool complex> auto pairs_roots() { return in_pairs<complex>; }
#endif
template <class Float, bool complex> auto array_of() {
  return array_here<Float, complex>;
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

void quadratic_roots_array(size_t n, const double *a, const double *b,
                           const double *c, int *count, double *x1,
                           double *x2) {
  environment::in_default(array_of<double, false>(), n, a, b, c, count, x1, x2);
}

void quadratic_rootsf_array(size_t n, const float *a, const float *b,
                            const float *c, int *count, float *x1, float *x2) {
  environment::in_default(array_of<float, false>(), n, a, b, c, count, x1, x2);
}

void quadratic_complex_roots_array(size_t n, const double *a, const double *b,
                                   const double *c, int *count, double *x1,
                                   double *x2) {
  environment::in_default(array_of<double, true>(), n, a, b, c, count, x1, x2);
}

void quadratic_complex_rootsf_array(size_t n, const float *a, const float *b,
                                    const float *c, int *count, float *x1,
                                    float *x2) {
  environment::in_default(array_of<float, true>(), n, a, b, c, count, x1, x2);
}

// The wider formats' arrays are solved each equation alone: the exact
// walk takes most of their time, and it has no vector form. long double
// computes on the x87 unit where it is that unit's format, which the
// environment then sets and restores too.
#if QUADRATIC_WIDE_LONG_DOUBLE
// On x86-64 most equations in the x87 format are settled first in SSE's
// double-double, which leaves the x87 unit alone, so that only SSE's
// environment is switched; the rest by the general solver.
#if QUADRATIC_EXTENDED_IN_PAIRS

// The coefficients are read as integers (an x87 load of a signalling NaN
// would raise a flag), and solved in pairs where that settles them.
template <bool complex>
int long_double_roots(long double a, long double b, long double c,
                      long double *x1, long double *x2) {
  using extended_in_pairs::bits_of;
  const int found = environment::in_default<false>(
      pairs_roots<complex>(), bits_of(&a), bits_of(&b), bits_of(&c), x1, x2);
  if (found != extended_in_pairs::unsettled)
    return found;
  return environment::in_default<environment::computes_on_x87<long double>>(
      roots_here<long double, complex>, a, b, c, x1, x2);
}

// An array's equations in one switch of the environment, each in pairs
// where that settles it.
template <bool complex>
QUADRATIC_OPAQUE void long_double_array(std::size_t n, const long double *a,
                                        const long double *b,
                                        const long double *c, int *count,
                                        long double *x1, long double *x2) {
  using extended_in_pairs::bits_of;
  const auto in_pairs = pairs_roots<complex>();
  for (std::size_t i = 0; i < n; ++i) {
    long double first, second;
    count[i] = in_pairs(bits_of(a + i), bits_of(b + i), bits_of(c + i), &first,
                        &second);
    if (count[i] == extended_in_pairs::unsettled)
      count[i] =
          roots_here<long double, complex>(a[i], b[i], c[i], &first, &second);
    std::memcpy(x1 + i, &first, 10);
    std::memcpy(x2 + i, &second, 10);
  }
}
#else
template <bool complex>
int long_double_roots(long double a, long double b, long double c,
                      long double *x1, long double *x2) {
  return environment::in_default<environment::computes_on_x87<long double>>(
      roots_here<long double, complex>, a, b, c, x1, x2);
}

template <bool complex>
QUADRATIC_OPAQUE void long_double_array(std::size_t n, const long double *a,
                                        const long double *b,
                                        const long double *c, int *count,
                                        long double *x1, long double *x2) {
  each_of<long double, roots_here<long double, complex>>(n, a, b, c, count, x1,
                                                         x2);
}
#endif

int quadratic_rootsl(long double a, long double b, long double c,
                     long double *x1, long double *x2) {
  return long_double_roots<false>(a, b, c, x1, x2);
}

int quadratic_complex_rootsl(long double a, long double b, long double c,
                             long double *x1, long double *x2) {
  return long_double_roots<true>(a, b, c, x1, x2);
}

void quadratic_rootsl_array(size_t n, const long double *a,
                            const long double *b, const long double *c,
                            int *count, long double *x1, long double *x2) {
  environment::in_default<environment::computes_on_x87<long double>>(
      long_double_array<false>, n, a, b, c, count, x1, x2);
}

void quadratic_complex_rootsl_array(size_t n, const long double *a,
                                    const long double *b, const long double *c,
                                    int *count, long double *x1,
                                    long double *x2) {
  environment::in_default<environment::computes_on_x87<long double>>(
      long_double_array<true>, n, a, b, c, count, x1, x2);
}
#elif LDBL_MANT_DIG == 53
// long double is double: its roots are double's, converted exactly.
template <int (*roots)(double, double, double, double *, double *)>
int as_double(long double a, long double b, long double c, long double *x1,
              long double *x2) {
  double first, second;
  const int found = roots(static_cast<double>(a), static_cast<double>(b),
                          static_cast<double>(c), &first, &second);
  *x1 = first;
  *x2 = second;
  return found;
}

int quadratic_rootsl(long double a, long double b, long double c,
                     long double *x1, long double *x2) {
  return as_double<quadratic_roots>(a, b, c, x1, x2);
}

int quadratic_complex_rootsl(long double a, long double b, long double c,
                             long double *x1, long double *x2) {
  return as_double<quadratic_complex_roots>(a, b, c, x1, x2);
}

void quadratic_rootsl_array(size_t n, const long double *a,
                            const long double *b, const long double *c,
                            int *count, long double *x1, long double *x2) {
  each_of<long double, as_double<quadratic_roots>>(n, a, b, c, count, x1, x2);
}

void quadratic_complex_rootsl_array(size_t n, const long double *a,
                                    const long double *b, const long double *c,
                                    int *count, long double *x1,
                                    long double *x2) {
  each_of<long double, as_double<quadratic_complex_roots>>(n, a, b, c, count,
                                                           x1, x2);
}
#endif

#if QUADRATIC_HAS_BINARY128
int quadratic_rootsf128(binary128 a, binary128 b, binary128 c, binary128 *x1,
                        binary128 *x2) {
  return environment::in_default<environment::computes_on_x87<binary128>>(
      roots_here<binary128, false>, a, b, c, x1, x2);
}

int quadratic_complex_rootsf128(binary128 a, binary128 b, binary128 c,
                                binary128 *x1, binary128 *x2) {
  return environment::in_default<environment::computes_on_x87<binary128>>(
      roots_here<binary128, true>, a, b, c, x1, x2);
}

void quadratic_rootsf128_array(size_t n, const binary128 *a, const binary128 *b,
                               const binary128 *c, int *count, binary128 *x1,
                               binary128 *x2) {
  environment::in_default<environment::computes_on_x87<binary128>>(
      each_of<binary128, roots_here<binary128, false>>, n, a, b, c, count, x1,
      x2);
}

void quadratic_complex_rootsf128_array(size_t n, const binary128 *a,
                                       const binary128 *b, const binary128 *c,
                                       int *count, binary128 *x1,
                                       binary128 *x2) {
  environment::in_default<environment::computes_on_x87<binary128>>(
      each_of<binary128, roots_here<binary128, true>>, n, a, b, c, count, x1,
      x2);
}
#endif

const char *quadratic_version(void) { return QUADRATIC_VERSION_STRING; }
