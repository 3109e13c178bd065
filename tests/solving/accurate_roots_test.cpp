// The correctly rounded roots, real and complex, of floats and of doubles,
// against an independent exact computation (exact_roots.h), on generated
// equations of the kinds that are hard to get right; and the same roots
// found a block of equations at a time, in vector lanes.

#include "solving/accurate_roots.h"
#include "solving/lane_roots.h"
#include "support/equation_kinds.h"
#include "support/exact_roots.h"
#include "support/formats.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using equation_kinds::Coefficients;
using equation_kinds::Generator;
using equation_kinds::kinds;
using exact_roots::bits_of;
using exact_roots::Expected;
using exact_roots::expected_solution;

template <class Float>
void expect_exact_roots_rounded_once(int cases_per_kind) {
  Generator<Float> generator;
  for (const auto &[kind, generate] : kinds<Float>()) {
    SCOPED_TRACE(kind);
    std::map<roots, int> outcomes;
    for (int i = 0; i < cases_per_kind; ++i) {
      const Coefficients<Float> k = generate(generator);
      if (k.a == 0 || !std::isfinite(k.b) || !std::isfinite(k.c))
        continue;
      Float x1 = 0, x2 = 0;
      const roots found = accurate::solve(k.a, k.b, k.c, x1, x2, true);
      const Expected<Float> expected = expected_solution(k.a, k.b, k.c);
      ++outcomes[expected.found];
      const auto shown = [&] {
        return testing::Message()
               << std::hexfloat << "a = " << k.a << ", b = " << k.b
               << ", c = " << k.c << ": got " << x1 << ", " << x2
               << "; expected " << expected.x1 << ", " << expected.x2;
      };
      ASSERT_EQ(found, expected.found) << shown();
      ASSERT_EQ(bits_of(x1), bits_of(expected.x1)) << shown();
      if (found != roots::one) {
        ASSERT_EQ(bits_of(x2), bits_of(expected.x2)) << shown();
      }
      if (found == roots::complex_pair) {
        // Without --complex, the same discriminant means no root.
        ASSERT_EQ(accurate::solve(k.a, k.b, k.c, x1, x2, false), roots::none)
            << shown();
      }
      if (found == roots::two) {
        // The exact comparisons settle the root from a start a few units
        // off, on either side, as well.
        const auto e = accurate::exact_equation(k.a, k.b, k.c);
        Float off = expected.x1;
        for (int step = generator.between(-3, 3); step != 0;
             step += step > 0 ? -1 : 1)
          off = std::nextafter(off, step > 0 ? INFINITY : -INFINITY);
        ASSERT_EQ(bits_of(accurate::rounded_root(e, -1, off)),
                  bits_of(expected.x1))
            << shown() << " from " << off;
      }
    }
    std::cout << kind << ": " << outcomes[roots::two] << " with two roots, "
              << outcomes[roots::one] << " with one, "
              << outcomes[roots::complex_pair] << " with complex ones\n";
    // Every kind of complex equation must have made some.
    if (std::string(kind).find("complex") != std::string::npos) {
      EXPECT_GT(outcomes[roots::complex_pair], cases_per_kind / 2);
    }
  }
}

// Of each format; fewer doubles of each kind, whose exact roots take
// longer.
template <class Float> class AccurateRootsIn : public testing::Test {};
TYPED_TEST_SUITE(AccurateRootsIn, formats::Both, formats::Name);

TYPED_TEST(AccurateRootsIn, AreTheExactRootsRoundedOnce) {
  expect_exact_roots_rounded_once<TypeParam>(
      std::is_same_v<TypeParam, float> ? 100'000 : 60'000);
}

// The extended value as an exact rational, whichever type holds it.
template <class Extended> mpq_class exact_extended(Extended x) {
  mpz_class significand;
  int exponent;
  bool negative;
  if constexpr (std::is_same_v<Extended, long double>) {
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    mpz_import(significand.get_mpz_t(), 1, 1, sizeof bits, 0, 0, &bits);
    exponent -= 64;
    negative = std::signbit(x);
  } else {
    mpz_import(significand.get_mpz_t(), 1, 1, sizeof x.significand, 0, 0,
               &x.significand);
    exponent = x.exponent;
    negative = x.negative;
  }
  mpq_class value(negative ? mpz_class(-significand) : significand);
  if (exponent >= 0)
    mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), exponent);
  else
    mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), -exponent);
  return value;
}

