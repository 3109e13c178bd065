// The vertex of a parabola: of fractions, exactly the point where
// p = -b/(2a) and q = a*p^2 + b*p + c, in lowest terms, against GMP's
// rationals; of a double's coefficients in the extended format, p the
// nearest value to -b/(2a), and q within its two roundings.
#include "solving/vertex.h"
#include "support/gmp_integers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <type_traits>

namespace {

exact::rational fraction(Operands &random, int most_bits) {
  return {from_gmp(random.any(most_bits)),
          from_gmp(abs(random.nonzero(most_bits)))};
}

void expect_lowest_terms(const exact::rational &x) {
  const mpz_class n = to_gmp(x.numerator), d = to_gmp(x.denominator);
  EXPECT_GT(d, 0);
  EXPECT_EQ(gcd(n, d), 1) << n.get_str() << "/" << d.get_str();
}

TEST(Vertex, OfFractionsIsExactlyTheVertexInLowestTerms) {
  Operands random(2026);
  for (int i = 0; i < 3000; ++i) {
    exact::rational a = fraction(random, random.below(2) ? 20 : 400);
    if (a.numerator.is_zero())
      a.numerator = exact::integer::of(-3);
    const exact::rational b = fraction(random, 300), c = fraction(random, 300);
    const exact::vertex_point w = exact::vertex(a, b, c);
    const mpq_class A = to_gmp(a), B = to_gmp(b), C = to_gmp(c);
    const mpq_class p = to_gmp(w.p), q = to_gmp(w.q);
    EXPECT_EQ(p, -B / (2 * A));
    EXPECT_EQ(q, A * p * p + B * p + C);
    expect_lowest_terms(w.p);
    expect_lowest_terms(w.q);
  }
}

TEST(Vertex, OfFractionsDoesNotDependOnHowTheyAreWritten) {
  // 2/4 x^2 - 6/3 x + 10/-5 and x^2/2 - 2x - 2: W = (2, -4).
  const auto of = [](int n, int d) {
    return exact::rational{exact::integer::of(n), exact::integer::of(d)};
  };
  for (const auto &[a, b, c] : {std::tuple{of(2, 4), of(-6, 3), of(-10, 5)},
                                std::tuple{of(1, 2), of(-2, 1), of(-2, 1)},
                                std::tuple{of(-3, -6), of(4, -2), of(-6, 3)}}) {
    const exact::vertex_point w = exact::vertex(a, b, c);
    EXPECT_EQ(to_gmp(w.p), 2);
    EXPECT_EQ(to_gmp(w.q), -4);
    expect_lowest_terms(w.p);
    expect_lowest_terms(w.q);
  }
}

mpq_class power_of_two(int exponent) {
  mpq_class x = 1;
  if (exponent >= 0)
    mpq_mul_2exp(x.get_mpq_t(), x.get_mpq_t(),
                 static_cast<mp_bitcnt_t>(exponent));
  else
    mpq_div_2exp(x.get_mpq_t(), x.get_mpq_t(),
                 static_cast<mp_bitcnt_t>(-exponent));
  return x;
}

TEST(Vertex, OfDoublesIsRoundedOnceForPAndTwiceForQ) {
  if (!std::is_same_v<extended, long double>)
    GTEST_SKIP() << "the extended format is the program's own type here";
  std::mt19937_64 engine(4);
  const auto any_double = [&] {
    std::uniform_real_distribution<double> significand(-1, 1);
    std::uniform_int_distribution<int> exponent(-300, 300);
    return std::ldexp(significand(engine), exponent(engine));
  };
  for (int i = 0; i < 20000; ++i) {
    const double a = any_double(), b = any_double(), c = any_double();
    const extended_roots::vertex_point w =
        extended_roots::vertex(extended{a}, extended{b}, extended{c});
    const mpq_class p_exact = -mpq_class(b) / (2 * mpq_class(a));
    const mpq_class p = to_gmp(w.p);
    // No neighbour of p is nearer.
    for (const long double neighbour :
         {std::nextafter(w.p, -INFINITY), std::nextafter(w.p, INFINITY)})
      EXPECT_LE(abs(p - p_exact), abs(to_gmp(neighbour) - p_exact))
          << a << " " << b;
    // q = c + p*(b/2), each of the two operations within half an ulp,
    // 2^-64 of its result.
    const mpq_class product = p * mpq_class(b) / 2;
    const mpq_class q = to_gmp(w.q);
    const mpq_class bound = (abs(product) + abs(q)) * power_of_two(-64);
    EXPECT_LE(abs(q - (mpq_class(c) + product)), bound)
        << a << " " << b << " " << c;
  }
}

TEST(Vertex, ZerosAreWrittenWithoutASign) {
  if (!std::is_same_v<extended, long double>)
    GTEST_SKIP() << "the extended format is the program's own type here";
  // -b/(2a) = -0 in the first; c + p*(b/2) = -0 + -0 in the second.
  for (const double b : {0.0, -0.0}) {
    const extended_roots::vertex_point w =
        extended_roots::vertex(extended{2.0}, extended{b}, extended{-0.0});
    EXPECT_FALSE(std::signbit(w.p)) << b;
    EXPECT_FALSE(std::signbit(w.q)) << b;
  }
}

} // namespace
