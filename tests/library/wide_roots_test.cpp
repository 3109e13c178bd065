// The library's long double and binary128 roots against an independent
// exact computation with GMP's integers (exact_roots.h), on generated
// equations of every kind of the double tests, built for the format's own
// precision: the x87 extended format's 64 bits where long double is it,
// binary128's 113 bits in long double or __float128.

#include "quadratic.hpp"
#include "support/equation_kinds.h"
#include "support/exact_roots.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// What a call gave.
template <class Float> struct Got {
  int found;
  Float x1, x2;
};

// Generated equations of every kind, `per_kind` of each, with the kind's
// name.
template <class Float>
std::vector<std::pair<const char *, Coefficients<Float>>>
generated(int per_kind) {
  Generator<Float> generator;
  std::vector<std::pair<const char *, Coefficients<Float>>> all;
  for (const auto &[kind, generate] : kinds<Float>())
    for (int i = 0; i < per_kind; ++i) {
      const Coefficients<Float> k = generate(generator);
      if (k.a != 0 && test_math::isfinite(k.b) && test_math::isfinite(k.c))
        all.push_back({kind, k});
    }
  return all;
}

// The roots as the library gives them (x1 <= x2, a double root in both,
// the imaginary part's magnitude), from the exact reference.
template <class Float>
Got<Float> expected(const Coefficients<Float> &k, bool complex) {
  const auto exact = exact_roots::expected_solution(k.a, k.b, k.c);
  const Float nan = test_math::limits<Float>::quiet_NaN();
  switch (exact.found) {
  case roots::one:
    return {1, exact.x1, exact.x1};
  case roots::none:
    return {0, nan, nan};
  case roots::complex_pair:
    if (!complex)
      return {0, nan, nan};
    return {QUADRATIC_COMPLEX, exact.x1, test_math::fabs(exact.x2)};
  case roots::two:
    break;
  }
  return {2, std::min(exact.x1, exact.x2), std::max(exact.x1, exact.x2)};
}

template <class Float>
testing::AssertionResult rounded_once(const Coefficients<Float> &k,
                                      bool complex, const Got<Float> &got) {
  const Got<Float> e = expected(k, complex);
  // NaN's bits are the library's own: any NaN where there is no root.
  const auto same = [&](Float x, Float y) {
    return x != x ? y != y : bits_of(x) == bits_of(y);
  };
  if (got.found == e.found && same(got.x1, e.x1) && same(got.x2, e.x2))
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << std::hexfloat << "a = " << shown(k.a) << ", b = " << shown(k.b)
         << ", c = " << shown(k.c) << (complex ? " (complex)" : "") << ": got "
         << got.found << ", " << shown(got.x1) << ", " << shown(got.x2)
         << "; expected " << e.found << ", " << shown(e.x1) << ", "
         << shown(e.x2);
}

template <class Float> void expect_exact_roots_rounded_once(int per_kind) {
  for (const auto &[kind, k] : generated<Float>(per_kind))
    for (bool complex : {false, true}) {
      const auto r = complex ? quadratic::solve_complex(k.a, k.b, k.c)
                             : quadratic::solve(k.a, k.b, k.c);
      ASSERT_TRUE(
          rounded_once(k, complex, {static_cast<int>(r.found), r.x1, r.x2}))
          << kind;
    }
}

// Fewer under emulation or the sanitizers, every kind still.
int per_kind() { return std::getenv("QUADRATIC_TEST_EMULATED") ? 300 : 3000; }

#if QUADRATIC_HAS_LONG_DOUBLE && LDBL_MANT_DIG != 53
TEST(WideRoots, LongDoubleRootsAreTheExactRootsRoundedOnce) {
  expect_exact_roots_rounded_once<long double>(per_kind());
}
#endif