mpq_class exact_value(double x) {
  mpq_class value(x); // exact: a double's value is a dyadic rational
  return value;
}

// A double's proposals start from a discriminant within 4 * 2^-64 of the
// exact one, relative to it, with its sign (in double-double, within
// 3 * 2^-106): on both sides of where the extended one is formed from
// rounded products and where from the significands' exact ones (b*b and
// 4ac within a factor of 8 of each other), at exact cancellations, where
// all but the last bit of b*b cancels, with opposite signs and with zeros.
TEST(AccurateRoots, DoubleDiscriminantIsWithinItsBound) {
  std::mt19937_64 engine{20261218};
  Generator<double> g;
  const mpq_class bound = mpq_class(4) / mpq_class("18446744073709551616");
  mpq_class pair_bound = 3;
  mpq_div_2exp(pair_bound.get_mpq_t(), pair_bound.get_mpq_t(), 106);
  std::map<int, int> tried; // by b*b / 4ac's power of two
  int in_double_double[5] = {};
  for (int i = 0; i < 400'000; ++i) {
    double a = g.scaled_random(g.between(-300, 300));
    double c = g.scaled_random(g.between(-300, 300));
    double b;
    switch (i % 5) {
    case 0: { // b*b near 4ac * 2^k
      const int k = g.between(-5, 5);
      b = std::sqrt(std::fabs(4 * a * c) * std::ldexp(1.0, k)) *
          (1 + std::ldexp(static_cast<double>(engine() >> 40),
                          -40 - g.between(0, 30)));
      ++tried[k];
      break;
    }
    case 1: { // b*b = 4ac exactly: b = 2m, a = m * 2^j, c = m * 2^-j
      const double m = g.scaled_random(g.between(-300, 300));
      const int j = g.between(-300, 300);
      a = std::ldexp(m, j);
      b = 2 * m;
      c = std::ldexp(m, -j);
      break;
    }
    case 3: { // b*b - 4ac = 1 * 4^s, all 106 bits cancelled: an odd b,
              // a = (b - 1)/2 * 2^j, c = (b + 1)/2 * 2^-j, scaled by 2^s
      const auto odd =
          static_cast<double>((engine() >> 11) | std::uint64_t{1} << 52 | 1);
      const int j = g.between(-200, 200), s = g.between(-100, 100);
      b = std::ldexp(odd, s);
      a = std::ldexp((odd - 1) / 2, j + s);
      c = std::ldexp((odd + 1) / 2, s - j);
      break;
    }
    case 2: // any, opposite signs among them
      b = g.any();
      a = g.any();
      c = g.any();
      break;
    default: // zeros
      b = g.between(0, 1) ? 0.0 : g.any();
      if (g.between(0, 1))
        c = 0;
      break;
    }
    if (!std::isfinite(b) || a == 0)
      continue;
    const mpq_class D =
        exact_value(b) * exact_value(b) - 4 * exact_value(a) * exact_value(c);
    const mpq_class estimate =
        exact_extended(accurate::proposed_in_extended::discriminant(a, b, c));
    SCOPED_TRACE(testing::Message() << std::hexfloat << "a = " << a
                                    << ", b = " << b << ", c = " << c);
    ASSERT_EQ(sgn(estimate), sgn(D));
    ASSERT_LE(abs(estimate - D), bound * abs(D));
    // Double-double's, within 3 * 2^-106, where its range holds.
    if (accurate::proposed_in_double_double::holds(a, b, c)) {
      const double_double pair =
          accurate::proposed_in_double_double::discriminant(a, b, c);
      const mpq_class pair_estimate =
          exact_value(pair.hi) + exact_value(pair.lo);
      ASSERT_EQ(sgn(pair_estimate), sgn(D));
      ASSERT_LE(abs(pair_estimate - D), pair_bound * abs(D));
      ++in_double_double[i % 5];
    }
  }
  for (int k = -5; k <= 5; ++k)
    EXPECT_GT(tried[k], 1000) << k;
  for (int kind = 0; kind < 5; ++kind)
    EXPECT_GT(in_double_double[kind], 1000) << kind;
}

