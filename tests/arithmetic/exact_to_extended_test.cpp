// Exact fractions and roots taken to the extended format, against GMP's
// exact values: within the few roundings the steps make, exact where the
// value has at most 64 significant bits, and refused outside 2^+-4000.
#include "arithmetic/exact_to_extended.h"
#include "support/gmp_integers.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// GMP reads the hardware's extended values; the program's own type is
// held to them bit for bit by its own tests.
constexpr bool on_hardware = std::is_same_v<extended, long double>;

mpq_class scaled_by_power_of_two(mpq_class x, long power) {
  if (power >= 0)
    mpq_mul_2exp(x.get_mpq_t(), x.get_mpq_t(), static_cast<mp_bitcnt_t>(power));
  else
    mpq_div_2exp(x.get_mpq_t(), x.get_mpq_t(),
                 static_cast<mp_bitcnt_t>(-power));
  return x;
}

// |got - exact| <= 2^-bits * |exact|
::testing::AssertionResult within(long double got, const mpq_class &exact,
                                  int bits) {
  const mpq_class error = abs(to_gmp(got) - exact);
  if (error <= scaled_by_power_of_two(abs(exact), -bits))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << static_cast<double>(got) << ", exact " << exact.get_d()
         << ", off by more than 2^-" << bits;
}

// About log2 |n/d|, within 1.
long log2_of(const mpz_class &n, const mpz_class &d) {
  return static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) -
         static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2));
}

TEST(ExactToExtended, FractionsAreWithinTheirRoundingsOrRefused) {
  if (!on_hardware)
    GTEST_SKIP() << "the extended format is the program's own type here";
  Operands random(4001);
  int taken = 0, refused = 0;
  for (int i = 0; i < 20000; ++i) {
    // Sizes that reach past 2^4000 both ways.
    const mpz_class n = random.nonzero(random.below(2) ? 200 : 9000);
    const mpz_class d = abs(random.nonzero(random.below(2) ? 200 : 9000));
    mpq_class exact(n, d);
    exact.canonicalize();
    extended value{0.0};
    const bool in_range =
        exact::to_extended(exact::rational{from_gmp(n), from_gmp(d)}, value);
    const long size = log2_of(n, d);
    SCOPED_TRACE(size);
    if (-3998 < size && size < 3998) {
      ASSERT_TRUE(in_range);
      // The top 96 bits or more of each, rounded, then a quotient rounded.
      EXPECT_TRUE(within(value, exact, 62));
      ++taken;
    } else if (size < -4002 || size > 4002) {
      EXPECT_FALSE(in_range);
      ++refused;
    }
  }
  EXPECT_GT(taken, 1000);
  EXPECT_GT(refused, 1000);
}

TEST(ExactToExtended, ShortValuesAreExact) {
  if (!on_hardware)
    GTEST_SKIP() << "the extended format is the program's own type here";
  Operands random(4002);
  for (int i = 0; i < 5000; ++i) {
    // m * 2^k / 2^j, m of at most 64 bits, far apart in size.
    const mpz_class m = random.nonzero(64);
    const int k = random.below(3000), j = random.below(3000);
    mpz_class n = m, d = 1;
    mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(k));
    mpz_mul_2exp(d.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(j));
    extended value{0.0};
    ASSERT_TRUE(
        exact::to_extended(exact::rational{from_gmp(n), from_gmp(d)}, value));
    mpq_class exact(n, d);
    exact.canonicalize();
    EXPECT_EQ(to_gmp(value), exact) << m.get_str() << " " << k << " " << j;
  }
  extended zero{1.0};
  ASSERT_TRUE(exact::to_extended(
      exact::rational{exact::integer::zero(), exact::integer::of(7)}, zero));
  EXPECT_EQ(zero, 0.0L);
}

// (p + q*sqrt(r))/s to 4096 bits: enough for the cancellation of terms
// of at most 1000 bits.
mpf_class reference(const mpz_class &p, const mpz_class &q, const mpz_class &r,
                    const mpz_class &s) {
  mpf_class root(r, 4096);
  root = sqrt(root);
  mpf_class value(p, 4096);
  value += mpf_class(q, 4096) * root;
  return value / mpf_class(s, 4096);
}

void expect_root_within(const mpz_class &p, const mpz_class &q,
                        const mpz_class &r, const mpz_class &s) {
  const exact::root x{from_gmp(p), from_gmp(q), from_gmp(r), from_gmp(s)};
  extended value{0.0};
  ASSERT_TRUE(exact::to_extended(x, value))
      << p.get_str() << " " << q.get_str() << " " << r.get_str();
  const mpf_class exact = reference(p, q, r, s);
  const mpf_class error = abs(mpf_class(to_gmp(value), 4096) - exact);
  mpf_class bound = abs(exact);
  mpf_div_2exp(bound.get_mpf_t(), bound.get_mpf_t(), 58);
  EXPECT_LE(error, bound) << "(" << p.get_str() << " + " << q.get_str()
                          << "*sqrt(" << r.get_str() << "))/" << s.get_str();
}

TEST(ExactToExtended, RootsAreWithinTheirRoundingsAlsoWhereTermsCancel) {
  if (!on_hardware)
    GTEST_SKIP() << "the extended format is the program's own type here";
  Operands random(4003);
  for (int i = 0; i < 5000; ++i) {
    const mpz_class r = abs(random.nonzero(1000)) + 2;
    expect_root_within(random.any(1000), random.nonzero(500), r,
                       abs(random.nonzero(1000)));
  }
  // p - sqrt(p^2 + k), whose terms agree to about all of p's bits.
  for (int i = 0; i < 2000; ++i) {
    const mpz_class p = abs(random.nonzero(900)) + 1;
    const mpz_class k = abs(random.nonzero(random.below(900) + 1));
    expect_root_within(p, -1, p * p + k, abs(random.nonzero(60)));
    expect_root_within(-p, 1, p * p + k, 1);
  }
}

TEST(ExactToExtended, RootsBeyondTheRangeAreRefused) {
  mpz_class huge = 1;
  mpz_mul_2exp(huge.get_mpz_t(), huge.get_mpz_t(), 5000);
  extended value{0.0};
  EXPECT_FALSE(exact::to_extended(
      exact::root{from_gmp(huge), exact::integer::of(1), exact::integer::of(2),
                  exact::integer::of(1)},
      value));
  EXPECT_FALSE(exact::to_extended(
      exact::root{exact::integer::of(1), exact::integer::of(1),
                  exact::integer::of(2), from_gmp(huge)},
      value));
  EXPECT_FALSE(in_common_range(extended_from(1, 4001)));
  EXPECT_TRUE(in_common_range(extended_from(1, 4000)));
  EXPECT_TRUE(in_common_range(-extended_from(1, -4000)));
  EXPECT_FALSE(in_common_range(extended_from(1, -4001)));
}

} // namespace
