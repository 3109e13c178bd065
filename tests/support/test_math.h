// test_math: what the tests of the correctly rounded roots ask of a
// floating-point type (its limits, ldexp, frexp, nextafter and the like),
// for the standard types from the C++ library and for GCC's __float128,
// where it is not long double, from libquadmath.
#pragma once

#include <cfloat>
#include <cmath>
#include <limits>

// GCC's own header, which Clang does not find.
#if defined(__SIZEOF_FLOAT128__) && LDBL_MANT_DIG != 113 &&                    \
    __has_include(<quadmath.h>)
#include <quadmath.h>
#define QUADRATIC_TEST_FLOAT128 1
#endif
// Whether the tests can generate binary128 values.
#define QUADRATIC_TEST_BINARY128                                               \
  (QUADRATIC_TEST_FLOAT128 || LDBL_MANT_DIG == 113)

namespace test_math {

template <class Float> struct limits : std::numeric_limits<Float> {};

using std::fabs;
using std::frexp;
using std::isfinite;
using std::ldexp;
using std::nextafter;
using std::signbit;

#if QUADRATIC_TEST_FLOAT128
__extension__ typedef __float128 quad;

template <> struct limits<quad> {
  static constexpr int digits = FLT128_MANT_DIG;
  static constexpr int min_exponent = FLT128_MIN_EXP;
  static constexpr int max_exponent = FLT128_MAX_EXP;
  static quad quiet_NaN() { return nanq(""); }
  static quad infinity() { return __builtin_inff128(); }
  static quad denorm_min() { return ldexpq(1, min_exponent - digits); }
  static quad max() { return nextafterq(infinity(), 0); }
};

inline quad fabs(quad x) { return fabsq(x); }
inline quad frexp(quad x, int *exponent) { return frexpq(x, exponent); }
inline bool isfinite(quad x) { return finiteq(x); }
inline quad ldexp(quad x, int exponent) { return ldexpq(x, exponent); }
inline quad nextafter(quad x, quad y) { return nextafterq(x, y); }
inline bool signbit(quad x) { return signbitq(x); }
#endif

} // namespace test_math