// Roots closer to a midpoint than double precision comes to them: with
// a * M^2 - C * 2^50 = r, |r| below 2^10, for an odd M of 25 bits (a
// midpoint between two floats), the roots of a*x^2 - C*2^50 = 0 lie within
// 2^-63 of +-M, relative to it; scaled by 4^-k, those of c = C*2^(50-2k)
// within as much of +-M*2^-k. With c of a's sign, so do the imaginary
// parts. Found by a search over M and r.
std::vector<Coefficients<float>> float_roots_near_midpoints() {
  const struct {
    float a, c;
  } found[] = {{5208724, 1329901}, {9790018, 2507587}, {312825, 82417},
               {9821738, 2597275}, {9757876, 2693067}, {1156233, 323350},
               {1864474, 530981},  {9099483, 2606527}, {15630057, 4501574},
               {1078307, 312583}};
  std::vector<Coefficients<float>> all;
  for (const auto &k : found)
    for (int scale : {0, -40, -80})
      for (float sign : {-1.0f, 1.0f})
        all.push_back({k.a, 0.0f, sign * std::ldexp(k.c, 50 + 2 * scale)});
  return all;
}

TEST(AccurateRoots, SettleRootsCloserToAMidpointThanTheProposals) {
  for (const auto &k : float_roots_near_midpoints()) {
    float x1 = 0, x2 = 0;
    const roots found = accurate::solve(k.a, k.b, k.c, x1, x2, true);
    const Expected<float> expected = expected_solution(k.a, k.b, k.c);
    SCOPED_TRACE(testing::Message()
                 << std::hexfloat << "a = " << k.a << ", c = " << k.c);
    ASSERT_EQ(found, expected.found);
    EXPECT_EQ(bits_of(x1), bits_of(expected.x1));
    EXPECT_EQ(bits_of(x2), bits_of(expected.x2));
  }
}

// The same for doubles, whose proposals come within 2^-61.6 of their
// roots: with a * M^2 = C * 2^k + r for an odd M from 2^53 to 2^54 (a
// midpoint between two doubles), a of 10 bits, C of 53 bits and |r| below
// 2^(k - 9), the roots of a*x^2 - C*2^k = 0 lie within 2^-62 of +-M,
// relative to it; scaled by 4^s, those of c = C*2^(k+2s) within as much of
// +-M*2^s. With c of a's sign, so do the imaginary parts. Such equations
// are searched for here.
TEST(AccurateRoots, SettleDoubleRootsCloserToAMidpointThanTheProposals) {
  std::mt19937_64 engine{20261217};
  int found_equations = 0;
  for (int tries = 0; found_equations < 12 && tries < 1'000'000; ++tries) {
    const double a = static_cast<double>(512 + engine() % 512);
    const mpz_class M = mpz_class(static_cast<double>((engine() >> 11) |
                                                      std::uint64_t{1} << 53)) *
                            2 +
                        1;
    const mpz_class P = mpz_class(a) * M * M;
    const int k = static_cast<int>(mpz_sizeinbase(P.get_mpz_t(), 2)) - 53;
    mpz_class C, r;
    mpz_fdiv_q_2exp(C.get_mpz_t(), P.get_mpz_t(), k);
    mpz_fdiv_r_2exp(r.get_mpz_t(), P.get_mpz_t(), k);
    mpz_class half = 1;
    mpz_mul_2exp(half.get_mpz_t(), half.get_mpz_t(), k - 1);
    if (r >= half) { // to the nearest C, and r below it when negative
      C += 1;
      r -= 2 * half;
    }
    mpz_class bound = 1;
    mpz_mul_2exp(bound.get_mpz_t(), bound.get_mpz_t(), k - 9);
    if (abs(r) >= bound || mpz_sizeinbase(C.get_mpz_t(), 2) > 53)
      continue;
    ++found_equations;
    for (int scale : {0, -300, -560})
      for (double sign : {-1.0, 1.0}) {
        const double c = sign * std::ldexp(C.get_d(), k + 2 * scale);
        double x1 = 0, x2 = 0;
        const roots found = accurate::solve(a, 0.0, c, x1, x2, true);
        const Expected<double> expected = expected_solution(a, 0.0, c);
        SCOPED_TRACE(testing::Message()
                     << std::hexfloat << "a = " << a << ", c = " << c);
        ASSERT_EQ(found, expected.found);
        EXPECT_EQ(bits_of(x1), bits_of(expected.x1));
        EXPECT_EQ(bits_of(x2), bits_of(expected.x2));
        // The case is what it is meant to be: the root, or the imaginary
        // part, is one of the doubles beside the midpoint M * 2^scale.
        const double below = std::ldexp(mpz_class(M - 1).get_d(), scale);
        const double above = std::ldexp(mpz_class(M + 1).get_d(), scale);
        EXPECT_TRUE(std::fabs(x2) == below || std::fabs(x2) == above) << x2;
      }
  }
  EXPECT_EQ(found_equations, 12);
}

