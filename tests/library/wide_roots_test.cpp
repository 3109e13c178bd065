// The library's long double and binary128 roots against an independent
// exact computation with GMP's integers (exact_roots.h), on generated
// equations of every kind of the double tests, built for the format's own
// precision: the x87 extended format's 64 bits where long double is it,
// binary128's 113 bits in long double or __float128.

#include "quadratic.hpp"
#include "support/equation_kinds.h"
#include "support/exact_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using equation_kinds::Coefficients;
using equation_kinds::Generator;
using equation_kinds::kinds;
using exact_roots::bits_of;

// A value for a message: as a long double, which shows binary128's
// leading 64 bits.
template <class Float> long double shown(Float x) {
  return static_cast<long double>(x);
}

template <class Float> void expect_exact_roots_rounded_once(int per_kind) {
  Generator<Float> generator;
  for (const auto &[kind, generate] : kinds<Float>()) {
    SCOPED_TRACE(kind);
    std::map<int, int> outcomes;
    for (int i = 0; i < per_kind; ++i) {
      const Coefficients<Float> k = generate(generator);
      if (k.a == 0 || !test_math::isfinite(k.b) || !test_math::isfinite(k.c))
        continue;
      const auto expected = exact_roots::expected_solution(k.a, k.b, k.c);
      // As the library gives them: x1 <= x2, a double root in both, the
      // imaginary part's magnitude.
      Float low = expected.x1, high = expected.x2;
      int count = 2;
      if (expected.found == roots::one) {
        high = low;
        count = 1;
      } else if (expected.found == roots::complex_pair) {
        high = test_math::fabs(high);
        count = QUADRATIC_COMPLEX;
      } else if (high < low) {
        std::swap(low, high);
      }
      for (bool complex : {false, true}) {
        const auto got = complex ? quadratic::solve_complex(k.a, k.b, k.c)
                                 : quadratic::solve(k.a, k.b, k.c);
        const auto message = [&] {
          return testing::Message()
                 << std::hexfloat << "a = " << shown(k.a)
                 << ", b = " << shown(k.b) << ", c = " << shown(k.c)
                 << (complex ? " (complex)" : "") << ": got "
                 << static_cast<int>(got.found) << ", " << shown(got.x1) << ", "
                 << shown(got.x2) << "; expected " << count << ", "
                 << shown(low) << ", " << shown(high);
        };
        if (count == QUADRATIC_COMPLEX && !complex) {
          ASSERT_EQ(static_cast<int>(got.found), 0) << message();
          ASSERT_TRUE(got.x1 != got.x1 && got.x2 != got.x2) << message();
          continue;
        }
        ASSERT_EQ(static_cast<int>(got.found), count) << message();
        ASSERT_EQ(bits_of(got.x1), bits_of(low)) << message();
        ASSERT_EQ(bits_of(got.x2), bits_of(high)) << message();
      }
      ++outcomes[count];
    }
    // Each kind reaches what it is made for.
    EXPECT_FALSE(outcomes.empty());
  }
}

// Fewer under emulation or the sanitizers, every kind still.
int per_kind() { return std::getenv("QUADRATIC_TEST_EMULATED") ? 300 : 3000; }

#if QUADRATIC_HAS_LONG_DOUBLE && LDBL_MANT_DIG != 53
TEST(WideRoots, LongDoubleRootsAreTheExactRootsRoundedOnce) {
  expect_exact_roots_rounded_once<long double>(per_kind());
}
#endif

#if QUADRATIC_HAS_FLOAT128 && QUADRATIC_TEST_FLOAT128
TEST(WideRoots, Float128RootsAreTheExactRootsRoundedOnce) {
  expect_exact_roots_rounded_once<quadratic_float128>(per_kind());
}
#endif

} // namespace