#if QUADRATIC_HAS_LONG_DOUBLE && LDBL_MANT_DIG == 64
// Where x86-64's library settles the x87 format's roots in double-double
// and where it leaves them to the general solver: coefficients with their
// leading bits from 2^-300 to 2^299, discriminants more than 2^-20 of
// b^2 + 4|ac|, and roots whose midpoints lie beyond 2^-19 units; each
// edge crossed by equations on either side of it. Exact everywhere.
TEST(WideRoots, LongDoubleRootsAtTheEdgesOfTheDoubleDoublePass) {
  using G = Generator<long double>;
  using C = Coefficients<long double>;
  const std::pair<const char *, std::function<C(G &)>> edges[] = {
      {"coefficients at the ends of the range",
       [](G &g) {
         const int ends[] = {-301, -300, -299, 298, 299, 300};
         const auto any_end = [&] {
           return g.between(0, 3) == 0 ? g.between(-40, 40)
                                       : ends[g.between(0, 5)];
         };
         return C{g.scaled_random(any_end()), g.scaled_random(any_end()),
                  g.scaled_random(any_end())};
       }},
      {"discriminants about 2^-20 of the products",
       [](G &g) {
         // b = 2 sqrt(ac) (1 + e): the discriminant is about 8ac e, of
         // b^2 + 4ac about e, for e from 2^-25 to 2^-16 of either sign.
         const long double a = g.scaled_random(g.between(-30, 30));
         const long double c =
             test_math::fabs(g.scaled_random(g.between(-30, 30))) *
             (a < 0 ? -1 : 1);
         const long double e =
             g.sign() * test_math::ldexp(1 + g.random_whole(20) / 0x1p20L,
                                         g.between(-25, -16));
         return C{a, g.sign() * 2 * std::sqrt(a * c) * (1 + e), c};
       }},
      {"roots near a midpoint by about the settling bound", [](G &g) {
         // x^2 - Bx - (B/2 + D), B a whole number of 64 bits, has the
         // root B + 1/2 + D/B - ...: 2^-26 to 2^-12 units from the
         // midpoint B + 1/2, on either side. Where B is just below 2^64
         // the root is near 2^64, whose units below are half those
         // above. Scaled: a by 2^k, the roots by 2^(e - k).
         const long double big =
             g.between(0, 3) == 0
                 ? 0x1p64L - g.between(1, 3)
                 : test_math::ldexp(1 + g.random_whole(63) / 0x1p63L, 63);
         const long double d = g.sign() * g.between(1, 15) *
                               test_math::ldexp(1.0L, g.between(37, 51));
         const int e = g.between(-100, 100), k = g.between(-20, 20);
         return C{g.sign() * test_math::ldexp(1.0L, k),
                  -test_math::ldexp(big, e),
                  -test_math::ldexp(big / 2 + d, 2 * e - k)};
       }}};
  G generator;
  for (const auto &[edge, generate] : edges)
    for (int i = 0; i < 3 * per_kind(); ++i) {
      const C k = generate(generator);
      for (bool complex : {false, true}) {
        const auto r = complex ? quadratic::solve_complex(k.a, k.b, k.c)
                               : quadratic::solve(k.a, k.b, k.c);
        ASSERT_TRUE(
            rounded_once(k, complex, {static_cast<int>(r.found), r.x1, r.x2}))
            << edge;
      }
    }
}
#endif

#if QUADRATIC_HAS_FLOAT128 && QUADRATIC_TEST_FLOAT128
TEST(WideRoots, Float128RootsAreTheExactRootsRoundedOnce) {
  expect_exact_roots_rounded_once<quadratic_float128>(per_kind());
}
#endif

#if QUADRATIC_TEST_FLOAT128 || LDBL_MANT_DIG == 113
// binary128 as the test computes in it, natively.
#if LDBL_MANT_DIG == 113
using quad = long double;
#else
using quad = test_math::quad;
#endif

std::string hex_bits(quad value) {
  const auto [low, high] = bits_of(value);
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx",
                static_cast<unsigned long long>(high),
                static_cast<unsigned long long>(low));
  return text;
}

quad from_hex(const std::string &text) {
  const auto high = std::stoull(text.substr(0, 16), nullptr, 16),
             low = std::stoull(text.substr(16, 16), nullptr, 16);
  const std::uint64_t words[2] = {low, high};
  quad value;
  std::memcpy(&value, words, sizeof value);
  return value;
}

// The roots from another processor's library (QUADRATIC_TEST_WIDE_DRIVER,
// a command that runs wide_driver there), by the functions that `names`
// names, against the reference computed here: its calls one by one and
// its arrays.
void expect_the_drivers_roots_rounded_once(const char *names) {
  const char *driver = std::getenv("QUADRATIC_TEST_WIDE_DRIVER");
  if (driver == nullptr)
    GTEST_SKIP() << "QUADRATIC_TEST_WIDE_DRIVER names no driver";
  const auto all = generated<quad>(per_kind());
  std::string input_name = P_tmpdir "/wide_driver_input_XXXXXX";
  const int input = mkstemp(input_name.data());
  ASSERT_GE(input, 0);
  std::string lines;
  for (const auto &[kind, k] : all)
    for (const char *form : {"r", "c"})
      lines += std::string(form) + " " + hex_bits(k.a) + " " + hex_bits(k.b) +
               " " + hex_bits(k.c) + "\n";
  ASSERT_EQ(write(input, lines.data(), lines.size()),
            static_cast<ssize_t>(lines.size()));
  close(input);
  const std::string command =
      std::string(driver) + " " + names + " < " + input_name;
  FILE *out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::vector<Got<quad>> got;
  char line[256];
  while (std::fgets(line, sizeof line, out)) {
    int found;
    char x1[40], x2[40];
    ASSERT_EQ(std::sscanf(line, "%d %39s %39s", &found, x1, x2), 3) << line;
    got.push_back({found, from_hex(x1), from_hex(x2)});
  }
  const int status = pclose(out);
  std::remove(input_name.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
    GTEST_SKIP() << "the driver has no binary128 by " << names;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  // The calls' lines, then the arrays'.
  ASSERT_EQ(got.size(), 4 * all.size());
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int form = 0; form < 2; ++form)
      for (std::size_t from : {std::size_t{0}, 2 * all.size()})
        ASSERT_TRUE(
            rounded_once(all[i].second, form == 1, got[from + 2 * i + form]))
            << all[i].first << (from != 0 ? ", in an array" : "");
}

TEST(WideRoots, AnotherProcessorsFloat128RootsAreTheExactRootsRoundedOnce) {
  expect_the_drivers_roots_rounded_once("q");
}

TEST(WideRoots, AnotherProcessorsLongDoubleRootsAreTheExactRootsRoundedOnce) {
  expect_the_drivers_roots_rounded_once("l");
}
#endif

} // namespace