// The sign of root - m for the root (-b + s*sqrt(D)) / (2a), in GMP's
// rationals: that of t + s*sqrt(D), t = -b - 2am, where the larger of the
// two magnitudes decides, times the sign of a.
int exact_root_against(const mpq_class &a, const mpq_class &b,
                       const mpq_class &D, int s, const mpq_class &m) {
  const mpq_class t = -b - 2 * a * m;
  int sum_sign;
  if (D == 0)
    sum_sign = sgn(t);
  else if (sgn(t) == s || sgn(t) == 0)
    sum_sign = s;
  else
    sum_sign = s * sgn(D - t * t);
  return sgn(a) < 0 ? -sum_sign : sum_sign;
}

template <class Products> mpq_class exact_pair(double_double_by<Products> x) {
  return exact_value(x.hi) + exact_value(x.lo);
}

// Double-double's proposals lie within 2^-100 of the roots (or parts of
// them), relative to them, well inside the 2^-96 that settles them: on
// generated equations of every kind, where its range holds. Its products'
// errors found by the fused multiply-add and by Dekker's halves give the
// same proposals, bit for bit.
template <class Products> class DoubleDoubleProposals : public testing::Test {};
using ProductWays = testing::Types<fused_multiply_add, dekker_halves>;
struct ProductWayName {
  template <class Products> static std::string GetName(int) {
    return std::is_same_v<Products, fused_multiply_add> ? "FusedMultiplyAdd"
                                                        : "DekkerHalves";
  }
};
TYPED_TEST_SUITE(DoubleDoubleProposals, ProductWays, ProductWayName);
template <class Products> class DoubleDoubleLanes : public testing::Test {};

TYPED_TEST(DoubleDoubleProposals, AreWithinTheirBound) {
  using proposer = accurate::proposed_in_double_double_by<TypeParam>;
  using other_way = std::conditional_t<std::is_same_v<TypeParam, dekker_halves>,
                                       fused_multiply_add, dekker_halves>;
  using other_proposer = accurate::proposed_in_double_double_by<other_way>;
  mpq_class epsilon = 1;
  mpq_div_2exp(epsilon.get_mpq_t(), epsilon.get_mpq_t(), 100);
  Generator<double> generator;
  std::map<roots, int> checked;
  for (const auto &[kind, generate] : kinds<double>()) {
    SCOPED_TRACE(kind);
    for (int i = 0; i < 20'000; ++i) {
      const Coefficients<double> k = generate(generator);
      if (k.a == 0 || !proposer::holds(k.a, k.b, k.c))
        continue;
      const auto proposed = accurate::propose<proposer>(k.a, k.b, k.c, true);
      const mpq_class A = exact_value(k.a), B = exact_value(k.b),
                      C = exact_value(k.c), D = B * B - 4 * A * C;
      SCOPED_TRACE(testing::Message() << std::hexfloat << "a = " << k.a
                                      << ", b = " << k.b << ", c = " << k.c);
      const auto other = accurate::propose<other_proposer>(k.a, k.b, k.c, true);
      ASSERT_EQ(other.found, proposed.found);
      ASSERT_EQ(bits_of(other.x1.hi), bits_of(proposed.x1.hi));
      ASSERT_EQ(bits_of(other.x1.lo), bits_of(proposed.x1.lo));
      ASSERT_EQ(bits_of(other.x2.hi), bits_of(proposed.x2.hi));
      ASSERT_EQ(bits_of(other.x2.lo), bits_of(proposed.x2.lo));
      // The root with s, between x -+ |x| * epsilon.
      const auto within = [&](typename proposer::wide proposal, int s) {
        const mpq_class x = exact_pair(proposal), margin = abs(x) * epsilon;
        return exact_root_against(A, B, D, s, x - margin) >= 0 &&
               exact_root_against(A, B, D, s, x + margin) <= 0;
      };
      const mpq_class real_part = -B / (2 * A);
      switch (proposed.found) {
      case roots::two:
        ASSERT_TRUE(within(proposed.x1, -1));
        ASSERT_TRUE(within(proposed.x2, 1));
        break;
      case roots::one:
        ASSERT_LE(abs(exact_pair(proposed.x1) - real_part),
                  epsilon * abs(real_part));
        break;
      case roots::complex_pair: {
        ASSERT_LE(abs(exact_pair(proposed.x1) - real_part),
                  epsilon * abs(real_part));
        // The magnitude m of the imaginary part: m^2 = -D / 4a^2.
        const mpq_class m = exact_pair(proposed.x2), square = -D / (4 * A * A);
        ASSERT_LE(m * m * (1 - epsilon) * (1 - epsilon), square);
        ASSERT_GE(m * m * (1 + epsilon) * (1 + epsilon), square);
        break;
      }
      case roots::none:
        FAIL() << "asked for complex roots";
      }
      ++checked[proposed.found];
    }
  }
  EXPECT_GT(checked[roots::two], 20'000);
  EXPECT_GT(checked[roots::one], 1'000);
  EXPECT_GT(checked[roots::complex_pair], 10'000);
}

// Roots nearer a midpoint between two doubles than double-double's
// proposals can tell. With c = 0 one root is -b/a; for an odd a of 53
// bits and an odd M of 54 bits with a*M = r modulo 2^54, |r| below 16,
// b = -(a*M - r) is a double, and -b/a = M - r/a lies within 2^-102 of
// the midpoint M, relative to it; so too, scaled, and as the real part
// of complex roots (c of a's sign, large enough), near M/2.
struct NearMidpoint {
  double a, b, c;
  std::uint64_t M;
  int scale;
  bool complex;
};

std::vector<NearMidpoint> double_roots_near_midpoints() {
  std::mt19937_64 engine{20261219};
  std::vector<NearMidpoint> all;
  for (int cases = 0; cases < 16;) {
    const std::uint64_t a_bits = (engine() >> 11) | std::uint64_t{1} << 52 | 1;
    std::uint64_t inverse = a_bits; // modulo 2^64, by Newton's steps
    for (int step = 0; step < 6; ++step)
      inverse *= 2 - a_bits * inverse;
    const auto r = static_cast<std::int64_t>(engine() % 16) * 2 - 15;
    const std::uint64_t M = static_cast<std::uint64_t>(r) * inverse &
                            ((std::uint64_t{1} << 54) - 1);
    if (M < std::uint64_t{1} << 53)
      continue;
    ++cases;
    mpz_class P = mpz_class(static_cast<double>(a_bits)) *
                      mpz_class(static_cast<double>(M >> 1)) * 2 +
                  mpz_class(static_cast<double>(a_bits)) - r;
    EXPECT_GE(mpz_scan1(P.get_mpz_t(), 0), 54u);
    mpz_fdiv_q_2exp(P.get_mpz_t(), P.get_mpz_t(), 54);
    const double quotient = P.get_d(); // below 2^53, so exact
    for (int scale : {-200, 0, 60})
      for (double sign : {-1.0, 1.0})
        for (bool complex : {false, true}) {
          const double a = sign * static_cast<double>(a_bits);
          const double b = -sign * std::ldexp(quotient, 54 + scale);
          // 4ac beyond b^2 = 2^(214 + 2 scale) or so, of a's sign.
          const double c =
              complex ? sign * std::ldexp(1.0, 162 + 2 * scale) : 0;
          all.push_back({a, b, c, M, scale, complex});
        }
  }
  return all;
}

// The proposal must not settle such a root, and the exact comparisons
// must round it.
TEST(AccurateRoots, SettleDoubleDoubleProposalsNearAMidpoint) {
  using proposer = accurate::proposed_in_double_double;
  for (const NearMidpoint &k : double_roots_near_midpoints()) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << "a = " << k.a
                                    << ", b = " << k.b << ", c = " << k.c);
    ASSERT_TRUE(proposer::holds(k.a, k.b, k.c));
    const auto proposed = accurate::propose<proposer>(k.a, k.b, k.c, true);
    ASSERT_EQ(proposed.found, k.complex ? roots::complex_pair : roots::two);
    // The root near M, or the real part near M/2.
    const double_double near = k.complex || k.b > 0 ? proposed.x1 : proposed.x2;
    double settled_root;
    EXPECT_FALSE(accurate::settled<proposer>(near, settled_root));
    double x1 = 0, x2 = 0;
    const roots found = accurate::solve(k.a, k.b, k.c, x1, x2, true);
    const Expected<double> expected = expected_solution(k.a, k.b, k.c);
    ASSERT_EQ(found, expected.found);
    EXPECT_EQ(bits_of(x1), bits_of(expected.x1));
    EXPECT_EQ(bits_of(x2), bits_of(expected.x2));
    // It is a double beside the midpoint M * 2^scale (or half that).
    const double value = k.complex || k.b > 0 ? x1 : x2;
    const int at = k.complex ? k.scale - 1 : k.scale;
    const double below = std::ldexp(static_cast<double>(k.M - 1), at);
    const double above = std::ldexp(static_cast<double>(k.M + 1), at);
    EXPECT_TRUE(value == below || value == above)
        << value << " beside " << std::ldexp(static_cast<double>(k.M), at);
  }
}

// At the edges of double-double's range a double's roots are proposed in
// another format; they must be the same roots: a coefficient at 2^-300 or
// 2^300, or one double beyond, the others ordinary, against the reference.
TEST(AccurateRoots, DoubleRootsAreTheSameOnBothSidesOfDoubleDoublesRange) {
  using proposer = accurate::proposed_in_double_double;
  Generator<double> g;
  const struct {
    double edge;
    bool inside;
  } edges[] = {{0x1p-300, true},
               {std::nextafter(0x1p-300, 0.0), false},
               {0x1p300, true},
               {std::nextafter(0x1p300, INFINITY), false}};
  for (const auto &e : edges)
    for (int position = 0; position < 3; ++position)
      for (int i = 0; i < 200; ++i) {
        double k[3] = {g.scaled_random(g.between(-60, 60)),
                       g.scaled_random(g.between(-60, 60)),
                       g.scaled_random(g.between(-60, 60))};
        k[position] = g.sign() * e.edge;
        SCOPED_TRACE(testing::Message()
                     << std::hexfloat << "a = " << k[0] << ", b = " << k[1]
                     << ", c = " << k[2]);
        ASSERT_EQ(proposer::holds(k[0], k[1], k[2]), e.inside);
        double x1 = 0, x2 = 0;
        const roots found = accurate::solve(k[0], k[1], k[2], x1, x2, true);
        const Expected<double> expected = expected_solution(k[0], k[1], k[2]);
        ASSERT_EQ(found, expected.found);
        ASSERT_EQ(bits_of(x1), bits_of(expected.x1));
        if (found != roots::one) {
          ASSERT_EQ(bits_of(x2), bits_of(expected.x2));
        }
      }
}

// What the lanes gave one equation: its count and roots in the library's
// order, or a mark that leaves it to accurate::solve.
template <class Float> struct LaneAnswer {
  bool marked;
  int count;
  Float x1, x2;
};

template <class Lanes, bool complex, class Float>
std::vector<LaneAnswer<Float>>
in_lanes(const std::vector<Coefficients<Float>> &all) {
  std::vector<LaneAnswer<Float>> answers;
  lanes::equations<Float> block{};
  for (std::size_t from = 0; from < all.size(); from += lanes::block) {
    const std::size_t here = std::min(all.size() - from, lanes::block);
    for (std::size_t i = 0; i < here; ++i) {
      block.a[i] = all[from + i].a;
      block.b[i] = all[from + i].b;
      block.c[i] = all[from + i].c;
    }
    const bool any_marked = lanes::solve_block<Lanes, complex>(block);
    bool marked = false;
    for (std::size_t i = 0; i < here; ++i) {
      answers.push_back(
          {block.unsettled[i] != 0, block.count[i], block.x1[i], block.x2[i]});
      marked |= answers.back().marked;
    }
    EXPECT_TRUE(any_marked || !marked) << "a mark not reported";
  }
  return answers;
}

// What the library must give for an equation, from GMP's roots: x1 <= x2,
// a double root in both, the imaginary part's magnitude, NaN for none.
template <class Float>
LaneAnswer<Float> library_order(const Coefficients<Float> &k, bool complex) {
  const Expected<Float> e = expected_solution(k.a, k.b, k.c);
  constexpr Float none = std::numeric_limits<Float>::quiet_NaN();
  switch (e.found) {
  case roots::two:
    return k.a < 0 ? LaneAnswer<Float>{false, 2, e.x2, e.x1}
                   : LaneAnswer<Float>{false, 2, e.x1, e.x2};
  case roots::one:
    return {false, 1, e.x1, e.x1};
  case roots::complex_pair:
    if (complex)
      return {false, 3, e.x1, std::fabs(e.x2)};
    return {false, 0, none, none};
  case roots::none:
    break;
  }
  return {false, 0, none, none};
}

// Every equation the lanes settle has GMP's roots; returns how many they
// marked.
template <class Lanes, bool complex, class Float>
std::size_t
expect_settled_exactly(const std::vector<Coefficients<Float>> &all) {
  const std::vector<LaneAnswer<Float>> answers = in_lanes<Lanes, complex>(all);
  std::size_t marked = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const LaneAnswer<Float> &got = answers[i];
    if (got.marked) {
      ++marked;
      continue;
    }
    const LaneAnswer<Float> expected = library_order(all[i], complex);
    const auto same = [](Float x, Float y) {
      return (std::isnan(x) && std::isnan(y)) || bits_of(x) == bits_of(y);
    };
    EXPECT_TRUE(got.count == expected.count && same(got.x1, expected.x1) &&
                same(got.x2, expected.x2))
        << std::hexfloat << "a = " << all[i].a << ", b = " << all[i].b
        << ", c = " << all[i].c << ": got " << got.count << ", " << got.x1
        << ", " << got.x2 << "; expected " << expected.count << ", "
        << expected.x1 << ", " << expected.x2;
  }
  return marked;
}

// Equations of every kind, shuffled so that each block mixes them.
template <class Float> std::vector<Coefficients<Float>> mixed_kinds(int count) {
  Generator<Float> generator;
  std::vector<Coefficients<Float>> all;
  for (const auto &kind : kinds<Float>())
    for (int i = 0; i < count; ++i)
      all.push_back(kind.second(generator));
  std::shuffle(all.begin(), all.end(), std::mt19937_64{20261218});
  return all;
}

// Where the lanes must leave an equation to the single-equation path, and
// where they settle it: a zero a of either sign, a coefficient that is
// NaN or infinite, in each place; the cases of the discriminant and zero
// roots, and (for a double) each side of double-double's range.
template <class Float> std::vector<Coefficients<Float>> must_be_marked() {
  constexpr Float nan = std::numeric_limits<Float>::quiet_NaN();
  constexpr Float inf = std::numeric_limits<Float>::infinity();
  std::vector<Coefficients<Float>> all = {
      {0, 1, 1},   {-0.0, 1, 1}, {0, 0, 0},    {nan, 1, 1}, {1, nan, 1},
      {1, 1, nan}, {inf, 1, 1},  {1, -inf, 1}, {1, 1, inf}, {0, nan, 1}};
  if constexpr (std::is_same_v<Float, double>) {
    for (double beyond :
         {std::nextafter(0x1p-300, 0.0), std::nextafter(0x1p300, INFINITY)}) {
      all.push_back({beyond, -3, 2});
      all.push_back({1, -beyond, 2});
      all.push_back({-1, 3, beyond});
    }
  }
  return all;
}

template <class Float> std::vector<Coefficients<Float>> settled_at_edges() {
  std::vector<Coefficients<Float>> all = {
      {1, -3, 2}, {-1, 3, -2},   {1, -2, 1},      {1, 0, 1},  {-1, 2, -5},
      {2, 5, 0},  {-1, 1, -0.0}, {1, -0.0, -0.0}, {1, 0, -4}, {-1, 0, -1}};
  if constexpr (std::is_same_v<Float, double>) {
    for (double edge : {0x1p-300, 0x1p300}) {
      all.push_back({edge, -3, 2});
      all.push_back({1, -edge, 2});
      all.push_back({-1, 3, edge});
    }
  }
  return all;
}

template <class Lanes, class Float> void expect_lanes_as_the_exact_roots() {
  for (bool complex : {false, true}) {
    SCOPED_TRACE(complex ? "complex" : "real");
    const auto check = [complex](const std::vector<Coefficients<Float>> &all) {
      return complex ? expect_settled_exactly<Lanes, true>(all)
                     : expect_settled_exactly<Lanes, false>(all);
    };
    const std::vector<Coefficients<Float>> generated =
        mixed_kinds<Float>(std::getenv("QUADRATIC_TEST_EMULATED") ? 200 : 4000);
    const std::size_t marked = check(generated);
    std::cout << marked << " of " << generated.size()
              << " generated equations left to the single-equation path\n";
    // Roots on a rounding midpoint are among them, whatever else.
    EXPECT_GT(marked, 0u);
    // Ordinary equations, of coefficients from 2^-60 to 2^60, are the
    // lanes' to settle: all but a few in a million lie so near a midpoint.
    Generator<Float> generator;
    std::vector<Coefficients<Float>> ordinary;
    for (int i = 0; i < 10'000; ++i)
      ordinary.push_back({generator.scaled_random(generator.between(-60, 60)),
                          generator.scaled_random(generator.between(-60, 60)),
                          generator.scaled_random(generator.between(-60, 60))});
    EXPECT_LE(check(ordinary), 1u);
    const auto boundary = must_be_marked<Float>();
    EXPECT_EQ(check(boundary), boundary.size());
    EXPECT_EQ(check(settled_at_edges<Float>()), 0u);
    // Roots nearer a midpoint than the proposals can tell, where there
    // are roots: complex ones have none without `complex`.
    std::vector<Coefficients<Float>> near;
    if constexpr (std::is_same_v<Float, float>) {
      near = float_roots_near_midpoints();
    } else {
      for (const NearMidpoint &k : double_roots_near_midpoints())
        near.push_back({k.a, k.b, k.c});
    }
    near.erase(std::remove_if(near.begin(), near.end(),
                              [complex](const Coefficients<Float> &k) {
                                return library_order(k, complex).count == 0;
                              }),
               near.end());
    EXPECT_GE(near.size(), complex ? 60u : 30u);
    EXPECT_EQ(check(near), near.size());
  }
}

TEST(LaneRoots, SettleFloatsAsTheExactRootsOrLeaveThem) {
  expect_lanes_as_the_exact_roots<lanes::in_double, float>();
}

// Double-double needs double arithmetic rounded once, which the x87 unit
// does not give; the library does not use these lanes there.
#if FLT_EVAL_METHOD == 0
TYPED_TEST_SUITE(DoubleDoubleLanes, ProductWays, ProductWayName);
TYPED_TEST(DoubleDoubleLanes, SettleDoublesAsTheExactRootsOrLeaveThem) {
  expect_lanes_as_the_exact_roots<lanes::in_double_double<TypeParam>, double>();
}
#endif

} // namespace
